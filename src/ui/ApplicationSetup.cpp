#include "ui/ApplicationSetup.h"

#include <clocale>
#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStyleFactory>

namespace qadrix {

namespace {

// The PNG files compiled into the program (src/ui/icons), one per size of
// the hicolor icon theme; Qt reads each file's size from the file.
QIcon ApplicationIcon() {
  QIcon Icon;
  for (const QFileInfo& File : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
    Icon.addFile(File.filePath());
  return Icon;
}

}  // namespace

void PreferX11UnderWayland() {
  const bool WaylandSession = std::getenv("WAYLAND_DISPLAY") != nullptr;
  const bool PlatformChosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
  const bool XWaylandPresent = std::getenv("DISPLAY") != nullptr;
  if (WaylandSession && !PlatformChosen && XWaylandPresent) qputenv("QT_QPA_PLATFORM", "xcb");
}

void ConfigureApplication(QApplication& Application) {
  Application.setApplicationName(QStringLiteral("Qadrix"));
  QGuiApplication::setDesktopFileName(QStringLiteral(QADRIX_APP_ID));
  QApplication::setWindowIcon(ApplicationIcon());
  Application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // QApplication takes the user's locale for every category; the texts of
  // the files and the error messages are ISO 8859-1 and follow the C rules.
  // The decimal separator comes from QLocale::system() at each use.
  std::setlocale(LC_NUMERIC, "C");
  std::setlocale(LC_MESSAGES, "C");
}

}  // namespace qadrix
