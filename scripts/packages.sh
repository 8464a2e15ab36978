# The Debian packages that building, running and testing Qadrix need.
# Sourced by run.sh and test.sh.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev fonts-liberation2)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libgeographiclib-dev
  nlohmann-json3-dev clang libclang-rt-dev
  xvfb xdotool openbox x11-utils libxcb1-dev)
