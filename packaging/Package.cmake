# The Debian binary packages, made by CPack's DEB generator from the
# install rules' components: `cpack -G DEB` in a build configured with
# QADRIX_PACKAGE=ON and CMAKE_INSTALL_PREFIX=/usr (scripts/package.sh does both).
#   qadrix          (Programs)     the window and qadrix-cli with their files
#   libqadrix1      (Library)      libqadrix.so.1
#   libqadrix-dev   (Development)  the C header, libqadrix.so, qadrix.pc, the CMake package
#   python3-qadrix  (Python)       the Python module qadrix
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Programs Library Development Python)
set(CPACK_PACKAGE_NAME qadrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
# The project's own address from packaging/changelog, whoever builds.
set(CPACK_PACKAGE_CONTACT ${QADRIX_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QADRIX_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # NAME_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QADRIX_WEB_PAGE})
# The run-time dependencies come from the binaries, by dpkg-shlibdeps;
# libqadrix is found in the build, and named below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/src/lib)
set(CPACK_STRIP_FILES ON)
# Directories 755 and files 644 whatever the umask of the build (programs 755).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(QadrixAbout
  "Qadrix computes the distance and the azimuths between the centres of two
Maidenhead locators of 2, 4, 6 or 8 characters, such as JO65FR, on three
earth models side by side: the WGS 84 ellipsoid (Vincenty's method), the
International Ellipsoid of 1924 (great ellipse) and a sphere of 111.2 km
per degree with the contest rule of commenced kilometres.")
# qadrix-cli finds the map's module (of its own version) beside libqadrix,
# and the Python module gives libqadrix's version as its own: each needs the
# libqadrix1 of its own version.
set(LibraryOfThisVersion "libqadrix1 (= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME qadrix)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION hamradio)
# The coasts that every map of qadrix-cli draws (4.3 MB, architecture all):
# a dependency rather than a recommendation, so that the map command works
# wherever the package is installed.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "${LibraryOfThisVersion}, gmt-gshhg-low")
# The window's layout is made for the metrics of Liberation Sans (any sans
# serif font stands in), which no library asks for.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_RECOMMENDS fonts-liberation2)
set(CPACK_COMPONENT_PROGRAMS_DESCRIPTION "distance and azimuths between two Maidenhead locators
${QadrixAbout}
.
The package holds the window, qadrix, and the command-line tool qadrix-cli,
which runs the same calculations for scripts and lists of locator pairs,
checks EDI contest logs, fills distances into ADIF logs and draws
azimuthal-equidistant maps of pairs and logs as SVG, PNG or PDF.")

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libqadrix1)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
# The shlibs file (of libqadrix.so.1, the one library with a SONAME), and the
# ldconfig trigger that Debian asks of a library; build-package.sh takes out
# the maintainer scripts with which CPack calls ldconfig itself.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/libqadrix1/triggers)
set(CPACK_COMPONENT_LIBRARY_DESCRIPTION "Maidenhead locator distances (shared library)
${QadrixAbout}
.
This package holds the shared library libqadrix, the engine of Qadrix's
programs, with a C interface for programs in any language.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libqadrix-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS ${LibraryOfThisVersion})
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "Maidenhead locator distances (development files)
${QadrixAbout}
.
This package holds what building against libqadrix needs: the C header
qadrix/qadrix.h, the pkg-config file qadrix.pc and the CMake package Qadrix.")

set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-qadrix)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
# The module is built for one python3 version (its file name says which).
math(EXPR NextPythonMinor "${QADRIX_PYTHON_VERSION_MINOR} + 1")
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
    "${LibraryOfThisVersion}, python3 (>= 3.${QADRIX_PYTHON_VERSION_MINOR}~), python3 (<< 3.${NextPythonMinor})")
set(CPACK_COMPONENT_PYTHON_DESCRIPTION "Maidenhead locator distances (Python 3 module)
${QadrixAbout}
.
This package holds the Python module qadrix: the calculation, the check of
EDI contest logs and the distances of ADIF logs, as qadrix-cli gives them.")
include(CPack)
