#include "forms/HtmlPage.h"

#include <stdexcept>

#include "jobs/ContestJob.h"
#include "text/XmlText.h"
#include "text/ShownBytes.h"
#include "text/ShownField.h"

namespace qadrix::forms {

namespace {

// The colours of a verdict's tone: a pale one for a row of a table, a
// strong one for a marker of the map. Kept QSOs in green, lost ones in red,
// the ones nobody could check in amber, the ones set aside by the rules
// alone in grey; the verdict's word stands beside each colour, for readers
// who do not tell them apart.
struct TToneColours {
  const char* Row;
  const char* Marker;
};

TToneColours ColoursOf(jobs::TVerdictTone Tone) {
  switch (Tone) {
    case jobs::TVerdictTone::Kept: return {"#e3f4dd", "#1a9641"};
    case jobs::TVerdictTone::Unchecked: return {"#fbf3d0", "#d9a400"};
    case jobs::TVerdictTone::SetAside: return {"#ececec", "#808080"};
    case jobs::TVerdictTone::Lost: break;
  }
  return {"#f9dcdc", "#d7191c"};
}

// The style sheet's rules of the verdicts' rows, a tone after the other.
constexpr jobs::TVerdictTone ToneOrder[] = {jobs::TVerdictTone::Kept, jobs::TVerdictTone::Unchecked,
                                            jobs::TVerdictTone::SetAside, jobs::TVerdictTone::Lost};

// Nothing but the pages' own style sheets, the shared file and the page's
// inline ones: no script runs and nothing else is fetched, whatever a log's
// text might smuggle in.
constexpr const char* ContentPolicy =
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'self' "
    "'unsafe-inline'\">";

// On paper (A4): links as plain text, no row of a table split across two
// pages, each band's results on a page of their own, the maps within the
// page's width.
constexpr const char* PrintStyle =
    "@page{size:A4;margin:15mm}\n"
    "@media print{\n"
    "body{margin:0;font-size:10pt}\n"
    "a{text-decoration:none;color:inherit}\n"
    "tr,figure.entry-map{break-inside:avoid}\n"
    "thead{display:table-header-group}\n"
    "section.band+section.band{break-before:page}\n"
    "}\n";

}  // namespace

// No class here is one of the map's (title, legend, call, ...), whose style
// sheet the inline SVG brings into the page. Texts wrap anywhere, so that a
// long section title or call never widens a page beyond the screen.
std::string ContestStyleSheet() {
  std::string Style =
      "body{font-family:'Liberation Sans','DejaVu Sans',Arial,sans-serif;margin:1.5em;color:#111}\n"
      "h1,h2,td{overflow-wrap:anywhere}\n"
      "table{border-collapse:collapse;margin:0.5em 0 1.5em}\n"
      "th,td{border:1px solid #bbb;padding:0.2em 0.5em;text-align:left;vertical-align:top}\n"
      "th{background:#eee}\n"
      "td.number{text-align:right}\n"
      "figure.entry-map svg{max-width:100%;height:auto}\n"
      "p.facts{color:#444}\n";
  for (const jobs::TVerdictTone Tone : ToneOrder)
    for (const jobs::TVerdictFacts& Facts : jobs::VerdictTable)
      if (Facts.Tone == Tone) Style += "." + VerdictClass(Facts.Word) + "{background:" + ColoursOf(Tone).Row + "}\n";
  return Style + PrintStyle;
}

std::string HtmlEscaped(std::string_view Text) {
  std::string Escaped;
  AppendEscaped(Text, Escaped);  // the escapes of XML, which HTML shares
  return Escaped;
}

std::string LogText(std::string_view Bytes) { return HtmlEscaped(ShownBytes(Bytes)); }

std::string LogField(std::string_view Bytes) { return HtmlEscaped(ShownField(Bytes)); }

std::string HtmlPage(const std::string& Title, const std::string& Body, const std::string& StyleSheetLink,
                     const std::string& PageStyle) {
  return std::string("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n") + ContentPolicy +
         "\n<title>" + Title + "</title>\n<link rel=\"stylesheet\" href=\"" + StyleSheetLink + "\">\n" +
         (PageStyle.empty() ? "" : "<style>\n" + PageStyle + "</style>\n") + "</head>\n<body>\n<h1>" + Title +
         "</h1>\n" + Body + "</body>\n</html>\n";
}

std::string VerdictClass(std::string_view VerdictWord) { return "verdict-" + std::string(VerdictWord); }

std::string VerdictMarkerColour(std::string_view VerdictWord) {
  for (const jobs::TVerdictFacts& Facts : jobs::VerdictTable)
    if (Facts.Word == VerdictWord) return ColoursOf(Facts.Tone).Marker;
  throw std::invalid_argument("no verdict is called " + std::string(VerdictWord));
}

}  // namespace qadrix::forms
