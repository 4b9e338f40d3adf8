# Builds the browser page with the `web` preset from a native build: configured the first time,
# then built incrementally. Run from the source folder: cmake -P cmake/web_epit.cmake
# The web build keeps its own job count, outside the calling make's job server.
set(ENV{MAKEFLAGS} "")
if(NOT EXISTS build/web/CMakeCache.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} --preset web RESULT_VARIABLE eredmeny)
  if(NOT eredmeny EQUAL 0)
    message(FATAL_ERROR "configuring the web preset failed")
  endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build --preset web RESULT_VARIABLE eredmeny)
if(NOT eredmeny EQUAL 0)
  message(FATAL_ERROR "building the web preset failed")
endif()
