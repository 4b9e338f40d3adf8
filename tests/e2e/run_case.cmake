# Runs `lossless` once in a throwaway folder and checks its console text, its exit status and the
# bytes of its output file.
#
#   EXE             the program; EMULATOR runs it where it cannot run by itself (a list, "|" between)
#   WORK            the throwaway folder, made anew
#   INPUT           a fixture copied to WORK/in.txt
#   OUTPUT_BEFORE   a fixture copied to WORK/out.txt before the run
#   SETUP           LINK: WORK/link.txt points at in.txt; FOLDER: WORK/folder is made;
#                   SCHEMAS=N: in.txt gets N lines, each a schema of one new attribute;
#                   GEN=KIND: GEN_EXE writes a large in.txt and the expected.txt for it;
#                   COPY=NAME: in.txt is copied to NAME as well
#   ARGS            the arguments, "|" between them; @WORK@ stands for the folder's absolute path
#   MEMORY_KB       run under a virtual-memory limit (POSIX shells only)
#   EXPECT_STATUS   the exit status
#   EXPECT_CONSOLE  standard output, exactly; EXPECT_CONSOLE_LF adds a line end to it
#   EXPECT_OUTPUT   a golden file for WORK/out.txt, or NONE (no such file), EMPTY, UNCHANGED
#                   (as OUTPUT_BEFORE), SAME_AS_INPUT (in.txt, untouched) or COPY (every input
#                   line with CR LF, as copied by a run that stopped before the verdict) or
#                   GENERATED (WORK/expected.txt)
cmake_minimum_required(VERSION 3.25)

function(fail msg)
  message(FATAL_ERROR "${msg}")
endfunction()

function(read_hex path out)
  file(READ "${path}" hex HEX)
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

function(text_hex text out)
  string(HEX "${text}" hex)
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" emulator "${EMULATOR}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(DEFINED INPUT)
  file(COPY_FILE "${INPUT}" "${WORK}/in.txt")
endif()
if(DEFINED OUTPUT_BEFORE)
  file(COPY_FILE "${OUTPUT_BEFORE}" "${WORK}/out.txt")
endif()
if(SETUP STREQUAL "LINK")
  file(CREATE_LINK "in.txt" "${WORK}/link.txt" SYMBOLIC)
elseif(SETUP STREQUAL "FOLDER")
  file(MAKE_DIRECTORY "${WORK}/folder")
elseif(SETUP MATCHES "^SCHEMAS=([0-9]+)$")
  set(lines "")
  foreach(i RANGE 1 ${CMAKE_MATCH_1})
    string(APPEND lines "A${i}\n")
  endforeach()
  file(WRITE "${WORK}/in.txt" "${lines}")
elseif(SETUP MATCHES "^COPY=(.+)$")
  file(COPY_FILE "${WORK}/in.txt" "${WORK}/${CMAKE_MATCH_1}")
elseif(SETUP MATCHES "^GEN=(.+)$")
  execute_process(COMMAND ${emulator} "${GEN_EXE}" "${CMAKE_MATCH_1}" "${WORK}"
                  RESULT_VARIABLE gen_status)
  if(NOT gen_status EQUAL 0)
    fail("the input generator failed: ${gen_status}")
  endif()
endif()
if(EXISTS "${WORK}/in.txt" AND NOT SETUP MATCHES "^GEN=")
  read_hex("${WORK}/in.txt" input_before)
endif()

string(REPLACE "@WORK@" "${WORK}" args "${ARGS}")
string(REPLACE "|" ";" args "${args}")
set(command ${emulator} "${EXE}" ${args})
if(DEFINED MEMORY_KB)
  set(command sh -c "ulimit -v ${MEMORY_KB} && exec \"$@\"" sh ${command})
endif()

execute_process(COMMAND ${command}
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status
  OUTPUT_FILE "${WORK}/../${CASE}.console"
  ERROR_FILE "${WORK}/../${CASE}.stderr")

if(NOT status STREQUAL "${EXPECT_STATUS}")
  fail("exit status ${status}, expected ${EXPECT_STATUS}")
endif()

set(console "${EXPECT_CONSOLE}")
if(EXPECT_CONSOLE_LF)
  string(APPEND console "\n")
endif()
text_hex("${console}" want)
read_hex("${WORK}/../${CASE}.console" got)
if(NOT got STREQUAL want)
  file(READ "${WORK}/../${CASE}.console" text)
  fail("console was [${text}], expected [${console}]")
endif()
file(SIZE "${WORK}/../${CASE}.stderr" err_size)
if(NOT err_size EQUAL 0)
  fail("the program wrote to standard error")
endif()

set(out "${WORK}/out.txt")
if(EXPECT_OUTPUT STREQUAL "NONE")
  if(EXISTS "${out}")
    fail("out.txt was created")
  endif()
  return()
endif()
if(EXPECT_OUTPUT STREQUAL "SAME_AS_INPUT")
  read_hex("${WORK}/in.txt" got)
  if(NOT got STREQUAL input_before)
    fail("in.txt was changed")
  endif()
  return()
endif()

if(NOT EXISTS "${out}")
  fail("out.txt does not exist")
endif()
if(EXPECT_OUTPUT STREQUAL "GENERATED")
  # Large files: compared as files rather than read into memory as text.
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${out}" "${WORK}/expected.txt"
                  RESULT_VARIABLE differs)
  if(differs)
    fail("out.txt differs from expected.txt")
  endif()
  file(REMOVE "${out}" "${WORK}/in.txt" "${WORK}/expected.txt")
  return()
endif()
read_hex("${out}" got)
if(EXPECT_OUTPUT STREQUAL "EMPTY")
  set(want "")
elseif(EXPECT_OUTPUT STREQUAL "UNCHANGED")
  read_hex("${OUTPUT_BEFORE}" want)
elseif(EXPECT_OUTPUT STREQUAL "COPY")
  # Every LF becomes CR LF, and the empty read at the end of the input adds one more line.
  file(READ "${WORK}/in.txt" text)
  string(REPLACE "\n" "\r\n" text "${text}")
  text_hex("${text}\r\n" want)
else()
  read_hex("${EXPECT_OUTPUT}" want)
endif()
if(NOT got STREQUAL want)
  fail("out.txt differs from ${EXPECT_OUTPUT}\n got: ${got}\nwant: ${want}")
endif()
