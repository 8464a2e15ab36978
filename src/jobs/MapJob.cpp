#include "jobs/MapJob.h"

#include <algorithm>
#include <new>

#include "files/AtomicFile.h"
#include "files/FileErrors.h"
#include "calc/LocatorProblem.h"
#include "logs/EdiLog.h"
#include "logs/LogFiles.h"
#include "map/AzimuthalProjection.h"
#include "map/LogPlots.h"
#include "map/MapModuleLoad.h"
#include "map/MapSvg.h"
#include "text/AsciiCase.h"
#include "text/ShownBytes.h"
#include "text/Utf8.h"

namespace qadrix::jobs {

namespace {

// The smallest radius of a map that still shows a locator square.
constexpr double SmallestRadiusKm = 10;

// A log that cannot be mapped, with the file it is about.
struct TMapFailure {
  std::string FileName;  // empty when Reason names it
  std::string Reason;    // as the routine gave it: shown where it is written
  TMapError::TKind Kind = TMapError::TKind::Input;
};

template <typename Read>
auto FromLog(const std::string& FileName, Read&& ReadIt) {
  try {
    return ReadIt();
  } catch (const TLogError& Error) {
    throw TMapFailure{LogNameOf(FileName), Error.what()};
  } catch (const TInOutError& Error) {
    throw TMapFailure{"", Error.what(), TMapError::TKind::File};
  } catch (const std::bad_alloc&) {
    throw TMapFailure{LogNameOf(FileName), LogOutOfMemory};
  }
}

std::string Counted(std::size_t Count, const char* One, const char* Many) {
  return std::to_string(Count) + " " + (Count == 1 ? One : Many);
}

// The plot, and what was read of the logs, in words for the message.
class TPlotReader {
 public:
  explicit TPlotReader(const TMapOptions& Options) : Options_(Options) {}

  map::TMapPlot Plot() {
    switch (Options_.Source) {
      case TMapSource::Pair: return map::PairPlot(Options_.Operands[0], Options_.Operands[1]);
      case TMapSource::Edi: return EdiPlot(DistinctLogs());
      case TMapSource::Adif: return AdifPlot(Options_.Operands.front(), ReadLog(Options_.Operands.front()));
      case TMapSource::StandardInput: break;
    }
    std::string Bytes = ReadLog("-");
    if (!IsEdiText(Bytes)) return AdifPlot("-", Bytes);
    if (!Options_.MyLocator.empty()) throw TMapFailure{StandardInputName, "--my-locator is for an ADIF log only"};
    std::vector<map::TCheckedEdiLog> Logs;
    Logs.push_back(CheckedEdiLog("-", std::move(Bytes)));
    return FromLog("-", [&] { return map::EdiPlot(Logs); });
  }

  // What was left out or read once, each part in words; empty when nothing.
  const std::vector<std::string>& Notes() const { return Notes_; }

 private:
  static std::string ReadLog(const std::string& FileName) {
    return FromLog(FileName, [&] { return ReadLogOperand(FileName); });
  }

  // An EDI log begins with its [REG1TEST;1] line (after a byte order mark
  // and blank space); anything else on standard input is read as ADIF.
  static bool IsEdiText(std::string_view Bytes) {
    if (Bytes.starts_with(Utf8ByteOrderMark)) Bytes.remove_prefix(Utf8ByteOrderMark.size());
    const std::size_t Start = Bytes.find_first_not_of(" \t\r\n");
    if (Start == std::string_view::npos) return false;
    return EqualIgnoringAsciiCase(Bytes.substr(Start, 9), "[REG1TEST");
  }

  // The operands, each file once: a log named twice (by any name or link)
  // would count its QSOs twice.
  std::vector<std::string> DistinctLogs() {
    std::vector<std::string> Distinct;
    for (const std::string& FileName : Options_.Operands) {
      const auto Same = std::find_if(Distinct.begin(), Distinct.end(), [&](const std::string& Earlier) {
        return Earlier == FileName || IsSameFile(Earlier, FileName);
      });
      if (Same == Distinct.end()) {
        Distinct.push_back(FileName);
      } else {
        Notes_.push_back(ShownBytes(FileName) + " is " + ShownBytes(*Same) + " given again: read once");
      }
    }
    return Distinct;
  }

  static map::TCheckedEdiLog CheckedEdiLog(const std::string& FileName, std::string Bytes) {
    return FromLog(FileName, [&] { return map::CheckedEdiLog(ReadEdiLog(LogNameOf(FileName), std::move(Bytes))); });
  }

  // Each log is read, checked and let go before the next, so that only
  // its markers stay.
  map::TMapPlot EdiPlot(const std::vector<std::string>& FileNames) {
    std::vector<map::TCheckedEdiLog> Logs;
    for (const std::string& FileName : FileNames) Logs.push_back(CheckedEdiLog(FileName, ReadLog(FileName)));
    return FromLog(FileNames.back(), [&] { return map::EdiPlot(Logs); });
  }

  map::TMapPlot AdifPlot(const std::string& FileName, const std::string& Bytes) {
    map::TAdifMapCounts Counts;
    map::TMapPlot Plot = FromLog(FileName, [&] { return map::AdifPlot(Bytes, Options_.MyLocator, Counts); });
    const long Left = Counts.Records - Counts.Mapped;
    if (Left > 0)
      Notes_.push_back(std::to_string(Left) + " of " + std::to_string(Counts.Records) + " records left out (" +
                       std::to_string(Counts.WithoutLocator) + " without a valid GRIDSQUARE, " +
                       std::to_string(Counts.WithoutOwnLocator) + " without an own locator, " +
                       std::to_string(Counts.FromOtherLocator) + " from another MY_GRIDSQUARE)");
    return Plot;
  }

  const TMapOptions& Options_;
  std::vector<std::string> Notes_;
};

bool WritesOverInput(const TMapOptions& Options) {
  if (Options.Source == TMapSource::Pair) return false;
  for (const std::string& FileName : Options.Operands)
    if (IsSameFile(Options.Output, FileName)) return true;
  return false;
}

// "map of 37 QSOs written; 3 beyond the radius of 500 km left off; ..."
std::string WrittenMessage(const TMapOptions& Options, const map::TMapFrame& Frame, std::vector<std::string> Notes) {
  const std::size_t Beyond = map::MarkersBeyondRadius(Frame);
  const std::size_t Drawn = Frame.Places.size() - Beyond;
  const bool Points = Options.Source == TMapSource::Pair;
  if (Beyond > 0)
    Notes.insert(Notes.begin(), std::to_string(Beyond) + " beyond the radius of " +
                                    std::to_string(static_cast<long>(Frame.Disc.RadiusKm)) + " km left off");
  std::string Message = "map of " + (Points ? Counted(Drawn, "point", "points") : Counted(Drawn, "QSO", "QSOs")) +
                        " written";
  for (const std::string& Note : Notes) Message += "; " + Note;
  return Message;
}

// A locator in capitals; a failure naming it when it is none.
std::string CheckedLocator(const std::string& Given, const char* What) {
  const std::string Text = AsciiCapitals(Given);
  const std::string Problem = LocatorProblem(Text);
  if (!Problem.empty())
    throw TMapError(TMapError::TKind::Input, "", std::string(What) + " '" + Given + "' is not a valid locator: " + Problem);
  return Text;
}

// The options with the pair's locators checked and in capitals, and the
// numbers in their ranges.
TMapOptions Checked(TMapOptions Options) {
  using TKind = TMapError::TKind;
  if (Options.RadiusKm && !(*Options.RadiusKm >= SmallestRadiusKm && *Options.RadiusKm <= map::WholeEarthKm))
    throw TMapError(TKind::Input, "", "the radius takes kilometres from 10 to " +
                                          std::to_string(static_cast<int>(map::WholeEarthKm)) + " (the whole earth)");
  if (Options.SizePx < map::SmallestPngSize || Options.SizePx > map::LargestPngSize)
    throw TMapError(TKind::Input, "", "the size takes pixels from " + std::to_string(map::SmallestPngSize) + " to " +
                                          std::to_string(map::LargestPngSize));
  if (Options.Source == TMapSource::Pair) {
    if (Options.Operands.size() != 2) throw TMapError(TMapError::TKind::Input, "", "a pair takes two locators");
    Options.Operands[0] = CheckedLocator(Options.Operands[0], "locator A");
    Options.Operands[1] = CheckedLocator(Options.Operands[1], "locator B");
  }
  if (!Options.MyLocator.empty()) Options.MyLocator = CheckedLocator(Options.MyLocator, "the own locator");
  return Options;
}

std::string DrawAndWrite(const TMapOptions& Options) {
  TPlotReader Reader(Options);
  map::TMapPlot Plot = Reader.Plot();
  Plot.RadiusKm = Options.RadiusKm;
  const map::TMapFrame Frame = map::FrameOf(Plot);
  const std::string Svg = map::DrawMapSvg(Plot, Frame, Options.GshhgFolder);
  ReplaceFileWhole(Options.Output, map::MapFileContent(Svg, Options.Format, Options.SizePx));
  return WrittenMessage(Options, Frame, Reader.Notes());
}

}  // namespace

std::string TMapError::ShownText() const {
  return (FileName_.empty() ? "" : ShownBytes(FileName_) + ": ") + ShownBytes(what());
}

std::string WriteMap(const TMapOptions& Given) {
  using TKind = TMapError::TKind;
  const TMapOptions Options = Checked(Given);
  if (WritesOverInput(Options))
    throw TMapError(TKind::Input, Options.Output, "is a log to be mapped; a map is never written over its input");
  try {
    return DrawAndWrite(Options);
  } catch (const TMapFailure& Failure) {
    throw TMapError(Failure.Kind, Failure.FileName, Failure.Reason);
  } catch (const map::TGshhgError& Error) {
    throw TMapError(TKind::Other, "", std::string("the coasts cannot be read (package gmt-gshhg-low): ") + Error.what());
  } catch (const map::TRenderError& Error) {
    throw TMapError(TKind::Other, Options.Output, Error.what());
  } catch (const map::TMapModuleError& Error) {
    throw TMapError(TKind::Other, "", Error.what());
  } catch (const TInOutError& Error) {
    throw TMapError(TKind::File, "", Error.what());
  } catch (const std::bad_alloc&) {
    throw TMapError(TKind::Other, Options.Output,
                    "out of memory: the map is too large for the memory this process may use");
  }
}

}  // namespace qadrix::jobs
