#include "ui/ErrorReport.h"

#include <QMessageBox>
#include <QWidget>

#include "ui/ApplicationTitle.h"

namespace qadrix {

void ShowErrorBox(QWidget* Owner, const QString& Message) {
  // A hidden owner would make the box transient for a window that is not on
  // screen; then the box stands alone.
  QWidget* VisibleOwner = (Owner != nullptr && Owner->isVisible()) ? Owner : nullptr;
  QMessageBox Box(QMessageBox::Critical, QString::fromLatin1(ApplicationTitle), Message, QMessageBox::Ok, VisibleOwner);
  Box.setWindowModality(Qt::ApplicationModal);
  Box.exec();
}

QString ErrorMessage(const std::exception& Error) { return QString::fromLatin1(Error.what()); }

}  // namespace qadrix
