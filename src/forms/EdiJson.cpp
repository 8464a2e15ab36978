/*
 * Writes a check as JSON in pieces, so that the QSOs are never gathered into one JSON value.
 * WriteEdiJson builds the members before and after the list as two ordered objects, takes off
 * their braces and puts the items of the list between them as text. The ordered type keeps the
 * members in the order in which they are given here.
 */
#include "forms/EdiJson.h"

#include <nlohmann/json.hpp>

#include "text/ShownBytes.h"
#include "text/ShownField.h"

namespace qadrix::forms {

namespace {

using TJson = nlohmann::ordered_json;

// A missing value keeps its key and is written as null, which lets a program tell no claim from a
// claim of 0.
template <typename T>
TJson OrNull(const std::optional<T>& Value) {
  return Value ? TJson(*Value) : TJson(nullptr);
}

TJson OdxJson(const std::optional<TOdx>& Odx) {
  if (!Odx) return nullptr;
  return TJson{{"Call", ShownField(Odx->Call)}, {"Locator", ShownField(Odx->Locator)}, {"Km", Odx->Km}};
}

// NoClaim gives a null pointer, which must not be made into a JSON string; WriteEdiJson tests for
// it and writes null.
const char* SumKindName(TClaimedSumKind Kind) {
  switch (Kind) {
    case TClaimedSumKind::NoClaim: return nullptr;
    case TClaimedSumKind::WithMultiplier: return "with-multiplier";
    case TClaimedSumKind::WithoutMultiplier: return "without-multiplier";
    case TClaimedSumKind::Neither: return "neither";
  }
  return nullptr;
}

TJson QsoJson(const TQsoCheck& Qso) {
  TJson Item{{"Line", Qso.Line},
             {"Call", ShownField(Qso.Call)},
             {"Locator", ShownField(Qso.Locator)},
             {"Claimed", OrNull(Qso.Claimed)},
             {"Computed", Qso.Computed},
             {"Distance", OrNull(Qso.Distance)},
             {"Status", StatusName(Qso.Status)},
             {"Agrees", Qso.Agrees}};
  // Problem is the one member of a QSO that can be absent; readers must not count on its key.
  if (!Qso.Problem.empty()) Item["Problem"] = ShownBytes(Qso.Problem);
  return Item;
}

// The members of Object without its braces.
std::string Members(const TJson& Object) {
  // dump() without an indent gives one line with a brace at either end, so {"a":1} becomes "a":1.
  // Object needs at least one member, because the caller sets commas next to the result.
  const std::string Text = Object.dump();
  return Text.substr(1, Text.size() - 2);
}

}  // namespace

void WriteEdiJson(const TEdiChecker& Checker, TChunkedOutput& Out) {
  const TEdiCheck& Check = Checker.Check();
  const TJson Heading{{"File", ShownBytes(Check.FileName)},
                      {"Locator", Check.Locator},
                      {"BandMultiplier", Check.BandMultiplier},
                      {"PointsIncludeMultiplier", Check.PointsIncludeMultiplier}};
  // Opens the object and the Qsos array; both stay open until the last statement of this method
  // closes them.
  Out += "{" + Members(Heading) + ",\"Qsos\":[";
  Checker.WriteEachQso(
      [](long Ordinal, const TQsoCheck& Qso, std::string& Items) {
        // The comma goes before an item, not after it, so none is left over at the end and a list
        // without QSOs stays [].
        if (Ordinal > 0) Items += ',';
        Items += QsoJson(Qso).dump();
      },
      Out);
  TJson Warnings = TJson::array();
  for (const std::string& Warning : Check.Warnings) Warnings.push_back(ShownBytes(Warning));
  const char* SumKind = SumKindName(Check.ClaimedSumKind);
  const TJson Rest{{"Records", Check.Records},
                   {"DeclaredRecords", OrNull(Check.DeclaredRecords)},
                   {"ScoringQsos", Check.ScoringQsos},
                   {"ClaimedQsos", OrNull(Check.ClaimedQsoCount)},
                   {"ClaimedTotal", OrNull(Check.ClaimedTotal)},
                   {"SumOfClaims", Check.SumOfClaims},
                   {"ClaimedTotalIs", SumKind ? TJson(SumKind) : TJson(nullptr)},
                   {"ComputedTotal", Check.ComputedTotal},
                   {"ComputedClaimTotal", Check.ComputedClaimTotal},
                   {"ClaimedScore", OrNull(Check.ClaimedScore)},
                   {"ClaimedOdx", OdxJson(Check.ClaimedOdx)},
                   {"ComputedOdx", OdxJson(Check.ComputedOdx)},
                   {"Warnings", std::move(Warnings)},
                   {"AllAgree", Check.AllAgree()}};
  Out += "]," + Members(Rest) + "}\n";
}

// dump() throws on a string that is not valid UTF-8, so the name and the error text go through
// ShownBytes before they become JSON.
void AppendEdiJsonError(const std::string& FileName, const std::string& Error, std::string& Out) {
  Out += TJson{{"File", ShownBytes(FileName)}, {"Error", ShownBytes(Error)}}.dump();
  Out += '\n';
}

}  // namespace qadrix::forms
