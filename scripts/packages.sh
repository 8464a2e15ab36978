# The Debian packages that building, running and testing Qadrix need.
# Sourced by run.sh and test.sh.

# The window: what ./scripts/run.sh configures and builds.
WINDOW_PACKAGES=(cmake ninja-build g++ qt6-base-dev fonts-liberation2)
# qadrix-cli, on top of the window's packages.
CLI_PACKAGES=(nlohmann-json3-dev libcli11-dev)
# The tests and benchmarks of every part, on top of both.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libgeographiclib-dev
  clang libclang-rt-dev
  xvfb xdotool openbox x11-utils libxcb1-dev)
