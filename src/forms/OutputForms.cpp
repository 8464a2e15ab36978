#include "forms/OutputForms.h"

#include "calc/CalculationLog.h"
#include "calc/DisplayTexts.h"
#include "calc/LongPathRecord.h"
#include "calc/StoredNumbers.h"
#include "text/Utf8.h"

namespace qadrix::forms {

namespace {

// A distance as the summary shows it: "53 km" and its full value.
struct TDistanceTexts {
  std::string Caption;
  std::string Hint;
};

// In kilometres, the window's own texts; in another unit, the same roundings
// of the converted value. Km is the stored number. The marker -1 (no
// result: the sphere for identical centres) is no length in any unit: there
// it shows as 0, as the window's captions show it.
TDistanceTexts DistanceTexts(Extended Km, const std::string& KmCaption, const std::string& KmHint,
                             const TSummaryOptions& Options) {
  if (Options.Unit == TDistanceUnit::Kilometres) return {KmCaption, KmHint};
  const Extended Value = Km == NoResultMarker ? 0 : Km / KilometresPer(Options.Unit);
  return {WholeNumberText(RoundHalfUp(Value)) + " " + UnitSymbol(Options.Unit),
          FifteenDigitText(Value, Options.DecimalSeparator)};
}

void AppendModel(const char* Model, std::initializer_list<const std::string*> Captions, const std::string& Hint,
                 const TSummaryOptions& Options, std::string& Out) {
  Out += Model;
  Out += ": ";
  const char* Separator = "";
  for (const std::string* Caption : Captions) {
    Out += Separator;
    AppendLatin1AsUtf8(*Caption, Out);
    Separator = ", ";
  }
  Out += " (";
  AppendLatin1AsUtf8(Hint, Out);
  Out += ' ';
  Out += UnitSymbol(Options.Unit);
  Out += ')';
}

const std::string AnyDirection = "any direction";

// The long path of International 1924 and of the sphere, each as the window
// would show it: whole numbers, with the full distance in brackets.
void AppendLongPaths(const TCalculation& Record, const char* Between, const TSummaryOptions& Options,
                     std::string& Out) {
  const TLongPath Long = LongPathOf(Record);
  const auto Distance = [&Options](Extended Km) {
    return DistanceTexts(Km, WholeNumberText(RoundHalfUp(Km)) + " km", FifteenDigitText(Km, Options.DecimalSeparator),
                         Options);
  };
  const TDistanceTexts Ie1924 = Distance(Long.Ie1924.Distance);
  Out += Between;
  AppendModel("International 1924 long path", {&Ie1924.Caption}, Ie1924.Hint, Options, Out);
  const TDistanceTexts Spheric = Distance(Long.Spheric.Distance);
  Out += Between;
  if (!Long.Spheric.Azimuths || AntipodalCentres(Record)) {
    // Identical centres: once round; antipodes: half round; in any direction.
    AppendModel("Spheric long path", {&Spheric.Caption, &AnyDirection}, Spheric.Hint, Options, Out);
    return;
  }
  const std::string AzimuthAB = DegreeText(RoundHalfUp(Long.Spheric.Azimuths->AB));
  const std::string AzimuthBA = DegreeText(RoundHalfUp(Long.Spheric.Azimuths->BA));
  AppendModel("Spheric long path", {&Spheric.Caption, &AzimuthAB, &AzimuthBA}, Spheric.Hint, Options, Out);
}

// The three models, separated by Between and followed by After. A missing
// WGS 84 result, which the window shows as 0 km, is put in words for a
// person.
void AppendModels(const TCalculation& Record, const TSummaryOptions& Options, const char* Between, const char* After,
                  std::string& Out) {
  const TDisplayTexts T = DisplayTextsOf(Record, Options.DecimalSeparator);
  const TStoredNumbers Stored = StoredNumbers(Record);
  if (!Record.Wgs84) {
    Out += "WGS 84: no result (the method did not converge for these nearly antipodal points)";
  } else {
    const TDistanceTexts Wgs84 = DistanceTexts(Stored.DistanceWGS84, T.Wgs84.Distance, T.Wgs84.DistanceHint, Options);
    AppendModel("WGS 84", {&Wgs84.Caption, &T.Wgs84.AzimuthAB, &T.Wgs84.AzimuthBA}, Wgs84.Hint, Options, Out);
  }
  Out += Between;
  const TDistanceTexts Ie1924 = DistanceTexts(Stored.DistanceIE1924, T.Ie1924.Distance, T.Ie1924.DistanceHint, Options);
  AppendModel("International 1924", {&Ie1924.Caption}, Ie1924.Hint, Options, Out);
  Out += Between;
  const TDistanceTexts Spheric =
      DistanceTexts(Stored.DistanceSpheric, T.Spheric.Distance, T.Spheric.DistanceHint, Options);
  if (AntipodalCentres(Record)) {
    AppendModel("Spheric", {&Spheric.Caption, &T.Spheric.ContestDistance, &AnyDirection}, Spheric.Hint, Options, Out);
  } else {
    AppendModel("Spheric", {&Spheric.Caption, &T.Spheric.ContestDistance, &T.Spheric.AzimuthAB, &T.Spheric.AzimuthBA},
                Spheric.Hint, Options, Out);
  }
  if (Options.LongPath) AppendLongPaths(Record, Between, Options, Out);
  Out += After;
}

}  // namespace

void AppendSummaryLines(const TCalculation& Record, const TSummaryOptions& Options, std::string& Out) {
  AppendModels(Record, Options, "\n", "\n", Out);
}

void AppendSummaryLine(const TCalculation& Record, const TSummaryOptions& Options, std::string& Out) {
  AppendLatin1AsUtf8(Record.LocatorA, Out);
  Out += ' ';
  AppendLatin1AsUtf8(Record.LocatorB, Out);
  Out += " | ";
  AppendModels(Record, Options, " | ", "\n", Out);
}

void AppendTextsLine(const TCalculation& Record, char DecimalSeparator, std::string& Out) {
  const TDisplayTexts T = DisplayTextsOf(Record, DecimalSeparator);
  const std::string* Texts[] = {&T.Wgs84.Distance,     &T.Wgs84.AzimuthAB,       &T.Wgs84.AzimuthBA,
                                &T.Wgs84.DistanceHint, &T.Ie1924.Distance,       &T.Ie1924.DistanceHint,
                                &T.Spheric.Distance,   &T.Spheric.ContestDistance, &T.Spheric.AzimuthAB,
                                &T.Spheric.AzimuthBA,  &T.Spheric.DistanceHint};
  const char* Separator = "";
  for (const std::string* Text : Texts) {
    Out += Separator;
    AppendLatin1AsUtf8(*Text, Out);
    Separator = "\t";
  }
  Out += '\n';
}

void AppendLogLine(const TCalculation& Record, char DecimalSeparator, std::string& Out) {
  AppendLatin1AsUtf8(CalculationLogLine(Record, DecimalSeparator), Out);
  Out += '\n';
}

}  // namespace qadrix::forms
