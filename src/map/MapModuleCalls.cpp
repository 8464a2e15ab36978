#include "map/MapModuleCalls.h"

#include <exception>
#include <mutex>
#include <new>

#include "map/MapModuleLoad.h"
#include "map/MapRender.h"

namespace qadrix::map {

namespace {

// What a call of the module hands back, and what the caller's own callbacks
// threw (kept here, since nothing may be thrown through the module).
struct TReceived {
  std::string Bytes;
  std::vector<TLonLatLine> Lines;
  const TBinFilter* Wanted = nullptr;
  std::string Reason;
  std::exception_ptr Caught;
};

TReceived& Received(void* Context) { return *static_cast<TReceived*>(Context); }

// Runs a callback's Work: 0 when it went well, 1 (stop) when it threw.
template <typename Work>
int Kept(void* Context, Work&& DoIt) noexcept {
  try {
    DoIt(Received(Context));
    return 0;
  } catch (...) {
    Received(Context).Caught = std::current_exception();
    return 1;
  }
}

int Append(void* Context, const char* Bytes, size_t Size) {
  return Kept(Context, [&](TReceived& Into) { Into.Bytes.append(Bytes, Size); });
}

int Line(void* Context, const double* LonLat, size_t Points) {
  return Kept(Context, [&](TReceived& Into) {
    TLonLatLine& Line = Into.Lines.emplace_back();
    Line.reserve(Points);
    for (size_t Point = 0; Point < Points; ++Point) Line.push_back({LonLat[2 * Point], LonLat[2 * Point + 1]});
  });
}

void Fail(void* Context, const char* Reason) {
  Kept(Context, [&](TReceived& Into) { Into.Reason = Reason; });
}

int Wanted(void* Context, double WestLon, double SouthLat, double SizeDeg) {
  bool Answer = false;
  if (Kept(Context, [&](TReceived& Into) { Answer = (*Into.Wanted)(TGshhgBin{WestLon, SouthLat, SizeDeg}); }) != 0)
    return -1;
  return Answer ? 1 : 0;
}

// Throws what the call of the module ended with, if not done; Failure is
// the error type of the module's function.
template <typename Failure>
void CheckEnd(int Status, const TReceived& Received) {
  if (Received.Caught) std::rethrow_exception(Received.Caught);
  switch (Status) {
    case QADRIX_MAP_DONE: return;
    case QADRIX_MAP_OUT_OF_MEMORY: throw std::bad_alloc();
    case QADRIX_MAP_FAILED: throw Failure(Received.Reason);
    default: throw Failure("the map's module ended with status " + std::to_string(Status));
  }
}

qadrix_map_sink SinkInto(TReceived& Received) { return {&Received, Append, Line, Fail}; }

// Kind and resolution as the module numbers them.
int FileKind(TGshhgKind Kind) {
  switch (Kind) {
    case TGshhgKind::Shore: return QADRIX_MAP_SHORE;
    case TGshhgKind::Lake: return QADRIX_MAP_LAKE;
    case TGshhgKind::Border: break;
  }
  return QADRIX_MAP_BORDER;
}

int FileResolution(TGshhgResolution Resolution) {
  switch (Resolution) {
    case TGshhgResolution::Crude: return QADRIX_MAP_CRUDE;
    case TGshhgResolution::Low: return QADRIX_MAP_LOW;
    case TGshhgResolution::Intermediate: break;
  }
  return QADRIX_MAP_INTERMEDIATE;
}

}  // namespace

std::vector<TLonLatLine> ModuleGshhgLines(const std::string& Folder, TGshhgKind Kind, TGshhgResolution Resolution,
                                          const TBinFilter& WantedBin) {
  const qadrix_map_module_table& Module = MapModule();
  // libnetcdf keeps state of its own for each file it opens and is not safe
  // on several threads: maps drawn at once read their coasts in turn.
  static std::mutex OneReader;
  const std::lock_guard Turn(OneReader);
  const TBinFilter TakeAll = [](const TGshhgBin&) { return true; };
  TReceived Into;
  Into.Wanted = WantedBin ? &WantedBin : &TakeAll;
  const qadrix_map_sink Sink = SinkInto(Into);
  CheckEnd<TGshhgError>(Module.read_lines(Folder.c_str(), FileKind(Kind), FileResolution(Resolution), Wanted, &Sink),
                        Into);
  return std::move(Into.Lines);
}

std::string ModulePng(std::string_view Svg, int SizePx) {
  const qadrix_map_module_table& Module = MapModule();
  TReceived Into;
  const qadrix_map_sink Sink = SinkInto(Into);
  CheckEnd<TRenderError>(Module.render_png(Svg.data(), Svg.size(), SizePx, &Sink), Into);
  return std::move(Into.Bytes);
}

std::string ModulePdf(std::string_view Svg) {
  const qadrix_map_module_table& Module = MapModule();
  TReceived Into;
  const qadrix_map_sink Sink = SinkInto(Into);
  CheckEnd<TRenderError>(Module.render_pdf(Svg.data(), Svg.size(), &Sink), Into);
  return std::move(Into.Bytes);
}

}  // namespace qadrix::map
