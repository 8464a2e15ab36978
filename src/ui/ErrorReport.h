// The report of an error that leaves a handler. Exceptions never cross Qt's
// event loop: every handler runs inside RunHandler, which hands the error's
// message to a report and lets the program go on.
#pragma once

#include <exception>
#include <functional>

#include <QString>

class QWidget;

namespace qadrix {

// Receives the message of an error that ended a handler.
using TErrorReport = std::function<void(const QString& Message)>;

// A modal message box captioned with the application title, with the stop
// icon, the message and one OK button. Owner may be null or hidden (errors
// while the window is created); the box is then application modal on its own.
void ShowErrorBox(QWidget* Owner, const QString& Message);

// The message of an error of the calculation layer: its texts are ISO 8859-1
// bytes (a locator text quoted from the settings file may hold any of them).
QString ErrorMessage(const std::exception& Error);

// Runs Handler; an error that leaves it goes to Report instead of further up.
template <typename THandler>
void RunHandler(const TErrorReport& Report, THandler&& Handler) {
  try {
    Handler();
  } catch (const std::exception& Error) {
    Report(ErrorMessage(Error));
  }
}

}  // namespace qadrix
