// The input rule of the two locator fields: letters become capitals, and no
// character outside ISO 8859-1 enters (the settings file holds one byte per
// character). The fields' maximum length of 8 is set on the fields.
#pragma once

#include <QValidator>

namespace qadrix {

class TLocatorValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& Input, int& Position) const override;
};

// Text with every letter that has a capital in ISO 8859-1 turned into it
// ('ß' and 'ÿ' have none there and stay). Text must be ISO 8859-1.
QString Latin1Capitals(const QString& Text);

}  // namespace qadrix
