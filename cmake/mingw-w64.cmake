# Cross-building the engine, kalvo-cli and their tests for 64-bit Windows
# with Debian's MinGW-w64 (the posix thread model, for std::thread and
# std::mutex), and running them under Wine:
#   cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DKALVO_GUI=OFF
# Qt for Windows is not packaged here, so the desktop program is left out.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KALVO_MINGW_TRIPLET x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${KALVO_MINGW_TRIPLET}-gcc-posix ${KALVO_MINGW_TRIPLET}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${KALVO_MINGW_TRIPLET}-g++-posix ${KALVO_MINGW_TRIPLET}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${KALVO_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KALVO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime and the thread library go into each .exe, so the programs
# run under Wine or on a Windows machine with no MinGW DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Debian's wine64 package puts its loader in /usr/lib/wine; the wine package
# adds /usr/bin/wine.
find_program(KALVO_WINE NAMES wine wine64 PATHS /usr/lib/wine)
if(KALVO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KALVO_WINE})
endif()
