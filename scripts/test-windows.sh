#!/bin/bash
# Cross-builds the engine, kalvo-cli and their tests for Windows with
# MinGW-w64 and runs the tests under Wine, headless, in a Wine prefix of
# their own inside the build folder. Prints one "skipped: ..." line and
# succeeds when a tool is missing.
#   scripts/test-windows.sh [BUILD-FOLDER] [JOBS]
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build-win}
JOBS=${2:-$(nproc)}

MINGW=$(command -v x86_64-w64-mingw32-g++-posix || command -v x86_64-w64-mingw32-g++ || true)
WINE=$(command -v wine || command -v wine64 || { [ -x /usr/lib/wine/wine64 ] && echo /usr/lib/wine/wine64; } || true)
if [ -z "$MINGW" ]; then
  echo "skipped: Windows tests, no MinGW-w64 cross compiler (package g++-mingw-w64-x86-64-posix)"
  exit 0
fi
if [ -z "$WINE" ]; then
  echo "skipped: Windows tests, no Wine to run them (package wine64)"
  exit 0
fi
if [ ! -f /usr/src/googletest/CMakeLists.txt ]; then
  echo "skipped: Windows tests, no GoogleTest sources in /usr/src/googletest (package googletest)"
  exit 0
fi

if [ ! -f "$BUILD/build.ninja" ]; then
  LAUNCHER=
  if command -v ccache >/dev/null; then LAUNCHER=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DKALVO_GUI=OFF \
    -DCMAKE_BUILD_TYPE=Release $LAUNCHER >/dev/null
fi
cmake --build "$BUILD" -j "$JOBS"

# No display, no Wine debug output, and no offer to install Mono or Gecko.
export WINEPREFIX="$PWD/$BUILD/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Windows tests: making the Wine prefix $WINEPREFIX"
  "$WINE" wineboot --init >/dev/null 2>&1 || true
fi
cd "$BUILD" && ctest --output-on-failure -j "$JOBS"
