# 32-bit Windows. These machines cannot run 32-bit programs, so its tests are not run here.
set(MINGW_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
