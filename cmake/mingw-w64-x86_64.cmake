# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix thread model: Qt 6 needs
# std::thread and std::mutex, which the win32 model of GCC 12 lacks).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VELVANE_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${VELVANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELVANE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VELVANE_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${VELVANE_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${VELVANE_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries, headers and CMake packages come only from the target's folders (the MinGW
# root and whatever the build adds to CMAKE_FIND_ROOT_PATH); programs from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${VELVANE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs built here run under Wine at build time (template generation, test discovery).
# Building Qt and the libraries needs no emulator: VELVANE_NO_WINE=ON leaves it out.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR AND NOT VELVANE_NO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
endif()
