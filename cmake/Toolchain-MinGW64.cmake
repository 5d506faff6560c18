# Cross-compiles for 64-bit Windows with MinGW-w64 (the POSIX thread model,
# so that std::thread and std::mutex are available).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZUQ_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZUQ_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZUQ_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ZUQ_MINGW_PREFIX}-windres)

# Only the cross sysroot is searched for libraries and headers: the build
# machine's own headers must never leak into a Windows build.
set(CMAKE_FIND_ROOT_PATH /usr/${ZUQ_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Package files may also come from an installed tree outside the sysroot, as
# ours does for a host that finds it through CMAKE_PREFIX_PATH.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
