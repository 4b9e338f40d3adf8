# The pure core does no I/O and makes no system call: no source in its folders (the entry points'
# main.cpp aside) may include the platform layer or a header that reaches the system.
# Run as: cmake -DSRC=<src folder> -P retegek.cmake
set(tiltott
    "#include \"platform/" "#include <unistd.h>" "#include <fcntl.h>" "#include <sys/"
    "#include <windows.h>" "#include <io.h>" "#include <fstream>" "#include <random>"
    "#include <csignal>" "#include <iostream>" "#include <filesystem>" "#include <thread>")
set(hibak "")
foreach(mappa tableau driver certificate explain design web)
  file(GLOB_RECURSE forrasok "${SRC}/${mappa}/*.h" "${SRC}/${mappa}/*.cpp")
  foreach(f ${forrasok})
    get_filename_component(nev "${f}" NAME)
    if(nev STREQUAL "main.cpp")
      continue()
    endif()
    file(READ "${f}" tartalom)
    foreach(t ${tiltott})
      string(FIND "${tartalom}" "${t}" hol)
      if(NOT hol EQUAL -1)
        string(APPEND hibak "${f}: ${t}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(hibak)
  message(FATAL_ERROR "The pure core reaches the platform:\n${hibak}")
endif()
