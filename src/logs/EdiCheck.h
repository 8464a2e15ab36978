// The check of an EDI log against the IARU Region 1 rule for QSO points:
// one point per commenced kilometre on the 111.2 km-per-degree sphere from
// the centre of PWWLo's 6-character square to the centre of the QSO's,
// times the band multiplier (second value of CQSOs, 1 when absent). A
// duplicate, a call ERROR, a missing locator and a locator of 2 or 4
// characters score 0; a QSO in PWWLo's own square scores 1 (distance 0).
// Example: from JO65FR, a QSO with JO55TT (52.942... km) scores 53, or 106
// with multiplier 2.
//
// Logs write their points in one of two ways: the rule's, each QSO's points
// with the band multiplier, or plain kilometres per QSO with CQSOP their
// plain sum (and CToSc = CQSOP x multiplier). The check tells which from
// the claims themselves (and CQSOP and CToSc when the claims do not tell)
// and judges each claim in the log's own way.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logs/EdiLog.h"
#include "text/ChunkedOutput.h"
#include "geo/Extended.h"

namespace qadrix {

enum class TQsoStatus {
  Ok,               // scores, and the claim agrees
  Differs,          // scores, and the claim does not agree
  Duplicate,        // marked D: 0 points
  ErrorCall,        // call ERROR: 0 points
  NoLocator,        // 0 points
  ShortLocator,     // 2 or 4 characters: 0 points
  InvalidLocator,   // not a locator: 0 points
  NoDistance,       // an earth model faulted: the claim is kept
  ShortOwnLocator,  // PWWLo has 2 or 4 characters: no points can be told; the claim is kept
};

// "ok", "differs", "duplicate", "error-call", "no-locator",
// "short-locator", "invalid-locator", "no-distance", "short-own-locator".
const char* StatusName(TQsoStatus Status);

struct TQsoCheck {
  long Line = 0;
  std::string_view Call;  // in the log's bytes
  std::string Locator;
  std::optional<std::int64_t> Claimed;
  std::int64_t Computed = 0;  // points by the rule, band multiplier included
  // The points as the log writes them: Computed, or Computed / multiplier
  // in a log of plain kilometres. A kept claim stays as it is.
  std::int64_t ComputedAsWritten = 0;
  std::optional<std::string> Distance;  // full km on the sphere, window's hint precision
  TQsoStatus Status = TQsoStatus::Ok;
  bool Agrees = true;   // Claimed equals ComputedAsWritten (a missing claim as 0)
  // Why a locator is invalid, or why there is no distance; it quotes the
  // locator's bytes as they are.
  std::string Problem;
};

struct TOdx {
  std::string Call;
  std::string Locator;
  std::int64_t Km = 0;  // commenced km
};

// Which sum of the QSO points the claimed CQSOP is.
enum class TClaimedSumKind { NoClaim, WithMultiplier, WithoutMultiplier, Neither };

struct TEdiCheck {
  std::string FileName;
  std::string Locator;  // PWWLo as scored: capitals, at most 6 characters
  std::int64_t BandMultiplier = 1;
  // The QSO points include the band multiplier, as the rule says; false
  // for a log of plain kilometres per QSO.
  bool PointsIncludeMultiplier = true;
  long Records = 0;
  std::optional<long> DeclaredRecords;  // [QSORecords;N]
  std::optional<std::int64_t> ClaimedQsoCount;  // first value of CQSOs
  long ScoringQsos = 0;  // QSOs with points by the rule
  std::optional<std::int64_t> ClaimedTotal;  // CQSOP
  std::int64_t SumOfClaims = 0;              // of the QSO points fields as written
  TClaimedSumKind ClaimedSumKind = TClaimedSumKind::NoClaim;
  std::int64_t ComputedTotal = 0;  // band multiplier included
  // CQSOP as the rule gives it, in the form that the claim has (without
  // the multiplier when the claim is without it).
  std::int64_t ComputedClaimTotal = 0;
  std::optional<std::int64_t> ClaimedScore;  // CToSc
  // CToSc is CQSOP times this (1, or the band multiplier); none when it is
  // made some other way.
  std::optional<std::int64_t> ScoreFactor;
  std::optional<TOdx> ClaimedOdx;    // CODXC
  std::optional<TOdx> ComputedOdx;   // the claimed one when it ties for the best
  std::vector<std::string> Warnings;  // TLogWarnings::Texts: the log's bytes as they are
  long DifferingQsos = 0;
  long UncheckedQsos = 0;     // short-own-locator: a PWWLo of 2 or 4 characters
  bool TotalDiffers = false;  // CQSOP against the rule
  bool OdxDiffers = false;

  bool AllAgree() const { return DifferingQsos == 0 && UncheckedQsos == 0 && !TotalDiffers && !OdxDiffers; }
};

// Checks every QSO of a log that outlives it. Throws TLogError when PWWLo
// is missing or is not a locator. Each QSO is judged once: its distance
// (16 bytes a QSO) and whether its locator is one (a bit) are kept, so that
// the QSOs can be handed out again without judging them again.
//
// The distances are calculated, and the QSOs judged, a stretch of the log
// at a time on Threads threads (0: one for each processor; 1: the calling
// thread alone); whatever their number, everything is handed out in the
// order of the file, and the check, its warnings and every text are the
// same.
class TEdiChecker {
 public:
  explicit TEdiChecker(const TEdiLog& Log, unsigned Threads = 1);

  const TEdiCheck& Check() const { return Check_; }

  // Hands each QSO record and its check to Visit on the calling thread, in
  // the order of the file.
  void ForEachQso(const std::function<void(const TEdiQso&, const TQsoCheck&)>& Visit) const;

  // Has Text append the text of each QSO (Ordinal 0 for the first of the
  // file) on the checker's threads, and writes the texts to Out in the order
  // of the file. Text must be safe to run on several threads at once.
  void WriteEachQso(const std::function<void(long Ordinal, const TQsoCheck&, std::string&)>& Text,
                    TChunkedOutput& Out) const;

 private:
  struct TStretchJudgement;
  struct TTotals;
  void ReadOwnLocator();
  void ReadHeaderClaims();
  // The one walk that judges every QSO: its distance and its locator's
  // verdict kept, the totals counted.
  void JudgeQsos();
  void JudgeStretch(std::size_t Stretch, TStretchJudgement& Result) const;
  void DecideHowPointsAreWritten(long ClaimsWithMultiplier, long ClaimsWithout);
  void CompareTotals(const TTotals& Totals);
  // Hands out the QSOs of the stretch with their checks, in the order of
  // the file, from what the judging walk kept.
  void HandOutStretch(std::size_t Stretch, const std::function<void(const TEdiQso&, const TQsoCheck&)>& Visit) const;
  TQsoCheck Judged(const TEdiQso& Qso, bool LocatorInvalid, std::size_t& NextDistance) const;
  const TEdiHeaderValue* HeaderValue(const char* Keyword) const;

  const TEdiLog& Log_;
  unsigned Threads_;
  TEdiCheck Check_;
  TLogWarnings Warnings_;
  // The sphere's distance of each QSO with a locator of 6 or more valid
  // characters, in the order of the file; -1 where no distance came.
  std::vector<Extended> Distances_;
  std::vector<std::size_t> StretchFirstDistance_;  // in Distances_, by stretch of the log
  // For each QSO record, in the order of the file: its locator is not one
  // (a bit a QSO).
  std::vector<bool> LocatorInvalid_;
};

// The totals of a log, without its QSOs.
TEdiCheck CheckEdiLog(const TEdiLog& Log);

}  // namespace qadrix
