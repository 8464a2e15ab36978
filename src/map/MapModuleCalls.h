// The map's private module (map/MapModule.h) as C++: the same results and
// exceptions as ReadGshhgLines, RenderedPng and RenderedPdf, which run inside
// it. The first call loads the module; each throws TMapModuleError when it
// cannot be loaded, and std::bad_alloc when the module ran out of memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "map/GshhgLines.h"
#include "map/MapRender.h"

namespace qadrix::map {

// The lines of the GSHHG file of Kind and Resolution in Folder (GshhgFolder
// normally), as ReadGshhgLines gives them; safe on several threads, which
// read one after the other. Throws TGshhgError.
std::vector<TLonLatLine> ModuleGshhgLines(const std::string& Folder, TGshhgKind Kind, TGshhgResolution Resolution,
                                          const TBinFilter& Wanted);

// RenderedPng and RenderedPdf (map/MapRender.h). Throw TRenderError.
std::string ModulePng(std::string_view Svg, int SizePx);
std::string ModulePdf(std::string_view Svg);

}  // namespace qadrix::map
