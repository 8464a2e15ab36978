# The Debian packages that building, running and testing Qadrix need.
# Sourced by run.sh, test.sh and package.sh.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev nlohmann-json3-dev fonts-liberation2)
# Building the Debian package: dpkg-buildflags and dpkg-shlibdeps, file
# (with which CPack picks the programs for dpkg-shlibdeps), and help2man for
# the manual page of qadrix-cli.
PACKAGE_PACKAGES=(dpkg-dev file help2man)
# The last line: the package test builds the package and judges it with
# lintian, appstreamcli and man.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libgeographiclib-dev
  clang libclang-rt-dev
  xvfb xdotool openbox x11-utils libxcb1-dev
  "${PACKAGE_PACKAGES[@]}" lintian appstream man-db)
