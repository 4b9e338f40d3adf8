# 64-bit Windows. Tests run it under Debian's wine64, quietly: wine's own notes would go to
# standard error, which the end-to-end tests require to stay empty.
set(MINGW_ARCH x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all /usr/lib/wine/wine64)
