#include "calc/StoredNumbers.h"

namespace qadrix {

namespace {

TStoredModel StoredWgs84(const std::optional<TModelResult>& Wgs84) {
  if (!Wgs84) return {};
  const TAzimuths Azimuths = Wgs84->Azimuths.value_or(TAzimuths{});  // 0 and 0 between identical centres
  return {Wgs84->Distance, Azimuths.AB, Azimuths.BA};
}

TStoredModel StoredSpheric(const TModelResult& Spheric) {
  if (!Spheric.Azimuths) return {};  // identical centres
  return {Spheric.Distance, Spheric.Azimuths->AB, Spheric.Azimuths->BA};
}

}  // namespace

TStoredModel StoredModel(TEarthModel Model, const std::optional<TModelResult>& Result) {
  switch (Model) {
    case TEarthModel::Wgs84: return StoredWgs84(Result);
    case TEarthModel::Ie1924: return Result ? TStoredModel{Result->Distance} : TStoredModel{};
    case TEarthModel::Spheric: return Result ? StoredSpheric(*Result) : TStoredModel{};
  }
  return {};
}

TStoredNumbers StoredNumbers(const TCalculation& C) {
  const TStoredModel Wgs84 = StoredWgs84(C.Wgs84);
  const TStoredModel Spheric = StoredSpheric(C.Spheric);
  return {C.LatA,          C.LonA,           C.LatB,           C.LonB,
          Wgs84.Distance,  Wgs84.AzimuthAB,  Wgs84.AzimuthBA,  C.Ie1924.Distance,
          Spheric.Distance, Spheric.AzimuthAB, Spheric.AzimuthBA};
}

}  // namespace qadrix
