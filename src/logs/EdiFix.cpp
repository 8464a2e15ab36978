#include "logs/EdiFix.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "logs/LogFiles.h"

namespace qadrix {

namespace {

struct TReplacement {
  TByteSpan Span;
  std::string Text;
};

void ReplaceHeaderValue(const TEdiLog& Log, const char* Keyword, std::string Text,
                        std::vector<TReplacement>& Replacements) {
  const auto Found = Log.Header.find(Keyword);
  if (Found != Log.Header.end() && Found->second.Value != Text)
    Replacements.push_back({Found->second.Span, std::move(Text)});
}

// The claims of the header that differ, in the order of the file.
std::vector<TReplacement> HeaderReplacements(const TEdiLog& Log, const TEdiCheck& Check) {
  std::vector<TReplacement> Replacements;
  if (Check.TotalDiffers) {
    ReplaceHeaderValue(Log, "CQSOP", std::to_string(Check.ComputedClaimTotal), Replacements);
    if (Check.ScoreFactor)
      ReplaceHeaderValue(Log, "CTOSC", std::to_string(Check.ComputedClaimTotal * *Check.ScoreFactor), Replacements);
  }
  if (Check.OdxDiffers) {
    // With no QSO that scores there is no best DX to claim.
    const std::optional<TOdx>& Odx = Check.ComputedOdx;
    ReplaceHeaderValue(Log, "CODXC", Odx ? Odx->Call + ";" + Odx->Locator + ";" + std::to_string(Odx->Km) : "",
                       Replacements);
  }
  std::sort(Replacements.begin(), Replacements.end(),
            [](const TReplacement& A, const TReplacement& B) { return A.Span.Begin < B.Span.Begin; });
  return Replacements;
}

// A QSO's points field and the rule's points that replace it, kept for every
// QSO that differs: 16 bytes, so that a log where every QSO differs takes
// little more memory. A log is at most LargestLogBytes, and the points at
// most 20,017 km times the largest band multiplier.
struct TPointsReplacement {
  std::uint32_t Begin = 0;  // of the points field in the log
  std::uint32_t Length = 0;
  std::int32_t Points = 0;
  // A record that ends before its points field gets the separators up to it.
  std::uint32_t Separators = 0;

  std::string Text() const { return std::string(Separators, ';') + std::to_string(Points); }
};
static_assert(LargestLogBytes <= UINT32_MAX);

// The replacements of the QSO points, in the order of the file, from one
// walk over the QSOs.
std::vector<TPointsReplacement> PointsReplacements(const TEdiChecker& Checker) {
  std::vector<TPointsReplacement> All;
  // Every QSO replaced differs; the count is exact but for those without a distance.
  All.reserve(static_cast<std::size_t>(Checker.Check().DifferingQsos));
  Checker.ForEachQso([&All](const TEdiQso& Qso, const TQsoCheck& Result) {
    if (Result.Agrees || Result.Status == TQsoStatus::NoDistance) return;
    All.push_back({static_cast<std::uint32_t>(Qso.PointsSpan.Begin), static_cast<std::uint32_t>(Qso.PointsSpan.Length),
                   static_cast<std::int32_t>(Result.ComputedAsWritten),
                   static_cast<std::uint32_t>(Qso.FieldCount < edi_field::Points ? edi_field::Points - Qso.FieldCount : 0)});
  });
  return All;
}

}  // namespace

std::string CorrectedEdiLog(const TEdiLog& Log, const TEdiChecker& Checker) {
  // The header comes before every QSO record.
  const std::vector<TReplacement> Header = HeaderReplacements(Log, Checker.Check());
  const std::vector<TPointsReplacement> Points = PointsReplacements(Checker);
  // The size first, so that the corrected log takes one allocation of its
  // own size: a string that grows by doubling would hold two copies at once.
  std::size_t Size = Log.Bytes.size();
  for (const TReplacement& Each : Header) Size = Size - Each.Span.Length + Each.Text.size();
  for (const TPointsReplacement& Each : Points) Size = Size - Each.Length + Each.Text().size();
  std::string Corrected;
  Corrected.reserve(Size);
  std::size_t Copied = 0;
  const auto Replace = [&](const TByteSpan& Span, const std::string& Text) {
    Corrected.append(Log.Bytes, Copied, Span.Begin - Copied);
    Corrected += Text;
    Copied = Span.Begin + Span.Length;
  };
  for (const TReplacement& Each : Header) Replace(Each.Span, Each.Text);
  for (const TPointsReplacement& Each : Points) Replace(TByteSpan{Each.Begin, Each.Length}, Each.Text());
  Corrected.append(Log.Bytes, Copied, std::string::npos);
  return Corrected;
}

}  // namespace qadrix
