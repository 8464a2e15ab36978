#include "logs/EdiCheck.h"

#include <algorithm>

#include "calc/ContestSquare.h"
#include "calc/DisplayTexts.h"
#include "calc/LocatorProblem.h"
#include "logs/LogFiles.h"
#include "logs/LogPairDistance.h"
#include "text/AsciiCase.h"
#include "text/AsciiDigits.h"
#include "text/ShownField.h"
#include "work/InOrderWorkers.h"
#include "work/Processors.h"
#include "text/Blanks.h"

namespace qadrix {

namespace {


constexpr Extended NoDistance = -1;  // in the kept distances

std::optional<std::int64_t> WholeNumber(std::string_view Text) {
  Text = WithoutBlanksAround(Text);
  if (Text.empty() || Text.size() > 15 || !AllAsciiDigits(Text))
    return std::nullopt;
  return std::stoll(std::string(Text));
}

// A times B, or nothing when it does not fit 64 bits.
std::optional<std::int64_t> Product(std::int64_t A, std::int64_t B) {
  std::int64_t Result = 0;
  if (__builtin_mul_overflow(A, B, &Result)) return std::nullopt;
  return Result;
}

// The parts of a header value separated by ';'.
std::vector<std::string_view> Parts(std::string_view Value) {
  std::vector<std::string_view> Result;
  for (std::size_t Begin = 0;;) {
    const std::size_t Semicolon = std::min(Value.find(';', Begin), Value.size());
    Result.push_back(Value.substr(Begin, Semicolon - Begin));
    if (Semicolon == Value.size()) return Result;
    Begin = Semicolon + 1;
  }
}

std::string Counted(std::int64_t Count, const char* One, const char* Many) {
  return std::to_string(Count) + " " + (Count == 1 ? One : Many);
}

// The status of a QSO that scores 0 whatever the distance, if it is one:
// a duplicate or ERROR first, then what is wrong with its locator.
std::optional<TQsoStatus> ZeroPointStatus(const TEdiQso& Qso, const std::string& LocatorProblemText) {
  if (Qso.Duplicate) return TQsoStatus::Duplicate;
  if (Qso.ErrorCall) return TQsoStatus::ErrorCall;
  if (Qso.Locator.empty()) return TQsoStatus::NoLocator;
  if (!LocatorProblemText.empty()) return TQsoStatus::InvalidLocator;
  if (Qso.Locator.size() < ScoredLocatorLength) return TQsoStatus::ShortLocator;
  return std::nullopt;
}

// True when the QSO's locator gives a distance: valid and 6 or more characters.
bool HasDistanceLocator(const TEdiQso& Qso, const std::string& LocatorProblemText) {
  return !Qso.Locator.empty() && LocatorProblemText.empty() && Qso.Locator.size() >= ScoredLocatorLength;
}

// A warning found on a thread, given to the log's warnings in the order of
// the file (which decides the warnings kept of each kind).
struct TFoundWarning {
  long Line = 0;
  std::string_view Kind;  // a constant text
  std::string Text;
};

// The claimed call is read from CODXC's value, whose blanks around it are
// trimmed: a QSO's call with blanks before it is claimed without them, or a
// corrected log would never agree with itself.
bool SameOdx(const TOdx& Claimed, std::string_view Call, const std::string& Locator, std::int64_t Km) {
  return EqualIgnoringAsciiCase(Claimed.Call, WithoutBlanksAround(Call)) && Claimed.Locator == Locator && Claimed.Km == Km;
}

}  // namespace

// The counts of the judging walk that the totals are made of. Whether a
// claim agrees depends on how the log writes its points, decided only after
// the walk: both counts are kept.
struct TEdiChecker::TTotals {
  std::int64_t ScoredPoints = 0;  // of the QSOs that score, band multiplier included
  std::int64_t KeptClaims = 0;    // the claims kept as written (no distance, short PWWLo)
  long ScoringQsos = 0;
  long UncheckedQsos = 0;
  long NoDistanceQsos = 0;        // never agree
  long ZeroPointsClaimed = 0;     // QSOs that score 0 with a claim other than 0
  long DifferWithMultiplier = 0;  // scoring QSOs whose claim is not the points
  long DifferWithout = 0;         // scoring QSOs whose claim is not the plain kilometres
  // The best DX so far: the first at the longest distance, or the claimed
  // one when it ties.
  std::optional<std::int64_t> BestKm;
  bool ClaimedOdxIsBest = false;
  std::optional<TOdx> Odx;

  void Add(const TTotals& Part) {
    ScoredPoints += Part.ScoredPoints;
    KeptClaims += Part.KeptClaims;
    ScoringQsos += Part.ScoringQsos;
    UncheckedQsos += Part.UncheckedQsos;
    NoDistanceQsos += Part.NoDistanceQsos;
    ZeroPointsClaimed += Part.ZeroPointsClaimed;
    DifferWithMultiplier += Part.DifferWithMultiplier;
    DifferWithout += Part.DifferWithout;
    if (Part.BestKm) OfferOdx(*Part.BestKm, Part.ClaimedOdxIsBest, [&Part] { return *Part.Odx; });
  }

  // Any QSO at the best distance agrees with a claimed best DX: a tie is no difference.
  template <typename TMakeOdx>
  void OfferOdx(std::int64_t Km, bool Claimed, const TMakeOdx& MakeOdx) {
    if (!BestKm || Km > *BestKm || (Km == *BestKm && Claimed && !ClaimedOdxIsBest)) {
      ClaimedOdxIsBest = Claimed;
      BestKm = Km;
      Odx = MakeOdx();
    }
  }
};

// What the judging walk finds in a stretch of the log.
struct TEdiChecker::TStretchJudgement {
  std::vector<Extended> Distances;
  std::vector<bool> LocatorInvalid;
  std::vector<TFoundWarning> Warnings;
  std::int64_t SumOfClaims = 0;
  long ClaimsWithMultiplier = 0;  // claims that agree with the rule that way
  long ClaimsWithout = 0;
  TTotals Totals;
};

TEdiChecker::TEdiChecker(const TEdiLog& Log, unsigned Threads)
    : Log_(Log), Threads_(WorkerThreads(Threads)), Warnings_(Log.Warnings) {
  Check_.FileName = Log.FileName;
  Check_.Records = Log.Records;
  Check_.DeclaredRecords = Log.DeclaredRecords;
  ReadOwnLocator();
  ReadHeaderClaims();
  JudgeQsos();
  Check_.Warnings = Warnings_.Texts();
}

const TEdiHeaderValue* TEdiChecker::HeaderValue(const char* Keyword) const {
  const auto Found = Log_.Header.find(Keyword);
  return Found == Log_.Header.end() ? nullptr : &Found->second;
}

void TEdiChecker::ReadOwnLocator() {
  const TEdiHeaderValue* Own = HeaderValue("PWWLO");
  if (Own == nullptr) throw TLogError("there is no PWWLo line: the log names no own locator");
  std::string Locator = AsciiCapitals(Own->Value);
  if (Locator != Own->Value)
    Warnings_.Add(Own->Line, "PWWLo in lower case",
                  "PWWLo \"" + CutField(Own->Value) + "\" is in lower case; read as " + CutField(Locator));
  const std::string Problem = LocatorProblem(Locator);
  if (!Problem.empty())
    throw TLogError("line " + std::to_string(Own->Line) + ": PWWLo \"" + CutField(Locator) +
                    "\" is not a locator: " + Problem);
  if (Locator.size() > ScoredLocatorLength) {
    Warnings_.Add(Own->Line, "PWWLo " + Locator + " has " + std::to_string(Locator.size()) +
                                 " characters; the rule measures from its 6-character square " +
                                 Locator.substr(0, ScoredLocatorLength));
    Locator.resize(ScoredLocatorLength);
  } else if (Locator.size() < ScoredLocatorLength) {
    Warnings_.Add(Own->Line, "PWWLo " + Locator + " has only " + std::to_string(Locator.size()) +
                                 " characters: the rule measures from a 6-character square, so the points of "
                                 "the QSOs cannot be checked; their claims are kept");
  }
  Check_.Locator = std::move(Locator);
}

void TEdiChecker::ReadHeaderClaims() {
  if (const TEdiHeaderValue* Qsos = HeaderValue("CQSOS")) {
    const std::vector<std::string_view> Values = Parts(Qsos->Value);
    Check_.ClaimedQsoCount = WholeNumber(Values[0]);
    if (Values.size() > 1 && !Values[1].empty()) {
      const auto Multiplier = WholeNumber(Values[1]);
      if (Multiplier && *Multiplier > 0 && *Multiplier <= LargestBandMultiplier) {
        Check_.BandMultiplier = *Multiplier;
      } else {
        Warnings_.Add(Qsos->Line, "the band multiplier of CQSOs is not a whole number from 1 to " +
                                      std::to_string(LargestBandMultiplier) + "; 1 is used");
      }
    }
  }
  if (const TEdiHeaderValue* Points = HeaderValue("CQSOP")) Check_.ClaimedTotal = WholeNumber(Points->Value);
  if (const TEdiHeaderValue* Score = HeaderValue("CTOSC")) Check_.ClaimedScore = WholeNumber(Score->Value);
  if (const TEdiHeaderValue* Odx = HeaderValue("CODXC")) {
    const std::vector<std::string_view> Values = Parts(Odx->Value);
    const bool Empty = Values.size() <= 3 && Values[0].empty() && (Values.size() < 2 || Values[1].empty());
    const auto Km = Values.size() == 3 ? WholeNumber(Values[2]) : std::nullopt;
    if (Km && !Empty) {
      Check_.ClaimedOdx = TOdx{std::string(Values[0]), AsciiCapitals(Values[1]), *Km};
    } else if (!Empty) {
      Warnings_.Add(Odx->Line, "CODXC is not call;locator;km");
    }
  }
}

void TEdiChecker::JudgeQsos() {
  long ClaimsWithMultiplier = 0;
  long ClaimsWithout = 0;
  TTotals Totals;
  LocatorInvalid_.reserve(static_cast<std::size_t>(Log_.Records));
  ForEachInOrder<TStretchJudgement>(
      Log_.Stretches.size(), Threads_,
      [this](std::size_t Stretch, TStretchJudgement& Result) { JudgeStretch(Stretch, Result); },
      [&](std::size_t, TStretchJudgement& Result) {
        StretchFirstDistance_.push_back(Distances_.size());
        Distances_.insert(Distances_.end(), Result.Distances.begin(), Result.Distances.end());
        LocatorInvalid_.insert(LocatorInvalid_.end(), Result.LocatorInvalid.begin(), Result.LocatorInvalid.end());
        for (TFoundWarning& Warning : Result.Warnings) Warnings_.Add(Warning.Line, Warning.Kind, std::move(Warning.Text));
        Check_.SumOfClaims += Result.SumOfClaims;
        ClaimsWithMultiplier += Result.ClaimsWithMultiplier;
        ClaimsWithout += Result.ClaimsWithout;
        Totals.Add(Result.Totals);
      });
  DecideHowPointsAreWritten(ClaimsWithMultiplier, ClaimsWithout);
  CompareTotals(Totals);
}

void TEdiChecker::JudgeStretch(std::size_t Stretch, TStretchJudgement& Result) const {
  const bool OwnLocatorScores = Check_.Locator.size() == ScoredLocatorLength;
  const std::int64_t Multiplier = Check_.BandMultiplier;
  TTotals& Totals = Result.Totals;
  ForEachEdiQsoOfStretch(Log_, Stretch, [&](const TEdiQso& Qso) {
    const std::int64_t Claim = Qso.ClaimedPoints.value_or(0);
    Result.SumOfClaims += Claim;
    const std::string Problem = Qso.Locator.empty() ? std::string() : LocatorProblem(Qso.Locator);
    Result.LocatorInvalid.push_back(!Problem.empty());
    std::optional<Extended> Distance;
    if (OwnLocatorScores && HasDistanceLocator(Qso, Problem)) {
      if (Qso.Locator.size() > ScoredLocatorLength)
        Result.Warnings.push_back({Qso.Line, "a QSO locator of more than 6 characters",
                                   "the locator has " + std::to_string(Qso.Locator.size()) +
                                       " characters; its first 6 are scored"});
      const TLogSphericDistance Pair =
          CalculateLogSphericDistance(Check_.Locator, std::string_view(Qso.Locator).substr(0, ScoredLocatorLength));
      Result.Distances.push_back(Pair.Km.value_or(NoDistance));
      Distance = Pair.Km;  // 0 in the own square
      if (!Pair.Km && !Qso.Duplicate && !Qso.ErrorCall)
        Result.Warnings.push_back({Qso.Line, "no distance",
                                   "no distance to " + CutField(Qso.Locator) + ": " + Pair.Failure +
                                       "; the claimed points are kept"});
      if (Pair.Km && !Qso.Duplicate && !Qso.ErrorCall && Qso.ClaimedPoints) {
        if (*Qso.ClaimedPoints == QsoPoints(*Distance, Multiplier)) ++Result.ClaimsWithMultiplier;
        if (*Qso.ClaimedPoints == QsoPoints(*Distance, 1)) ++Result.ClaimsWithout;
      }
    }
    if (ZeroPointStatus(Qso, Problem)) {
      if (Claim != 0) ++Totals.ZeroPointsClaimed;
    } else if (!OwnLocatorScores) {
      ++Totals.UncheckedQsos;
      Totals.KeptClaims += Claim;
    } else if (!Distance) {
      ++Totals.NoDistanceQsos;
      Totals.KeptClaims += Claim;
    } else {
      const std::int64_t Km = QsoPoints(*Distance, 1);
      ++Totals.ScoringQsos;
      Totals.ScoredPoints += QsoPoints(*Distance, Multiplier);
      if (Claim != QsoPoints(*Distance, Multiplier)) ++Totals.DifferWithMultiplier;
      if (Claim != Km) ++Totals.DifferWithout;
      const bool Claimed = Check_.ClaimedOdx && SameOdx(*Check_.ClaimedOdx, Qso.Call, Qso.Locator, Km);
      Totals.OfferOdx(Km, Claimed, [&] { return TOdx{std::string(Qso.Call), Qso.Locator, Km}; });
    }
  });
}

// Plain kilometres when more claims agree that way; when the claims do not
// tell, CQSOP being their plain sum and CToSc CQSOP x multiplier does.
void TEdiChecker::DecideHowPointsAreWritten(long ClaimsWithMultiplier, long ClaimsWithout) {
  const std::int64_t Multiplier = Check_.BandMultiplier;
  if (Multiplier == 1) return;
  const auto& Total = Check_.ClaimedTotal;
  const auto& Score = Check_.ClaimedScore;
  const bool HeaderSaysPlain =
      Total && Score && *Total > 0 && *Total == Check_.SumOfClaims && Product(*Total, Multiplier) == *Score;
  const bool Plain = ClaimsWithout > ClaimsWithMultiplier || (ClaimsWithout == ClaimsWithMultiplier && HeaderSaysPlain);
  if (!Plain) return;
  Check_.PointsIncludeMultiplier = false;
  const TEdiHeaderValue* Qsos = HeaderValue("CQSOS");
  std::string Text = "the QSO points are written without the band multiplier " + std::to_string(Multiplier) +
                     " (plain kilometres";
  if (ClaimsWithout > 0)
    Text += ": " + Counted(ClaimsWithout, "claim agrees", "claims agree") + " that way, " +
            std::to_string(ClaimsWithMultiplier) + " with it";
  if (HeaderSaysPlain) Text += "; CToSc is CQSOP x " + std::to_string(Multiplier);
  Warnings_.Add(Qsos->Line, Text + "); each claim and CQSOP are judged that way");
}

TQsoCheck TEdiChecker::Judged(const TEdiQso& Qso, bool LocatorInvalid, std::size_t& NextDistance) const {
  TQsoCheck Result;
  Result.Line = Qso.Line;
  Result.Call = Qso.Call;
  Result.Locator = Qso.Locator;
  Result.Claimed = Qso.ClaimedPoints;
  const std::int64_t Multiplier = Check_.BandMultiplier;
  const std::int64_t WrittenFactor = Check_.PointsIncludeMultiplier ? 1 : Multiplier;
  // Rare: the text of an invalid locator is found again rather than kept for every QSO.
  const std::string Problem = LocatorInvalid ? LocatorProblem(Qso.Locator) : std::string();
  Result.Problem = Problem;
  std::optional<Extended> Distance;
  if (Check_.Locator.size() == ScoredLocatorLength && HasDistanceLocator(Qso, Problem)) {
    const Extended Kept = Distances_[NextDistance++];
    if (Kept >= 0) {
      Distance = Kept;
      Result.Distance = FifteenDigitText(Kept, '.');
    } else {
      // Rare: the fault's text is calculated again rather than kept for every QSO.
      Result.Problem =
          CalculateLogSphericDistance(Check_.Locator, std::string_view(Qso.Locator).substr(0, ScoredLocatorLength))
              .Failure;
    }
  }
  const auto ZeroStatus = ZeroPointStatus(Qso, Problem);
  if (ZeroStatus) {
    Result.Status = *ZeroStatus;
  } else if (Check_.Locator.size() < ScoredLocatorLength || !Distance) {
    Result.Status = Check_.Locator.size() < ScoredLocatorLength ? TQsoStatus::ShortOwnLocator : TQsoStatus::NoDistance;
    // Nothing to set against the claim: it stays.
    Result.ComputedAsWritten = Qso.ClaimedPoints.value_or(0);
    Result.Computed = Result.ComputedAsWritten * WrittenFactor;
  } else {
    Result.Computed = QsoPoints(*Distance, Multiplier);
    Result.ComputedAsWritten = Result.Computed / WrittenFactor;
  }
  Result.Agrees = Result.Status != TQsoStatus::NoDistance && Qso.ClaimedPoints.value_or(0) == Result.ComputedAsWritten;
  if (Result.Status == TQsoStatus::Ok) Result.Status = Result.Agrees ? TQsoStatus::Ok : TQsoStatus::Differs;
  return Result;
}

void TEdiChecker::HandOutStretch(std::size_t Stretch,
                               const std::function<void(const TEdiQso&, const TQsoCheck&)>& Visit) const {
  std::size_t NextDistance = StretchFirstDistance_[Stretch];
  auto Ordinal = static_cast<std::size_t>(Log_.Stretches[Stretch].RecordsBefore);
  ForEachEdiQsoOfStretch(Log_, Stretch, [&](const TEdiQso& Qso) {
    Visit(Qso, Judged(Qso, LocatorInvalid_[Ordinal++], NextDistance));
  });
}

void TEdiChecker::ForEachQso(const std::function<void(const TEdiQso&, const TQsoCheck&)>& Visit) const {
  struct TJudgedQso {
    TEdiQso Qso;
    TQsoCheck Check;
  };
  ForEachInOrder<std::vector<TJudgedQso>>(
      Log_.Stretches.size(), Threads_,
      [this](std::size_t Stretch, std::vector<TJudgedQso>& Judged) {
        HandOutStretch(Stretch, [&Judged](const TEdiQso& Qso, const TQsoCheck& Check) { Judged.push_back({Qso, Check}); });
      },
      [&Visit](std::size_t, const std::vector<TJudgedQso>& Judged) {
        for (const TJudgedQso& Each : Judged) Visit(Each.Qso, Each.Check);
      });
}

void TEdiChecker::WriteEachQso(const std::function<void(long Ordinal, const TQsoCheck&, std::string&)>& Text,
                               TChunkedOutput& Out) const {
  ForEachInOrder<std::string>(
      Log_.Stretches.size(), Threads_,
      [&](std::size_t Stretch, std::string& Texts) {
        long Ordinal = Log_.Stretches[Stretch].RecordsBefore;
        HandOutStretch(Stretch, [&](const TEdiQso&, const TQsoCheck& Check) { Text(Ordinal++, Check, Texts); });
      },
      [&Out](std::size_t, const std::string& Texts) { Out += Texts; });
}

void TEdiChecker::CompareTotals(const TTotals& Totals) {
  const std::int64_t Multiplier = Check_.BandMultiplier;
  const std::int64_t WrittenFactor = Check_.PointsIncludeMultiplier ? 1 : Multiplier;
  Check_.DifferingQsos = Totals.ZeroPointsClaimed + Totals.NoDistanceQsos +
                         (Check_.PointsIncludeMultiplier ? Totals.DifferWithMultiplier : Totals.DifferWithout);
  Check_.UncheckedQsos = Totals.UncheckedQsos;
  Check_.ScoringQsos = Totals.ScoringQsos;
  Check_.ComputedTotal = Totals.ScoredPoints + Totals.KeptClaims * WrittenFactor;
  Check_.ComputedOdx = Totals.Odx;
  const bool ClaimedOdxIsBest = Totals.ClaimedOdxIsBest;

  const auto& Total = Check_.ClaimedTotal;
  const std::optional<std::int64_t> ClaimedWithMultiplier = Product(Check_.SumOfClaims, WrittenFactor);
  if (!Total) {
    Check_.ClaimedSumKind = TClaimedSumKind::NoClaim;
  } else if (*Total == ClaimedWithMultiplier) {
    Check_.ClaimedSumKind = TClaimedSumKind::WithMultiplier;
  } else if (Multiplier > 1 && Product(*Total, Multiplier) == ClaimedWithMultiplier) {
    Check_.ClaimedSumKind = TClaimedSumKind::WithoutMultiplier;
  } else {
    Check_.ClaimedSumKind = TClaimedSumKind::Neither;
  }
  // A CQSOP that is neither sum is set right in the log's own way.
  const bool TotalWithout = Check_.ClaimedSumKind == TClaimedSumKind::WithoutMultiplier ||
                            (Check_.ClaimedSumKind == TClaimedSumKind::Neither && !Check_.PointsIncludeMultiplier);
  Check_.ComputedClaimTotal = TotalWithout ? Check_.ComputedTotal / Multiplier : Check_.ComputedTotal;
  Check_.TotalDiffers = Total && *Total != Check_.ComputedClaimTotal;
  const auto& Score = Check_.ClaimedScore;
  if (Score && Total) {
    if (*Score == *Total) {
      Check_.ScoreFactor = 1;
    } else if (Multiplier > 1 && Product(*Total, Multiplier) == *Score) {
      Check_.ScoreFactor = Multiplier;
    }
  }
  if (Check_.ClaimedQsoCount && *Check_.ClaimedQsoCount != Check_.ScoringQsos && Check_.UncheckedQsos == 0)
    Warnings_.Add(HeaderValue("CQSOS")->Line,
                  "CQSOs claims " + Counted(*Check_.ClaimedQsoCount, "valid QSO", "valid QSOs") + ", but by the rule " +
                      Counted(Check_.ScoringQsos, "QSO scores", "QSOs score"));
  // Without 6-character PWWLo no distance is known, and no best DX.
  Check_.OdxDiffers = Check_.ClaimedOdx && Check_.Locator.size() == ScoredLocatorLength && !ClaimedOdxIsBest;
}

const char* StatusName(TQsoStatus Status) {
  switch (Status) {
    case TQsoStatus::Ok: return "ok";
    case TQsoStatus::Differs: return "differs";
    case TQsoStatus::Duplicate: return "duplicate";
    case TQsoStatus::ErrorCall: return "error-call";
    case TQsoStatus::NoLocator: return "no-locator";
    case TQsoStatus::ShortLocator: return "short-locator";
    case TQsoStatus::InvalidLocator: return "invalid-locator";
    case TQsoStatus::NoDistance: return "no-distance";
    case TQsoStatus::ShortOwnLocator: return "short-own-locator";
  }
  return "";
}

TEdiCheck CheckEdiLog(const TEdiLog& Log) { return TEdiChecker(Log).Check(); }

}  // namespace qadrix
