# The Debian packages that building, running and testing Qadrix need.
# Sourced by run.sh, test.sh and package.sh.

# The window: what ./scripts/run.sh configures and builds.
WINDOW_PACKAGES=(cmake ninja-build g++ qt6-base-dev fonts-liberation2)
# qadrix-cli, on top of the window's packages. Its maps read the coasts of
# gmt-gshhg-low with libnetcdf (and HDF5 beneath it, told not to print its
# errors) and render PNG and PDF with librsvg on cairo (found through
# pkg-config). GeographicLib reads positions in degrees,
# minutes and seconds and gives the ADIF fill the WGS 84 distance of nearly
# antipodal points; libnova the sunrise and sunset; toml++ the contest rules
# files of the contest command.
CLI_PACKAGES=(nlohmann-json3-dev libcli11-dev libgeographiclib-dev libnova-dev
  pkg-config libnetcdf-dev libhdf5-dev librsvg2-dev libcairo2-dev gmt-gshhg-low libtomlplusplus-dev)
# The Python module qadrix, on top of qadrix-cli's packages.
PYTHON_PACKAGES=(pybind11-dev python3-dev)
# Building the Debian packages, on top of all three: dpkg-buildflags and
# dpkg-shlibdeps, file (with which CPack picks the programs for
# dpkg-shlibdeps), and help2man for the manual page of qadrix-cli.
PACKAGE_PACKAGES=(dpkg-dev file help2man)
# The tests and benchmarks of every part, on top of all the above. The line
# before the last: the Python module's tests and the check of the long path
# against the exact great ellipse (numpy), and mypy, which reads the module's
# type stub; the last: the package test
# builds the packages, judges them with lintian, appstreamcli and man, and
# builds a C program against them with pkg-config. libxml2-dev: the map
# tests parse the SVG; python3-ephem: the sun tests' reference table;
# binutils: readelf reads the binaries' search paths; geographiclib-tools:
# GeodSolve, the yardstick of qadrix-cli's start-up benchmark; chromium
# reads the contest's HTML pages as a browser; libproj-dev and python3-pyproj:
# proj's geodesic, beside which the library's calls are benchmarked and
# against which the Python module's many-pair distances are tested.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libxml2-dev python3-ephem binutils geographiclib-tools
  chromium libproj-dev python3-pyproj
  clang libclang-rt-dev
  xvfb xdotool openbox x11-utils libxcb1-dev
  python3-pytest python3-numpy mypy
  "${PACKAGE_PACKAGES[@]}" lintian appstream man-db pkgconf)
