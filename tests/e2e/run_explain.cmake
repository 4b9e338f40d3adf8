# Runs `lossless-explain` once in a throwaway folder and checks its standard output, standard
# error, exit status and certificate file.
#
#   EXE, EMULATOR, WORK   as for run_case.cmake
#   INPUT                 a fixture copied to WORK/in.txt
#   CERT_BEFORE           a fixture copied to WORK/cert.jsonl before the run
#   ARGS                  the arguments, "|" between them
#   EXPECT_STATUS         the exit status
#   EXPECT_STDOUT         standard output, exactly (a line end is added unless it is empty)
#   EXPECT_STDERR         standard error, exactly (likewise); USAGE: a usage message
#   EXPECT_CERT           a golden file for WORK/cert.jsonl, or UNCHANGED (as CERT_BEFORE), NONE,
#                         or ANY (not checked)
#   ROUNDTRIP             instead of one run: --certificate, then --check; both must succeed and
#                         the input stay as it was
cmake_minimum_required(VERSION 3.25)

function(fail msg)
  message(FATAL_ERROR "${msg}")
endfunction()

string(REPLACE "|" ";" emulator "${EMULATOR}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(DEFINED INPUT)
  file(COPY_FILE "${INPUT}" "${WORK}/in.txt")
  file(READ "${WORK}/in.txt" input_before HEX)
endif()
if(DEFINED CERT_BEFORE)
  file(COPY_FILE "${CERT_BEFORE}" "${WORK}/cert.jsonl")
endif()

function(run_once args_text out_status out_stdout out_stderr)
  string(REPLACE "|" ";" args "${args_text}")
  execute_process(COMMAND ${emulator} "${EXE}" ${args}
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status
    OUTPUT_FILE "${WORK}/stdout.txt"
    ERROR_FILE "${WORK}/stderr.txt")
  file(READ "${WORK}/stdout.txt" o)
  file(READ "${WORK}/stderr.txt" e)
  set(${out_status} "${status}" PARENT_SCOPE)
  set(${out_stdout} "${o}" PARENT_SCOPE)
  set(${out_stderr} "${e}" PARENT_SCOPE)
endfunction()

if(ROUNDTRIP)
  run_once("--certificate|cert.jsonl|in.txt" status o e)
  if(NOT status EQUAL 0)
    fail("--certificate: status ${status}: ${o}${e}")
  endif()
  run_once("--check|cert.jsonl|in.txt" status o e)
  if(NOT status EQUAL 0)
    fail("--check: status ${status}: ${o}${e}")
  endif()
  file(READ "${WORK}/in.txt" input_after HEX)
  if(NOT input_after STREQUAL input_before)
    fail("the input was changed")
  endif()
  return()
endif()

run_once("${ARGS}" status o e)
if(NOT status STREQUAL "${EXPECT_STATUS}")
  fail("exit status ${status}, expected ${EXPECT_STATUS}\nstdout: ${o}\nstderr: ${e}")
endif()
if(EXPECT_STDERR STREQUAL "USAGE")
  # CLI11's own words: checked for their gist only.
  if(NOT e MATCHES "Run with --help for more information")
    fail("no usage message on standard error: [${e}]")
  endif()
  set(EXPECT_STDERR "${e}")
  string(REGEX REPLACE "\n$" "" EXPECT_STDERR "${EXPECT_STDERR}")
endif()
foreach(stream STDOUT STDERR)
  set(want "${EXPECT_${stream}}")
  if(NOT want STREQUAL "")
    string(APPEND want "\n")
  endif()
  if(stream STREQUAL "STDOUT")
    set(got "${o}")
  else()
    set(got "${e}")
  endif()
  if(NOT got STREQUAL want)
    fail("${stream} was [${got}], expected [${want}]")
  endif()
endforeach()

set(cert "${WORK}/cert.jsonl")
if(EXPECT_CERT STREQUAL "NONE")
  if(EXISTS "${cert}")
    fail("cert.jsonl was created")
  endif()
elseif(EXPECT_CERT STREQUAL "UNCHANGED")
  file(READ "${CERT_BEFORE}" want HEX)
  file(READ "${cert}" got HEX)
  if(NOT got STREQUAL want)
    fail("cert.jsonl was changed")
  endif()
elseif(NOT EXPECT_CERT STREQUAL "ANY")
  file(READ "${EXPECT_CERT}" want HEX)
  file(READ "${cert}" got HEX)
  if(NOT got STREQUAL want)
    fail("cert.jsonl differs from ${EXPECT_CERT}")
  endif()
endif()
file(GLOB leftovers "${WORK}/cert.jsonl.tmp-*")
if(leftovers)
  fail("a temporary file was left: ${leftovers}")
endif()
if(DEFINED INPUT)
  file(READ "${WORK}/in.txt" input_after HEX)
  if(NOT input_after STREQUAL input_before)
    fail("the input was changed")
  endif()
endif()
