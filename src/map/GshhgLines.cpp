#include "map/GshhgLines.h"

#include <hdf5.h>
#include <netcdf.h>

#include <cstdint>

namespace qadrix::map {

namespace {

// An open netCDF file, closed on every way out.
class TNetCdfFile {
 public:
  explicit TNetCdfFile(const std::string& FileName) : FileName_(FileName) {
    // libnetcdf reads the file through HDF5, which prints each failed lookup
    // (of attributes that netCDF only probes for) on standard error unless
    // told not to, and that is told for each thread: maps drawn on several
    // threads would flood the terminal. Every failure reaches the caller.
    H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
    Check(nc_open(FileName.c_str(), NC_NOWRITE, &Id_), "cannot open");
  }
  ~TNetCdfFile() { nc_close(Id_); }
  TNetCdfFile(const TNetCdfFile&) = delete;
  TNetCdfFile& operator=(const TNetCdfFile&) = delete;

  int Scalar(const char* Name) const {
    int Value = 0;
    Check(nc_get_var_int(Id_, VariableId(Name), &Value), Name);
    return Value;
  }

  std::vector<int> Ints(const char* Name, std::size_t Count) const {
    std::vector<int> Values(Count);
    if (Count > 0) Check(nc_get_var_int(Id_, CheckedVariable(Name, Count), Values.data()), Name);
    return Values;
  }

  std::vector<short> Shorts(const char* Name, std::size_t Count) const {
    std::vector<short> Values(Count);
    if (Count > 0) Check(nc_get_var_short(Id_, CheckedVariable(Name, Count), Values.data()), Name);
    return Values;
  }

 private:
  int VariableId(const char* Name) const {
    int Variable = 0;
    Check(nc_inq_varid(Id_, Name, &Variable), Name);
    return Variable;
  }

  // The variable Name, which must hold exactly Count values.
  int CheckedVariable(const char* Name, std::size_t Count) const {
    const int Variable = VariableId(Name);
    int Dimensions = 0;
    Check(nc_inq_varndims(Id_, Variable, &Dimensions), Name);
    std::size_t Length = 0;
    if (Dimensions == 1) {
      int Dimension = 0;
      Check(nc_inq_vardimid(Id_, Variable, &Dimension), Name);
      Check(nc_inq_dimlen(Id_, Dimension, &Length), Name);
    }
    if (Dimensions != 1 || Length != Count)
      throw TGshhgError(Quoted() + ": " + Name + " does not hold " + std::to_string(Count) + " values");
    return Variable;
  }

  void Check(int Status, const std::string& What) const {
    if (Status != NC_NOERR) throw TGshhgError(Quoted() + ": " + What + ": " + nc_strerror(Status));
  }

  std::string Quoted() const { return "\"" + FileName_ + "\""; }

  std::string FileName_;
  int Id_ = -1;
};

// The level of a piece, packed with its point count and the bin sides it
// leaves and enters by: npts << 9 | level << 6 | exit << 3 | entry.
int PackedLevel(int PackedInfo) { return (PackedInfo >> 6) & 7; }

bool IsDrawn(TGshhgKind Kind, int Level) {
  switch (Kind) {
    case TGshhgKind::Border: return Level == 1;
    case TGshhgKind::Lake: return Level == 2;
    case TGshhgKind::Shore: break;
  }
  // Level 6, the grounding line, would draw Antarctica twice.
  return Level == 1 || Level == 5;
}

std::size_t CountOf(int Value, const char* Name, const std::string& FileName) {
  if (Value < 0) throw TGshhgError("\"" + FileName + "\": " + Name + " is negative");
  return static_cast<std::size_t>(Value);
}

}  // namespace

std::string GshhgFileName(const std::string& Folder, TGshhgKind Kind, TGshhgResolution Resolution) {
  const char* Letter = Resolution == TGshhgResolution::Crude ? "c" : Resolution == TGshhgResolution::Low ? "l" : "i";
  return Folder + (Kind == TGshhgKind::Border ? "/binned_border_" : "/binned_GSHHS_") + Letter + ".nc";
}

std::vector<TLonLatLine> ReadGshhgLines(const std::string& FileName, TGshhgKind Kind, const TBinFilter& Wanted) {
  const TNetCdfFile File(FileName);
  const double BinDegrees = File.Scalar("Bin_size_in_minutes") / 60.0;
  const int BinsAcross = File.Scalar("N_bins_in_360_longitude_range");
  const std::size_t Bins = CountOf(File.Scalar("N_bins_in_file"), "N_bins_in_file", FileName);
  const std::size_t Segments = CountOf(File.Scalar("N_segments_in_file"), "N_segments_in_file", FileName);
  const std::size_t Points = CountOf(File.Scalar("N_points_in_file"), "N_points_in_file", FileName);
  if (BinDegrees <= 0 || BinsAcross <= 0) throw TGshhgError("\"" + FileName + "\": no bins");

  const std::vector<int> FirstSegment = File.Ints("Id_of_first_segment_in_a_bin", Bins);
  const std::vector<int> SegmentCount = File.Ints("N_segments_in_a_bin", Bins);
  const std::vector<int> FirstPoint = File.Ints("Id_of_first_point_in_a_segment", Segments);
  // Shores pack the level with other numbers; borders keep it apart.
  const bool Packed = Kind != TGshhgKind::Border;
  const std::vector<int> Levels = Packed ? File.Ints("Embedded_npts_levels_exit_entry_for_a_segment", Segments)
                                         : File.Ints("Hierarchial_level_of_a_segment", Segments);
  const std::vector<short> RelativeLon = File.Shorts("Relative_longitude_from_SW_corner_of_bin", Points);
  const std::vector<short> RelativeLat = File.Shorts("Relative_latitude_from_SW_corner_of_bin", Points);

  // The stored shorts mean unsigned fractions 0..65535 of the bin size.
  const double DegreesPerStep = BinDegrees / 65535;
  auto Fraction = [](short Stored) { return static_cast<double>(static_cast<std::uint16_t>(Stored)); };

  std::vector<TLonLatLine> Lines;
  for (std::size_t Bin = 0; Bin < Bins; ++Bin) {
    // Bins run west to east from longitude 0, rows from the north.
    const double WestLon = static_cast<double>(Bin % static_cast<std::size_t>(BinsAcross)) * BinDegrees;
    const double SouthLat = 90 - static_cast<double>(Bin / static_cast<std::size_t>(BinsAcross) + 1) * BinDegrees;
    if (Wanted && !Wanted(TGshhgBin{WestLon, SouthLat, BinDegrees})) continue;
    for (int Piece = 0; Piece < SegmentCount[Bin]; ++Piece) {
      const std::size_t Segment = static_cast<std::size_t>(FirstSegment[Bin]) + static_cast<std::size_t>(Piece);
      if (Segment >= Segments) throw TGshhgError("\"" + FileName + "\": a bin names a piece beyond the file");
      if (!IsDrawn(Kind, Packed ? PackedLevel(Levels[Segment]) : Levels[Segment])) continue;
      const std::size_t Begin = static_cast<std::size_t>(FirstPoint[Segment]);
      const std::size_t End = Segment + 1 < Segments ? static_cast<std::size_t>(FirstPoint[Segment + 1]) : Points;
      if (Begin > End || End > Points) throw TGshhgError("\"" + FileName + "\": a piece's points lie beyond the file");
      TLonLatLine& Line = Lines.emplace_back();
      Line.reserve(End - Begin);
      for (std::size_t Point = Begin; Point < End; ++Point)
        Line.push_back({WestLon + Fraction(RelativeLon[Point]) * DegreesPerStep,
                        SouthLat + Fraction(RelativeLat[Point]) * DegreesPerStep});
    }
  }
  return Lines;
}

}  // namespace qadrix::map
