#!/usr/bin/env bash
# End-to-end cases that need a POSIX shell: descriptors, FIFOs, devices, signals, limits and
# concurrent runs. Each case runs the real binary in a throwaway folder and checks its console
# text, exit status and files byte for byte.
#
#   hostile.sh EXE CASE WORK
set -uo pipefail
exe=$1
case_name=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

fail() {
  echo "FAIL: $*"
  exit 1
}

# The example and the exact output that a run on it writes.
printf 'A,B\nB,C\nC,D\nB->C\nC->D\n' >v.txt
printf 'A,B\r\nB,C\r\nC,D\r\nB->C\r\nC->D\r\n\r\nvesztes\xe9gmentes\r\n' >expected.txt
cp v.txt v.orig

# run ARGS...: runs the tool; sets $console and $status.
run() {
  console=$("$exe" "$@" 2>stderr.txt)
  status=$?
  [ -s stderr.txt ] && fail "wrote to standard error: $(cat stderr.txt)"
  return 0
}

expect() {  # expect STATUS CONSOLE
  [ "$status" = "$1" ] || fail "status $status, expected $1 (console: $console)"
  [ "$console" = "$2" ] || fail "console [$console], expected [$2]"
}

input_untouched() { cmp -s v.txt v.orig || fail "the input was changed"; }

same='A bemeneti es a kimeneti fajl ugyanaz!'

# Builds a large input (200,000 lines over two attributes) and its expected output.
big_input() {
  awk 'BEGIN { for (i = 0; i < 200000; i++) printf "A,B%s\n", (i % 2 ? "" : ",A") }' >big.txt
  { awk 'BEGIN { for (i = 0; i < 200000; i++) printf "A,B%s\r\n", (i % 2 ? "" : ",A") }'
    printf '\r\nvesztes\xe9gmentes\r\n'; } >big.expected
}

case "$case_name" in
  output_names_input_descriptor)
    # The input takes descriptor 3, which the output path then names.
    run v.txt /dev/fd/3 3<&-
    expect 1 "$same"
    input_untouched
    ;;
  output_names_input_in_proc)
    run v.txt /proc/self/fd/3 3<&-
    expect 1 "$same"
    input_untouched
    ;;
  output_link_flipped_during_runs)
    # A link that flips between another file and the input while runs go on: the input must
    # survive every run, whichever file the output path names when it is opened.
    : >other.txt
    ( while :; do ln -sfn other.txt out.txt; ln -sfn v.txt out.txt; done ) &
    flipper=$!
    for _ in $(seq 300); do
      run v.txt out.txt
      [ "$console" = "Kesz!" ] || [ "$console" = "$same" ] || fail "console [$console]"
      cmp -s v.txt v.orig || { kill $flipper; fail "the input was changed"; }
    done
    kill $flipper
    wait $flipper 2>/dev/null
    ;;
  fifo_as_both)
    mkfifo p
    console=$(timeout 10 "$exe" p p)
    status=$?
    expect 1 "$same"
    ;;
  device_as_both)
    console=$(timeout 10 "$exe" /dev/zero /dev/zero)
    status=$?
    expect 1 "$same"
    ;;
  hard_link_as_output)
    ln v.txt hard.txt
    run v.txt hard.txt
    expect 1 "$same"
    input_untouched
    ;;
  output_pipe_closed_by_reader)
    big_input
    mkfifo q
    head -c 20 q >/dev/null &
    run big.txt q
    expect 1 "Hibas kimeneti fajl!"
    ;;
  file_size_limit_leaves_whole_lines)
    # Writes beyond the limit fail (EFBIG); the output keeps exactly the whole lines before.
    big_input
    console=$(ulimit -f 64 && "$exe" big.txt out.txt 2>stderr.txt)
    status=$?
    expect 1 "Hibas kimeneti fajl!"
    size=$(wc -c <out.txt)
    [ "$size" -le 65536 ] || fail "out.txt has $size bytes"
    [ "$size" -gt 60000 ] || fail "out.txt has only $size bytes"
    head -c "$size" big.expected >prefix.txt
    cmp -s out.txt prefix.txt || fail "out.txt is not a prefix of the copy"
    [ "$(tail -c 2 out.txt | od -An -c | tr -d ' ')" = '\r\n' ] || fail "a torn last line"
    ;;
  standard_descriptors_closed)
    # The files must not take descriptors 0-2, or a console message lands in the output.
    "$exe" v.txt out.txt <&- >&- 2>&-
    status=$?
    [ "$status" = 0 ] || fail "status $status"
    cmp -s out.txt expected.txt || fail "out.txt differs: $(od -c out.txt | tail -3)"
    "$exe" nowhere.txt out.txt >&-
    status=$?
    [ "$status" = 1 ] || fail "status $status"
    [ -f out.txt ] && [ ! -s out.txt ] || fail "out.txt holds [$(cat out.txt)]"
    ;;
  concurrent_runs_same_output)
    # The second run waits for the first: the file is always one whole run's output.
    big_input
    for _ in 1 2 3; do
      "$exe" big.txt out.txt >c1.txt &
      one=$!
      sleep 0.02
      "$exe" v.txt out.txt >c2.txt &
      two=$!
      wait $one || fail "first run failed"
      wait $two || fail "second run failed"
      [ "$(cat c1.txt)" = "Kesz!" ] && [ "$(cat c2.txt)" = "Kesz!" ] || fail "consoles"
      cmp -s out.txt big.expected || cmp -s out.txt expected.txt ||
        fail "out.txt is not one run's output ($(wc -c <out.txt) bytes)"
    done
    ;;
  missing_input_empties_output)
    cp expected.txt out.txt
    run nowhere.txt out.txt
    expect 1 "Hibas fajlnev!"
    [ -f out.txt ] && [ ! -s out.txt ] || fail "out.txt was not emptied"
    ;;
  tableau_larger_than_memory)
    # 3,000 schemas of the same 1,000 names: three million "a" cells, more than 60 MB of address
    # space holds beside the input; refused at once with the copy kept.
    awk 'BEGIN { for (i = 0; i < 3000; i++) { for (j = 0; j < 1000; j++) printf "%sN%d", (j ? "," : ""), j; printf "\n" } }' >wide.txt
    console=$(ulimit -v 60000 && "$exe" wide.txt out.txt 2>stderr.txt)
    status=$?
    expect 1 "Nincs eleg memoria!"
    { sed 's/$/\r/' wide.txt; printf '\r\n'; } >copy.txt
    cmp -s out.txt copy.txt || fail "the copy was not kept"
    ;;
  one_name_schemas_fit)
    # 20,000 one-name schemas cost their names, not a 4e8-cell tableau: decided within 100 MB of
    # address space.
    awk 'BEGIN { for (i = 0; i < 20000; i++) printf "N%d\n", i }' >wide.txt
    console=$(ulimit -v 100000 && "$exe" wide.txt out.txt 2>stderr.txt)
    status=$?
    expect 0 "Kesz!"
    [ "$(tail -c 21 out.txt | od -An -c | tr -d ' \n')" = 'nemvesztes351gmentes\r\n' ] ||
      fail "wrong verdict: $(tail -c 24 out.txt)"
    ;;
  outside_names_cost_nothing)
    # 10,000 schemas and 100,000 dependency lines with distinct names that no schema holds: a
    # column per such name would make 10^9 cells; within 1 GB of address space it must finish.
    awk 'BEGIN { for (i = 0; i < 10000; i++) printf "A%d,B%d\n", i % 100, i % 100;
                 for (j = 0; j < 50000; j++) printf "Z%d->A1\nA2->Y%d\n", j, j }' >wide.txt
    console=$(ulimit -v 1000000 && "$exe" wide.txt out.txt 2>stderr.txt)
    status=$?
    expect 0 "Kesz!"
    [ "$(tail -c 21 out.txt | od -An -c | tr -d ' \n')" = 'nemvesztes351gmentes\r\n' ] ||
      fail "wrong verdict: $(tail -c 24 out.txt)"
    ;;
  explain_certificate_link_to_input)
    # `exe` is lossless-explain: a certificate renamed over a link to the input would replace it.
    ln -s v.txt cert.jsonl
    console=$("$exe" --lang en --certificate cert.jsonl v.txt 2>&1)
    status=$?
    expect 1 "The input and the output are the same file"
    input_untouched
    [ -L cert.jsonl ] || fail "the link was replaced"
    ;;
  *)
    fail "unknown case $case_name"
    ;;
esac
echo "ok"
