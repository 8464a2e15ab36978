#include "map/MapModuleLoad.h"

#include <dlfcn.h>

#include <string>

namespace qadrix::map {

namespace {

std::string Quoted(const std::string& Path) { return "\"" + Path + "\""; }

// libqadrix's qadrix_version, from the library opened by its name as the
// program would load it (the program's RUNPATH, then the system's folders);
// a program that links libqadrix has it loaded already. Programs whose engine
// is linked in do not load libqadrix at their start for this alone. The
// library stays open.
using TVersionFunction = const char* (*)();
TVersionFunction LibraryVersionFunction() {
  void* Library = dlopen(QADRIX_LIBRARY_NAME, RTLD_LAZY | RTLD_LOCAL);
  void* Function = Library ? dlsym(Library, "qadrix_version") : nullptr;
  if (Function == nullptr) {
    const char* Reason = dlerror();
    throw TMapModuleError(std::string("the map's module cannot be found: " QADRIX_LIBRARY_NAME " cannot be loaded: ") +
                          (Reason ? Reason : "unknown reason"));
  }
  return reinterpret_cast<TVersionFunction>(Function);
}

// The folder of the libqadrix mapped into this process. The dynamic loader
// gives a library's name as it opened it: absolute when found through the
// system's folders or an absolute RUNPATH, relative only when a search path
// held a relative folder, which says nothing reliable about the file.
std::string LibraryFolder() {
  Dl_info Info{};
  if (dladdr(reinterpret_cast<const void*>(LibraryVersionFunction()), &Info) == 0 || Info.dli_fname == nullptr)
    throw TMapModuleError("the map's module cannot be found: the place of libqadrix is unknown");
  const std::string Library = Info.dli_fname;
  if (Library.empty() || Library.front() != '/')
    throw TMapModuleError("the map's module cannot be found: libqadrix was loaded by the relative name " +
                          Quoted(Library));
  return Library.substr(0, Library.rfind('/'));
}

}  // namespace

std::string MapModulePath() { return LibraryFolder() + "/" QADRIX_MAP_MODULE_FILE; }

const qadrix_map_module_table& LoadMapModule(const std::string& Path) {
  // RTLD_LOCAL: the module's libraries stay out of the program's own lookups.
  void* Handle = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (Handle == nullptr) {
    const char* Reason = dlerror();
    throw TMapModuleError("the map's module " + Quoted(Path) + " cannot be loaded: " +
                          (Reason ? Reason : "unknown reason"));
  }
  const auto Entry = reinterpret_cast<qadrix_map_module_function>(dlsym(Handle, QADRIX_MAP_MODULE_ENTRY));
  const qadrix_map_module_table* Table = Entry ? Entry() : nullptr;
  if (Table == nullptr || Table->version != QADRIX_MAP_MODULE_VERSION) {
    dlclose(Handle);
    throw TMapModuleError("the map's module " + Quoted(Path) + " is not the one of qadrix " +
                          LibraryVersionFunction()());
  }
  return *Table;
}

const qadrix_map_module_table& MapModule() {
  // A failed load throws out of the initialisation, so the next call tries again.
  static const qadrix_map_module_table& Table = LoadMapModule(MapModulePath());
  return Table;
}

}  // namespace qadrix::map
