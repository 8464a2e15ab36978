// The frame of the contest's HTML pages: static pages that share one style
// sheet file, readable offline in any browser and printable on A4, with no
// script. Texts from logs reach a page only through LogText and LogField.
#pragma once

#include <string>
#include <string_view>

namespace qadrix::forms {

// Text (UTF-8) with &, <, >, " and ' written as character references, fit
// for an element's content and for an attribute's value in double quotes
// (control characters, which no page should hold, as U+FFFD).
std::string HtmlEscaped(std::string_view Text);

// Bytes of a log in a page: shown printable as the tool shows them
// elsewhere (ShownBytes: "Ji\xC5\x99\xC3\xAD"), then escaped.
std::string LogText(std::string_view Bytes);

// A field of a log (a call, a locator, a section) in a page as the JSON
// shows it: a long one by its start and length (ShownField), then escaped.
std::string LogField(std::string_view Bytes);

// The style sheet that every page of the folder shares (style.css), with
// its print style for A4.
std::string ContestStyleSheet();

// The file name of the shared style sheet in the output folder.
inline constexpr const char* StyleSheetName = "style.css";

// The whole document: Title (HTML already escaped) in <title> and <h1>,
// then Body (HTML); the shared style sheet linked as StyleSheetLink
// ("style.css", "../style.css"), PageStyle (CSS) inline after it.
std::string HtmlPage(const std::string& Title, const std::string& Body, const std::string& StyleSheetLink,
                     const std::string& PageStyle = "");

// The CSS class of a verdict's row, whose colour tells the verdict:
// "verdict-confirmed", "verdict-not-in-log", ...
std::string VerdictClass(std::string_view VerdictWord);

// The colour ("#1a9641") of a map's marker for a QSO of the verdict, in the
// tone of the verdict's rows. A word that names no verdict is a fault of the
// program: std::invalid_argument.
std::string VerdictMarkerColour(std::string_view VerdictWord);

}  // namespace qadrix::forms
