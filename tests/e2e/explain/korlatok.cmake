# lossless-explain's bounds and name escaping, end to end: names with bidi and format
# characters shown escaped, and a chase too long to print whole (its trace elided in the
# middle, the tableau after each pass left out). Included by ../CMakeLists.txt.
set(korlat ${CMAKE_CURRENT_SOURCE_DIR}/explain)
foreach(entry "bidi;bidi_names_escaped" "hosszu;long_trace_elided")
  list(GET entry 0 stem)
  list(GET entry 1 label)
  lossless_explain_terminal(terminal_${label} ${korlat}/${stem}.in ${korlat}/${stem})
endforeach()
