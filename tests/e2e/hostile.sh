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

# For lossless-explain, which writes failures to standard error: the worked example as in.txt.
xprep() {
  printf 'A,B\nB,C\nA\nA->C\nB->C\n' >in.txt
  cp in.txt in.orig
}
# Temporary files of a replacing write: this version's names and the earlier ones.
temporaries() { find . -name '.lossless-*' -o -name '*.tmp-*'; }
xrun() {  # xrun ARGS...: sets $stdout, $stderr and $status
  stdout=$("$exe" "$@" 2>stderr.txt)
  status=$?
  stderr=$(cat stderr.txt)
}
xexpect() {  # xexpect STATUS STDOUT STDERR
  [ "$status" = "$1" ] || fail "status $status, expected $1 (stdout [$stdout], stderr [$stderr])"
  [ "$stdout" = "$2" ] || fail "stdout [$stdout], expected [$2]"
  [ "$stderr" = "$3" ] || fail "stderr [$stderr], expected [$3]"
  [ ! -e in.orig ] || cmp -s in.txt in.orig || fail "the input was changed"
}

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
    # 3,000 schemas of the same 1,000 names and one of their own, a dependency naming them all
    # (rows whose names differ only where no dependency looks chase as one): three million "a"
    # cells, more than 60 MB of address space holds beside the input; refused at once with the
    # copy kept.
    awk 'BEGIN { for (i = 0; i < 3000; i++) { for (j = 0; j < 1000; j++) printf "N%d,", j; printf "M%d\n", i }
                 for (j = 0; j < 1000; j++) printf "%sN%d", (j ? "," : ""), j; printf "->";
                 for (i = 0; i < 3000; i++) printf "%sM%d", (i ? "," : ""), i; printf "\n" }' >wide.txt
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
  explain_special_targets)
    # Only a regular file is ever replaced: a device or a FIFO is written in place, a link to
    # this run's own standard output writes to it, and a folder is refused. The nodes are made
    # here, so that a faulty build can never replace the machine's own /dev entries.
    xprep
    mknod full c 1 7 && mknod null c 1 3 || { echo "ok (mknod not permitted)"; exit 0; }
    xrun --lang en --certificate full in.txt
    xexpect 1 "" "Cannot write the certificate: full (disk full)"
    xrun --html null in.txt
    xexpect 0 "A magyarázat elkészült: null" ""
    [ -c full ] && [ -c null ] || fail "a device node was replaced"
    mkfifo fifo
    cat fifo >from_fifo.txt &
    reader=$!
    xrun --lang en --certificate fifo in.txt
    wait $reader
    xexpect 0 "Certificate written: fifo (lossless)" ""
    [ -p fifo ] || fail "the FIFO was replaced"
    "$exe" --certificate regular.cert in.txt >/dev/null || fail "no certificate"
    cmp -s from_fifo.txt regular.cert || fail "the FIFO got other bytes"
    ln -s /proc/self/fd/1 own_output
    "$exe" --lang en --certificate own_output in.txt >via_stdout.txt 2>stderr.txt
    status=$?
    [ "$status" = 0 ] && [ -L own_output ] || fail "status $status, or the link was replaced"
    { cat regular.cert; echo "Certificate written: own_output (lossless)"; } >want.txt
    cmp -s via_stdout.txt want.txt || fail "standard output got [$(cat via_stdout.txt)]"
    mkdir folder
    xrun --html folder in.txt
    xexpect 1 "" "A magyarázat nem írható: folder (ez egy mappa)"
    ;;
  explain_folder_flipped_during_runs)
    # `d` flips between another folder and this one while runs write d/in.txt: the folder is
    # opened once and every step goes through it, so the input is never replaced.
    xprep
    mkdir other
    ( while :; do ln -sfn other d; ln -sfn . d; done ) &
    flipper=$!
    for _ in $(seq 150); do
      for option in --certificate --html; do
        "$exe" --lang en $option d/in.txt in.txt >stdout.txt 2>stderr.txt
        cmp -s in.txt in.orig || { kill $flipper; fail "the input was replaced ($option)"; }
      done
    done
    kill $flipper
    wait $flipper 2>/dev/null
    leftovers=$(temporaries)
    [ -z "$leftovers" ] || fail "temporary files left: $leftovers"
    ;;
  explain_signal_leaves_no_temporary)
    # A run stopped while it writes: the old certificate stays, and no temporary file remains.
    set -m  # background jobs keep SIGINT, as an interactive user's runs do
    awk 'BEGIN { n = 2500; for (i = 1; i <= n; i++) printf "A%d,A%d\n", i, i + 1;
                 for (i = n; i >= 1; i--) printf "A%d->A%d\n", i, i + 1 }' >chain.txt
    echo old >cert.jsonl
    for sig in TERM INT HUP; do
      "$exe" --certificate cert.jsonl chain.txt >/dev/null 2>&1 &
      pid=$!
      for _ in $(seq 500); do
        [ -n "$(temporaries)" ] && break
        sleep 0.01
      done
      kill -s $sig $pid
      wait $pid
      status=$?
      [ "$status" -gt 128 ] || fail "SIG$sig: the run ended with $status before the signal"
      [ "$(cat cert.jsonl)" = old ] || fail "SIG$sig: the old certificate was lost"
      leftovers=$(temporaries)
      [ -z "$leftovers" ] || fail "SIG$sig: temporary files left: $leftovers"
    done
    ;;
  explain_replace_keeps_mode_owner_and_links)
    xprep
    echo old >cert.jsonl
    chmod 600 cert.jsonl
    if [ "$(id -u)" = 0 ]; then chown 1234:2345 cert.jsonl; fi
    xrun --certificate cert.jsonl in.txt
    [ "$status" = 0 ] || fail "status $status"
    [ "$(stat -c %a cert.jsonl)" = 600 ] || fail "mode $(stat -c %a cert.jsonl)"
    if [ "$(id -u)" = 0 ]; then
      [ "$(stat -c %u:%g cert.jsonl)" = 1234:2345 ] || fail "owner $(stat -c %u:%g cert.jsonl)"
    fi
    # A link is followed and its target replaced, also through a link to a link and a link to
    # a file that does not exist yet.
    echo old >target.html
    ln -s target.html link1.html
    ln -s link1.html link2.html
    xrun --html link2.html in.txt
    [ "$status" = 0 ] && [ -L link1.html ] && [ -L link2.html ] || fail "a link was replaced"
    grep -q '<!DOCTYPE html>' target.html || fail "the link's target was not replaced"
    ln -s new.cert dangling
    xrun --certificate dangling in.txt
    [ "$status" = 0 ] && [ -L dangling ] && [ -s new.cert ] || fail "the dangling link"
    # A name of 250 bytes: the temporary name must still fit the limit.
    long=$(printf 'n%.0s' $(seq 250))
    xrun --certificate "$long" in.txt
    [ "$status" = 0 ] && cmp -s "$long" new.cert || fail "the 250-byte name: $stderr"
    leftovers=$(temporaries)
    [ -z "$leftovers" ] || fail "temporary files left: $leftovers"
    ;;
  explain_write_failures_name_the_reason)
    xprep
    xrun --certificate nowhere/cert.jsonl in.txt
    xexpect 1 "" "A tanúsítvány nem írható: nowhere/cert.jsonl (a mappa nem létezik)"
    xrun --lang en --html in.txt/page.html in.txt
    xexpect 1 "" "Cannot write the explanation: in.txt/page.html (no such folder)"
    mkdir ro
    chmod 555 ro
    as_user=()
    [ "$(id -u)" = 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    stdout=$("${as_user[@]}" "$exe" --lang en --certificate ro/c.jsonl in.txt 2>stderr.txt)
    status=$?
    stderr=$(cat stderr.txt)
    xexpect 1 "" "Cannot write the certificate: ro/c.jsonl (permission denied)"
    stdout=$("${as_user[@]}" "$exe" --certificate ro/c.jsonl in.txt 2>stderr.txt)
    status=$?
    stderr=$(cat stderr.txt)
    xexpect 1 "" "A tanúsítvány nem írható: ro/c.jsonl (nincs jogosultság)"
    awk 'BEGIN { for (i = 1; i <= 40; i++) printf "A%d,B%d\n", i, i }' >wide.txt
    stdout=$(ulimit -f 8 && "$exe" --lang en --html big.html wide.txt 2>stderr.txt)
    status=$?
    stderr=$(cat stderr.txt)
    xexpect 1 "" "Cannot write the explanation: big.html (file too large)"
    stdout=$(ulimit -f 8 && "$exe" --html big.html wide.txt 2>stderr.txt)
    status=$?
    stderr=$(cat stderr.txt)
    xexpect 1 "" "A magyarázat nem írható: big.html (a fájl túl nagy)"
    [ ! -e big.html ] || fail "a partial page was left"
    leftovers=$(temporaries)
    [ -z "$leftovers" ] || fail "temporary files left: $leftovers"
    ;;
  explain_device_and_fifo_inputs)
    # Named as two files at once, a device or a FIFO is refused at once by path, as `lossless`
    # refuses it; a certificate that is endless zeros is refused on its first line.
    xprep
    mknod zero c 1 5 || { echo "ok (mknod not permitted)"; exit 0; }
    mkfifo fifo
    stdout=$(timeout 10 "$exe" --lang en --certificate zero zero 2>stderr.txt)
    status=$?
    stderr=$(cat stderr.txt)
    xexpect 1 "" "The input and the output are the same file"
    stdout=$(timeout 10 "$exe" --lang en --html fifo fifo 2>stderr.txt)
    status=$?
    stderr=$(cat stderr.txt)
    xexpect 1 "" "The input and the output are the same file"
    stdout=$(timeout 10 "$exe" --lang en --check fifo fifo 2>stderr.txt)
    status=$?
    stderr=$(cat stderr.txt)
    xexpect 1 "" "The input and the certificate are the same file"
    [ -c zero ] && [ -p fifo ] || fail "a node was replaced"
    stdout=$(timeout 10 "$exe" --lang en --check zero in.txt 2>stderr.txt)
    status=$?
    stderr=$(cat stderr.txt)
    xexpect 1 "" "The certificate is invalid, line 1: the line is longer than the 1024 bytes such a line may hold"
    # A lossy certificate's values line of 50 MB: refused at once, not read whole (no memory
    # limit here: the sanitizer build cannot start under one).
    printf 'A,B\nC,D\n' >lossy.txt
    { printf '{"format":"lossless-certificate","version":1,"verdict":"lossy","rows":2,"header_columns":4,"columns":4,"dependencies":0}\n{"row":1,"values":['
      head -c 50000000 /dev/zero | tr '\0' '0'; printf ']}\n'; } >huge.cert
    stdout=$(timeout 10 "$exe" --check huge.cert lossy.txt 2>stderr.txt)
    status=$?
    stderr=$(cat stderr.txt)
    xexpect 1 "" "A tanúsítvány érvénytelen, 2. sor: a sor hosszabb 1120 bájtnál, amennyi ilyen sorban lehet"
    ;;
  explain_larger_than_memory)
    # 3,000 schemas of the same 1,000 names and one of their own, a dependency naming them all:
    # every mode chases every row, three million "a" cells that 300 MB of address space cannot
    # hold beside the input; each mode refuses at once and writes nothing.
    awk 'BEGIN { for (i = 0; i < 3000; i++) { for (j = 0; j < 1000; j++) printf "N%d,", j; printf "M%d\n", i }
                 for (j = 0; j < 1000; j++) printf "%sN%d", (j ? "," : ""), j; printf "->";
                 for (i = 0; i < 3000; i++) printf "%sM%d", (i ? "," : ""), i; printf "\n" }' >wide.txt
    for mode in "" "--html p.html" "--certificate c.jsonl"; do
      start=$(date +%s)
      # shellcheck disable=SC2086
      stdout=$(ulimit -v 300000 && "$exe" --lang en $mode wide.txt 2>stderr.txt)
      status=$?
      stderr=$(cat stderr.txt)
      xexpect 1 "" "Out of memory"
      [ $(($(date +%s) - start)) -lt 5 ] || fail "[$mode] took too long to refuse"
    done
    [ ! -e p.html ] && [ ! -e c.jsonl ] || fail "a file was written"
    # 100,000 one-name schemas have a lossy certificate of one cell a row, and checking it costs
    # that, not rows x columns (80 GB): it is checked within 4 GB of address space.
    awk 'BEGIN { for (i = 0; i < 100000; i++) printf "N%d\n", i }' >wide2.txt
    awk 'BEGIN { printf "{\"format\":\"lossless-certificate\",\"version\":3,\"verdict\":\"lossy\",\"rows\":100000,\"header_columns\":100000,\"columns\":100000,\"dependencies\":0}\n"
                 for (i = 1; i <= 100000; i++) printf "{\"row\":%d,\"columns\":[%d],\"values\":[0]}\n", i, i }' >wide.cert
    start=$(date +%s)
    stdout=$(ulimit -v 4000000 && "$exe" --lang en --check wide.cert wide2.txt 2>stderr.txt)
    status=$?
    stderr=$(cat stderr.txt)
    xexpect 0 "The certificate is valid: not lossless" ""
    [ $(($(date +%s) - start)) -lt 5 ] || fail "--check took too long"
    ;;
  explain_one_name_schemas_fit)
    # 20,000 one-name schemas explained in the terminal and on the page from the sparse final
    # tableau: within 100 MB of address space, the missing "a" cells only counted; and their
    # certificate, one listed cell a row, written and checked within the same limit.
    awk 'BEGIN { for (i = 0; i < 20000; i++) printf "N%d\n", i }' >wide.txt
    for mode in "" "--html p.html"; do
      # shellcheck disable=SC2086
      stdout=$(ulimit -v 100000 && "$exe" --lang en $mode wide.txt 2>stderr.txt)
      status=$?
      stderr=$(cat stderr.txt)
      [ "$status" = 0 ] && [ -z "$stderr" ] || fail "[$mode] status $status, stderr [$stderr]"
      text=$stdout
      [ -z "$mode" ] || text=$(cat p.html)
      for want in 'Verdict: not lossless' '20000 rows lack ' ' in 399980000 cells in all.'; do
        grep -qF "$want" <<<"$text" || fail "[$mode] lacks [$want]"
      done
    done
    stdout=$(ulimit -v 100000 && "$exe" --lang en --certificate c.jsonl wide.txt 2>stderr.txt)
    status=$?
    stderr=$(cat stderr.txt)
    [ "$status" = 0 ] || fail "--certificate: status $status, stderr [$stderr]"
    [ "$(wc -c <c.jsonl)" -lt 1000000 ] || fail "the certificate is $(wc -c <c.jsonl) bytes"
    stdout=$(ulimit -v 100000 && "$exe" --lang en --check c.jsonl wide.txt 2>stderr.txt)
    status=$?
    stderr=$(cat stderr.txt)
    xexpect 0 "The certificate is valid: not lossless" ""
    ;;
  explain_options_and_standard_output)
    xprep
    usage_hu() { printf 'Hibás használat: %s.\nSegítség: lossless-explain --help' "$1"; }
    for args in "--check||in.txt" "--html||in.txt" "--certificate||in.txt" "--html|--|in.txt" \
                "--check=|in.txt" "--certificate=|in.txt"; do
      IFS='|' read -r -a argv <<<"$args"
      option=${argv[0]%=}
      xrun "${argv[@]}"
      xexpect 2 "" "$(usage_hu "a(z) $option értéke nem lehet üres és nem lehet --")"
      [ ! -e -- ] || fail "a file named -- was written"
    done
    xrun --lang de in.txt
    xexpect 2 "" "$(usage_hu "érvénytelen érték")"
    xrun --lang en --html p.html --check c in.txt
    xexpect 2 "" "$(printf '%s\n%s' "--html excludes --check" "Run with --help for more information.")"
    xrun --help
    case "$stdout" in
      *"Használat: lossless-explain [KAPCSOLÓK] INPUT"*"a szövegek nyelve"*) ;;
      *) fail "the help is not Hungarian: $stdout" ;;
    esac
    xrun --lang en --help
    case "$stdout" in
      *"Usage: lossless-explain [OPTIONS] INPUT"*"language of the texts"*) ;;
      *) fail "the English help: $stdout" ;;
    esac
    # A result that cannot reach standard output fails the run.
    "$exe" in.txt >&- 2>stderr.txt
    status=$?
    [ "$status" = 1 ] && [ "$(cat stderr.txt)" = "A standard kimenet nem írható" ] ||
      fail "closed output: status $status, [$(cat stderr.txt)]"
    for args in "--help" "in.txt" "--lang|en|--certificate|c.jsonl|in.txt"; do
      IFS='|' read -r -a argv <<<"$args"
      "$exe" "${argv[@]}" >/dev/full 2>/dev/null
      status=$?
      [ "$status" = 1 ] || fail "$args into /dev/full: status $status"
    done
    ;;
  *)
    fail "unknown case $case_name"
    ;;
esac
echo "ok"
