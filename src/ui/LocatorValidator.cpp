#include "ui/LocatorValidator.h"

#include <algorithm>

namespace qadrix {

namespace {

constexpr char16_t LastLatin1 = 0xFF;

bool IsLatin1(QChar Character) { return Character.unicode() <= LastLatin1; }

}  // namespace

QString Latin1Capitals(const QString& Text) {
  QString Capitals = Text;
  for (QChar& Character : Capitals) {
    const QChar Capital = Character.toUpper();
    if (IsLatin1(Capital)) Character = Capital;
  }
  return Capitals;
}

QValidator::State TLocatorValidator::validate(QString& Input, int& /*Position*/) const {
  if (!std::all_of(Input.cbegin(), Input.cend(), IsLatin1)) return Invalid;
  // One capital per letter: the length and so the caret stay as they were.
  Input = Latin1Capitals(Input);
  return Acceptable;
}

}  // namespace qadrix
