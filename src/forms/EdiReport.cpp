/*
 * Writes the check of one EDI log as lines of text: a heading, the QSOs that need a look, the
 * summary, the warnings and the verdict. The checker hands over the QSOs one at a time through a
 * callback, which picks those to list; the other lines come from the totals and flags in
 * TEdiCheck. The check is only read here, so the order of the parts matters to the reader alone.
 */
#include "forms/EdiReport.h"

#include "text/ShownBytes.h"
#include "text/ShownField.h"

namespace qadrix::forms {

namespace {

// A missing claim reads "nothing", which keeps it apart from a claim of 0.
std::string ClaimText(const std::optional<std::int64_t>& Claimed) {
  return Claimed ? std::to_string(*Claimed) : "nothing";
}

std::string OdxText(const std::optional<TOdx>& Odx) {
  return Odx ? ShownField(Odx->Call) + " " + ShownField(Odx->Locator) + " " + std::to_string(Odx->Km) + " km"
             : "none";
}

// The caller puts punctuation into the words themselves: 1 gives "1 QSO;", while 0 and 3 give "0
// QSOs;" and "3 QSOs;".
std::string Counted(std::int64_t Count, const char* One, const char* Many) {
  return std::to_string(Count) + " " + (Count == 1 ? One : Many);
}

void AppendQsoLine(const TQsoCheck& Qso, std::string& Out) {
  std::string Line = "  line " + std::to_string(Qso.Line) + ": " + ShownField(Qso.Call) + " " +
                     (Qso.Locator.empty() ? "(no locator)" : ShownField(Qso.Locator)) + ": ";
  // Ok and Differs add no words, since the claimed and computed figures that follow tell them
  // apart. A status without a case of its own is shown by its name.
  switch (Qso.Status) {
    case TQsoStatus::InvalidLocator: Line += "invalid locator: " + ShownBytes(Qso.Problem) + "; "; break;
    case TQsoStatus::NoDistance: Line += "no distance: " + ShownBytes(Qso.Problem) + "; "; break;
    case TQsoStatus::Ok:
    case TQsoStatus::Differs: break;
    default: Line += std::string(StatusName(Qso.Status)) + ", "; break;
  }
  Line += "claimed " + ClaimText(Qso.Claimed);
  // Without a distance the rule gives no points; the claim counts as it is.
  Line += Qso.Status == TQsoStatus::NoDistance ? ", kept" : ", rule " + std::to_string(Qso.ComputedAsWritten);
  // Distance is held as text, so it is joined as it stands, without to_string.
  if (Qso.Distance) Line += " (" + *Qso.Distance + " km)";
  Out += Line;
  Out += '\n';
}

// NoClaim gives an empty text, which WriteSummary would show as "()"; it asks for the text only
// where ClaimedTotal has a value.
std::string SumKindText(TClaimedSumKind Kind) {
  switch (Kind) {
    case TClaimedSumKind::WithMultiplier: return "the sum of the QSO points, band multiplier included";
    case TClaimedSumKind::WithoutMultiplier: return "the sum of the QSO points without the band multiplier";
    case TClaimedSumKind::Neither: return "neither sum of the QSO points, with or without the band multiplier";
    case TClaimedSumKind::NoClaim: break;
  }
  return "";
}

// With a band multiplier of 3, points written without it, a computed total of 300 and claims that
// add up to 90, WrittenFactor is 3, RuleAsWritten 100 and Gain 10. The line then reads "300, 100
// without the band multiplier (10 more than claimed)".
void WriteRuleTotal(const TEdiCheck& Check, TChunkedOutput& Out) {
  // The gain is counted the way the log writes its points.
  const std::int64_t WrittenFactor = Check.PointsIncludeMultiplier ? 1 : Check.BandMultiplier;
  // SumOfClaims is in the log's own measure, so the computed total must be brought to it before
  // the two are subtracted. BandMultiplier must not be 0 here.
  const std::int64_t RuleAsWritten = Check.ComputedTotal / WrittenFactor;
  const std::int64_t Gain = RuleAsWritten - Check.SumOfClaims;
  std::string Line = "  Points by the rule: " + std::to_string(Check.ComputedTotal);
  if (WrittenFactor != 1) Line += ", " + std::to_string(RuleAsWritten) + " without the band multiplier";
  // The sign of Gain goes into the word: -10 reads "10 fewer", and 0 writes nothing.
  if (Gain != 0) Line += " (" + std::to_string(Gain > 0 ? Gain : -Gain) + (Gain > 0 ? " more" : " fewer") + " than claimed)";
  // Here the log's CQSOP leaves the multiplier out, so the total at the start of the line is not
  // the figure to hold against it; ComputedClaimTotal is.
  if (Check.ClaimedSumKind == TClaimedSumKind::WithoutMultiplier)
    Line += ", CQSOP by the rule " + std::to_string(Check.ComputedClaimTotal);
  Out += Line + "\n";
}

void WriteSummary(const TEdiCheck& Check, TChunkedOutput& Out) {
  // The number of records stands next to the one the log declares, so a mismatch shows; "?" means
  // that it declares none.
  Out += "  QSO records: " + std::to_string(Check.Records) + " ([QSORecords;" +
         (Check.DeclaredRecords ? std::to_string(*Check.DeclaredRecords) : "?") + "])\n";
  Out += "  QSOs that score: " + std::to_string(Check.ScoringQsos) + " (CQSOs " +
         (Check.ClaimedQsoCount ? std::to_string(*Check.ClaimedQsoCount) : "none") + ")\n";
  Out += "  Claimed points: sum of the QSO points " + std::to_string(Check.SumOfClaims) + ", CQSOP " +
         (Check.ClaimedTotal ? std::to_string(*Check.ClaimedTotal) + " (" + SumKindText(Check.ClaimedSumKind) + ")"
                             : std::string("none")) +
         "\n";
  // A single unchecked QSO is enough to replace the rule's total by the reason why it cannot be
  // given.
  if (Check.UncheckedQsos > 0) {
    Out += "  Points by the rule: cannot be told without PWWLo's 6-character square; the claims are kept\n";
  } else {
    WriteRuleTotal(Check, Out);
  }
  Out += "  Best DX: claimed " + OdxText(Check.ClaimedOdx) + ", by the rule " + OdxText(Check.ComputedOdx) + "\n";
}

void WriteVerdict(const TEdiCheck& Check, TChunkedOutput& Out) {
  if (Check.AllAgree()) {
    Out += "  Every claim agrees with the rule.\n";
    return;
  }
  // Unchecked QSOs alone also make the log reach this point; without the test they would bring a
  // "Differs from the rule" line that names nothing.
  if (Check.DifferingQsos > 0 || Check.TotalDiffers || Check.OdxDiffers) {
    std::string Line = "  Differs from the rule:";
    if (Check.DifferingQsos > 0) Line += " " + Counted(Check.DifferingQsos, "QSO;", "QSOs;");
    if (Check.TotalDiffers) Line += " the claimed total;";
    if (Check.OdxDiffers) Line += " the best DX;";
    // Each part ends in ';' and the test above makes sure that there is at least one, so the last
    // ';' can become the full stop: "Differs from the rule: 2 QSOs; the best DX."
    Line.back() = '.';
    Out += Line + "\n";
  }
  if (Check.UncheckedQsos > 0)
    Out += "  The points of " + Counted(Check.UncheckedQsos, "QSO", "QSOs") + " cannot be checked: PWWLo " +
           Check.Locator + " names no 6-character square.\n";
}

}  // namespace

void WriteEdiReport(const TEdiChecker& Checker, TChunkedOutput& Out) {
  const TEdiCheck& Check = Checker.Check();
  Out += ShownBytes(Check.FileName) + ": PWWLo " + Check.Locator + ", band multiplier " +
         std::to_string(Check.BandMultiplier) +
         (Check.PointsIncludeMultiplier ? "" : " (the QSO points are written without it)") + "\n";
  Checker.WriteEachQso(
      [](long, const TQsoCheck& Qso, std::string& Lines) {
        // The locator is tested apart from Agrees because a QSO with an invalid locator can still
        // agree with its claim, and would then go unlisted.
        if (!Qso.Agrees || Qso.Status == TQsoStatus::InvalidLocator) AppendQsoLine(Qso, Lines);
      },
      Out);
  WriteSummary(Check, Out);
  for (const std::string& Warning : Check.Warnings) Out += "  warning: " + ShownBytes(Warning) + "\n";
  WriteVerdict(Check, Out);
}

}  // namespace qadrix::forms
