#!/usr/bin/env bash
# Builds the release binary and prints, per family and size, the wall time and peak memory of
# `lossless`, and the ratio to the same input without its dependency lines; then the families
# built against the engine's cost model, at three sizes each; then two large
# inputs (a 50 MB line, a million lines); then the plain reference chase beside the engine on
# the largest chain it finishes within a minute; then lossless-explain on inputs inside its limit
# built against the cost of the explanation.
#
#   bench/run.sh [SIZES...]        (default: 500 1000 2000 3000 4000)
#   bench/run.sh explain           the lossless-explain section alone
#   bench/run.sh lean              only the families built against the older cost model and the
#                                  reader, beside their floors (a few minutes)
#   bench/run.sh cert              only the certificate families (bench/tanusitvany_csaladok.cpp):
#                                  lossless, --certificate and --check side by side
#   bench/run.sh wide [BINARY]     lossless-explain's text and page on inputs far past its limit
#                                  (one- and two-name schemas); with BINARY, an earlier build of
#                                  lossless-explain beside this one
#   bench/run.sh reader [BINARY]   only the reader's families (long lines of commas, many short
#                                  lines, many distinct names); with BINARY, an earlier build of
#                                  `lossless` measured beside this one on the same inputs
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=("$@")
((${#sizes[@]})) || sizes=(500 1000 2000 3000 4000)
only_lean=0
if [ "${sizes[0]}" = lean ]; then only_lean=1; fi
if [ "${sizes[0]}" = reader ]; then only_lean=2; fi
if [ "${sizes[0]}" = wide ]; then only_lean=3; fi
only_cert=0
if [ "${sizes[0]}" = cert ]; then only_cert=1; fi
cmake --preset bench >/dev/null
if [ "$only_lean" != 0 ]; then
  cmake --build --preset bench --target lossless lossless-explain lossless_general lossless_meres \
    lossless_io_padlo >/dev/null
elif [ "$only_cert" = 1 ]; then
  cmake --build --preset bench --target lossless lossless-explain lossless_meres \
    lossless_tanusitvany_csaladok >/dev/null
else
  cmake --build --preset bench >/dev/null
fi
bin=build/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
explain_only=
if [ "${1:-}" = explain ]; then
  explain_only=1
  shift
fi
sizes=("$@")
((${#sizes[@]})) || sizes=(500 1000 2000 3000 4000)

# Tableau cells: schema lines times distinct names in them.
cells() {
  awk '!/->/ && length { n++; k = split($0, a, ","); for (i = 1; i <= k; i++) h[a[i]] = 1 }
       END { print n * length(h) }' "$1"
}

# The faster of two runs (of `lossless`, or of the program given second): the first touch of
# fresh memory costs this machine's kernel a varying amount of time.
best() {
  local a b prog=${2:-$bin/lossless}
  a=$("$bin/lossless_meres" "$prog" "$1" "$work/out.txt")
  b=$("$bin/lossless_meres" "$prog" "$1" "$work/out.txt")
  printf '%s\n%s\n' "$a" "$b" | sort -n | head -n 1 | cut -d' ' -f1,2
}

# Per family and size: lossless, the same input without dependency lines, and the I/O floor
# (the lines copied with one flush each); the ratios to both floors and the growth of time and
# memory from the previous size (sizes double). A refused run shows its message as the verdict.
lean_section() {
  printf '| family | n | KB | time (s) | peak (MiB) | no-deps (s / MiB) | I/O (s / MiB) | vs no-deps | vs I/O | growth (time, mem) | verdict |\n'
  printf '|---|---|---|---|---|---|---|---|---|---|---|\n'
  local entry family n t mem t0 m0 tio mio kb verdict pt pm
  for entry in "randfew 250 500 1000" "lhsmerge 2000 4000 8000" "lhsmerge5 1000 2000 4000" \
    "lhsdense 1000 2000 4000" "lhsscan 2000 4000 8000" "lhsdenseu 1000 2000 4000" \
    "lhsscanu 2000 4000 8000" "lhsscand 2000 4000 8000" "lhsscanv 2000 4000 8000" \
    "lhsscanw 2000 4000 8000" \
    "random 500 1000 2000" \
    "onename 5000 10000 20000" "twoname 2500 5000 10000" "depcommas 2 4 8" \
    "schemacommas 2 4 8" "twodeps 62500 125000 250000"; do
    read -r family rest <<<"$entry"
    pt=0
    pm=0
    for n in $rest; do
      "$bin/lossless_general" "$family" "$n" > "$work/in.txt"
      "$bin/lossless_general" "$family" "$n" nodeps > "$work/in0.txt"
      read -r t0 m0 < <(best "$work/in0.txt")
      read -r t mem < <(best "$work/in.txt")
      verdict=$(tail -n 1 "$work/out.txt" | tr -d '\r' | iconv -f latin1 -t utf-8)
      [ -n "$verdict" ] || verdict="(refused: $("$bin/lossless" "$work/in.txt" "$work/out.txt"))"
      read -r tio mio _ < <("$bin/lossless_meres" "$bin/lossless_io_padlo" "$work/in.txt" "$work/io.txt")
      kb=$(($(wc -c < "$work/in.txt") / 1024))
      awk -v f="$family" -v n="$n" -v kb="$kb" -v t="$t" -v m="$mem" -v t0="$t0" -v m0="$m0" \
        -v tio="$tio" -v mio="$mio" -v pt="$pt" -v pm="$pm" -v v="$verdict" \
        'BEGIN { g = (pt > 0 ? sprintf("%.1f, %.1f", t / pt, m / pm) : "");
                 printf "| %s | %d | %d | %.3f | %.0f | %.3f / %.0f | %.3f / %.0f | %.1f | %.1f | %s | %s |\n",
                 f, n, kb, t, m, t0, m0, tio, mio, (t0 > 0 ? t / t0 : 0), (tio > 0 ? t / tio : 0), g, v }'
      pt=$t
      pm=$mem
    done
  done
}

# Per certificate family and size (sizes double): lossless, the writer and the checker, time (s)
# and peak (MiB); the checker reads the generator's certificate where it writes one (fresh,
# longlhs, pairs, hostile, buckets: status 1 is the expected rejection), else the written one; the written
# certificate's size, the writer's time over lossless's, and the writer's growth in time and
# memory from the previous size.
cert_section() {
  printf '| family | n | KB | lossless | --certificate | --check (status) | cert KB | writer / lossless | growth (time, mem) |\n'
  printf '|---|---|---|---|---|---|---|---|---|\n'
  local entry family rest n tl ml tc mc tk mk sk kb ck pt pm cert
  for entry in "wide 2000 4000 8000" "dup 2000 4000 8000" "outer 1000 2000 4000" \
    "chain 1000 2000 4000" "fresh 1250 2500 5000" "longlhs 2500 5000 10000" \
    "hostile 1250 2500 5000" "pairs 250 500 1000" "shared 500 1000 2000" "pairlhs 100 200 400" \
    "preserve 100 200 400" "names 500000 1000000 2000000" "buckets 45000 90000 175000"; do
    read -r family rest <<<"$entry"
    pt=0
    pm=0
    for n in $rest; do
      rm -f "$work/given.cert"
      "$bin/lossless_tanusitvany_csaladok" "$family" "$n" "$work/in.txt" "$work/given.cert"
      read -r tl ml _ < <("$bin/lossless_meres" "$bin/lossless" "$work/in.txt" "$work/out.txt")
      read -r tc mc _ < <("$bin/lossless_meres" "$bin/lossless-explain" --certificate "$work/c.jsonl" "$work/in.txt")
      cert=$work/c.jsonl
      [ -s "$work/given.cert" ] && cert=$work/given.cert
      read -r tk mk sk < <("$bin/lossless_meres" "$bin/lossless-explain" --check "$cert" "$work/in.txt" 2>/dev/null)
      kb=$(($(wc -c < "$work/in.txt") / 1024))
      ck=$(awk -v b="$(wc -c < "$work/c.jsonl")" 'BEGIN { printf "%.1f", b / 1024 }')
      awk -v f="$family" -v n="$n" -v kb="$kb" -v tl="$tl" -v ml="$ml" -v tc="$tc" -v mc="$mc" \
        -v tk="$tk" -v mk="$mk" -v sk="$sk" -v ck="$ck" -v pt="$pt" -v pm="$pm" \
        'BEGIN { g = (pt > 0 ? sprintf("%.1f, %.1f", tc / pt, mc / pm) : "");
                 printf "| %s | %d | %d | %.3f / %.0f | %.3f / %.0f | %.3f / %.0f (%s) | %s | %.1f | %s |\n",
                 f, n, kb, tl, ml, tc, mc, tk, mk, sk, ck, (tl > 0 ? tc / tl : 0), g }'
      pt=$tc
      pm=$mc
    done
  done
}

# The reader's families: this build, the I/O floor (best of two here, since these runs are
# short), and an earlier build when one is given, with its ratio to the floor.
reader_section() {
  local before=${1:-}
  printf '| family | n | KB | time (s) | peak (MiB) | I/O (s / MiB) | vs I/O | bytes/input byte |'
  [ -z "$before" ] || printf ' before (s / MiB) | before vs I/O |'
  printf '\n|---|---|---|---|---|---|---|---|%s\n' "${before:+---|---|}"
  local entry family n t mem tio mio tb mb kb bytes
  for entry in "depcommas 8 16" "schemacommas 8 16" "twodeps 125000 250000" \
    "onename 10000 20000" "twoname 5000 10000"; do
    read -r family rest <<<"$entry"
    for n in $rest; do
      "$bin/lossless_general" "$family" "$n" > "$work/in.txt"
      read -r t mem < <(best "$work/in.txt")
      read -r tio mio < <(best "$work/in.txt" "$bin/lossless_io_padlo")
      bytes=$(wc -c < "$work/in.txt")
      kb=$((bytes / 1024))
      awk -v f="$family" -v n="$n" -v kb="$kb" -v t="$t" -v m="$mem" -v tio="$tio" -v mio="$mio" \
        -v b="$bytes" 'BEGIN { printf "| %s | %d | %d | %.3f | %.1f | %.3f / %.1f | %.2f | %.1f |",
                 f, n, kb, t, m, tio, mio, (tio > 0 ? t / tio : 0), (m - mio) * 1048576 / b }'
      if [ -n "$before" ]; then
        read -r tb mb < <(best "$work/in.txt" "$before")
        awk -v tb="$tb" -v mb="$mb" -v tio="$tio" \
          'BEGIN { printf " %.3f / %.1f | %.2f |", tb, mb, (tio > 0 ? tb / tio : 0) }'
      fi
      printf '\n'
    done
  done
}

if [ "$only_lean" = 1 ]; then
  lean_section
  exit 0
fi
if [ "$only_cert" = 1 ]; then
  cert_section
  exit 0
fi
if [ "$only_lean" = 2 ]; then
  reader_section "${sizes[1]:-}"
  exit 0
fi

# lossless-explain past its limit, where it gives the verdict, its reason and the counts: time
# (s) / peak (MiB) / output (KiB) of the terminal text and the page; an earlier build's beside
# them when given (a refusal shows as its exit status). Each run is given 5 minutes.
wide_section() {
  local before=${1:-}
  printf '| input | KB | terminal | --html |%s\n|---|---|---|---|%s\n' \
    "${before:+ before: terminal | before: --html |}" "${before:+---|---|}"
  local entry family n kb prog mode t mem st cells
  for entry in "onename 5000" "onename 10000" "onename 20000" "twoname 2500" "twoname 5000" \
    "twoname 10000"; do
    read -r family n <<<"$entry"
    "$bin/lossless_general" "$family" "$n" > "$work/in.txt"
    kb=$(($(wc -c < "$work/in.txt") / 1024))
    cells=()
    for prog in "$bin/lossless-explain" ${before:+"$before"}; do
      for mode in terminal html; do
        rm -f "$work/out.txt" "$work/out.html"
        if [ "$mode" = terminal ]; then
          # The text is kept to be measured (lossless_meres drops standard output): this build's
          # only, since an earlier one may take minutes.
          [ "$prog" != "$bin/lossless-explain" ] || "$prog" "$work/in.txt" > "$work/out.txt"
          read -r t mem st < <("$bin/lossless_meres" timeout 300 "$prog" "$work/in.txt")
          out="$work/out.txt"
        else
          read -r t mem st < <("$bin/lossless_meres" timeout 300 "$prog" --html "$work/out.html" \
            "$work/in.txt")
          out="$work/out.html"
        fi
        if [ "$st" = 0 ] && [ -s "$out" ]; then
          cells+=("$(awk -v t="$t" -v m="$mem" -v b="$(wc -c < "$out")" \
            'BEGIN { printf "%.2f / %.0f / %.0f", t, m, b / 1024 }')")
        else
          cells+=("$(awk -v t="$t" -v m="$mem" -v s="$st" \
            'BEGIN { printf "%.2f / %.0f / %s", t, m, (s == 0 ? "-" : "(exit " s ")") }')")
        fi
      done
    done
    printf '| %s %s | %s |' "$family" "$n" "$kb"
    printf ' %s |' "${cells[@]}"
    printf '\n'
  done
}

if [ "$only_lean" = 3 ]; then
  wide_section "${sizes[1]:-}"
  exit 0
fi

if [ -z "$explain_only" ]; then
printf '| family | n | cells | time (s) | peak (MiB) | bytes/cell | no-deps time (s) | ratio | verdict |\n'
printf '|---|---|---|---|---|---|---|---|---|\n'
for family in chain star random lossy; do
  for n in "${sizes[@]}"; do
    "$bin/lossless_general" "$family" "$n" > "$work/in.txt"
    "$bin/lossless_general" "$family" "$n" nodeps > "$work/in0.txt"
    read -r t0 _ < <(best "$work/in0.txt")
    read -r t mem < <(best "$work/in.txt")
    c=$(cells "$work/in.txt")
    verdict=$(tail -n 1 "$work/out.txt" | tr -d '\r' | iconv -f latin1 -t utf-8)
    awk -v f="$family" -v n="$n" -v c="$c" -v t="$t" -v m="$mem" -v t0="$t0" -v v="$verdict" \
      'BEGIN { printf "| %s | %d | %d | %.3f | %.0f | %.1f | %.3f | %.1f | %s |\n",
               f, n, c, t, m, m * 1048576 / c, t0, (t0 > 0 ? t / t0 : 0), v }'
  done
done

printf '\nInputs built against the engine (the same columns; size is the input in KB):\n\n'
printf '| family | n | KB | time (s) | peak (MiB) | no-deps time (s) | no-deps peak (MiB) | ratio | verdict |\n'
printf '|---|---|---|---|---|---|---|---|---|\n'
for family in reversed widerhs duplhs collide repeat groups; do
  for n in 1000 2000 4000; do
    "$bin/lossless_general" "$family" "$n" > "$work/in.txt"
    "$bin/lossless_general" "$family" "$n" nodeps > "$work/in0.txt"
    read -r t0 m0 < <(best "$work/in0.txt")
    read -r t mem < <(best "$work/in.txt")
    kb=$(($(wc -c < "$work/in.txt") / 1024))
    verdict=$(tail -n 1 "$work/out.txt" | tr -d '\r' | iconv -f latin1 -t utf-8)
    awk -v f="$family" -v n="$n" -v kb="$kb" -v t="$t" -v m="$mem" -v t0="$t0" -v m0="$m0" \
      -v v="$verdict" 'BEGIN { printf "| %s | %d | %d | %.3f | %.0f | %.3f | %.0f | %.1f | %s |\n",
               f, n, kb, t, m, t0, m0, (t0 > 0 ? t / t0 : 0), v }'
  done
done

printf '\nCertificates: lossless, then lossless-explain --certificate and --check on the same input\n'
printf '(time in s, peak in MiB); the certificate size; the merges of the chase and the steps kept:\n\n'
printf '| input | lossless | --certificate | --check | size (MiB) | merges | steps |\n'
printf '|---|---|---|---|---|---|---|\n'
for entry in "chain 3000" "star 2000" "random 2000" "lossy 2000"; do
  read -r family n <<<"$entry"
  "$bin/lossless_general" "$family" "$n" > "$work/in.txt"
  read -r t mem < <(best "$work/in.txt")
  read -r tc mc _ < <("$bin/lossless_meres" "$bin/lossless-explain" --certificate "$work/c.jsonl" "$work/in.txt")
  read -r tk mk st < <("$bin/lossless_meres" "$bin/lossless-explain" --check "$work/c.jsonl" "$work/in.txt")
  [ "$st" = 0 ] || echo "check failed for $entry"
  size=$(awk -v b="$(wc -c < "$work/c.jsonl")" 'BEGIN { printf "%.1f", b / 1048576 }')
  read -r merges steps < <("$bin/lossless_tanusitvany_adatok" "$work/in.txt")
  head -n 1 "$work/c.jsonl" | grep -q "\"lossy\"" && steps="(lossy)"
  printf '| %s %s | %s / %.0f | %s / %.0f | %s / %.0f | %s | %s | %s |\n' "$family" "$n" "$t" "$mem" \
    "$tc" "$mc" "$tk" "$mk" "$size" "$merges" "$steps"
done

printf '\nCertificate families (bench/tanusitvany_csaladok.cpp): lossless, --certificate, --check:\n\n'
cert_section

printf '\nFamilies built against the older cost model and the reader (size: the input in KB):\n\n'
lean_section

printf '\nLarge inputs: one line of 50 MB (a schema of 5.6 million names), a million short lines:\n\n'
printf '| input | time (s) | peak (MiB) |\n|---|---|---|\n'
for entry in "longline 50" "lines 1000000"; do
  read -r family n <<<"$entry"
  "$bin/lossless_general" "$family" "$n" > "$work/in.txt"
  read -r t mem < <(best "$work/in.txt")
  printf '| %s %s | %s | %s |\n' "$family" "$n" "$t" "$mem"
done

printf '\nPlain reference chase (chain family), largest size finished within 60 s:\n\n'
printf '| n | plain chase (s) | lossless (s) | speedup |\n|---|---|---|---|\n'
plain_row=""
for n in 25 50 100 150 200 300 400; do
  "$bin/lossless_general" chain "$n" > "$work/in.txt"
  read -r tp _ st < <("$bin/lossless_meres" timeout 60 "$bin/lossless_plain" "$work/in.txt")
  [ "$st" = 0 ] || break
  read -r te _ _ < <("$bin/lossless_meres" "$bin/lossless" "$work/in.txt" "$work/out.txt")
  plain_row=$(awk -v n="$n" -v a="$tp" -v b="$te" \
    'BEGIN { printf "| %d | %.3f | %.3f | %.0fx |", n, a, b, (b > 0 ? a / b : 0) }')
done
echo "${plain_row:-| (none finished) | | | |}"
fi

printf '\nlossless-explain inside its limit (100 rows, 100 columns), inputs built against the\n'
printf "explanation's cost: time (s) / peak (MiB) / output (KiB) of the terminal text, the page and\n"
printf 'the certificate:\n\n'
printf '| input | KB | terminal | --html | --certificate |\n|---|---|---|---|---|\n'
for entry in "xchain 99" "xladder 99" "xdeps 500" "xdeps 2000" "xlong 99" "xparts 98" "xpreserve 99" \
  "xwork 15" "xwork 18" "xcert 20000"; do
  read -r family n <<<"$entry"
  "$bin/lossless_general" "$family" "$n" > "$work/in.txt"
  kb=$(($(wc -c < "$work/in.txt") / 1024))
  cells=()
  for mode in terminal html certificate; do
    case $mode in
      terminal) args=("$work/in.txt"); out="$work/out.txt" ;;
      html) args=(--html "$work/out.html" "$work/in.txt"); out="$work/out.html" ;;
      certificate) args=(--certificate "$work/out.cert" "$work/in.txt"); out="$work/out.cert" ;;
    esac
    # The terminal text is kept to be measured; lossless_meres drops standard output.
    if [ "$mode" = terminal ]; then
      "$bin/lossless-explain" "${args[@]}" > "$out"
    fi
    read -r t mem _ < <("$bin/lossless_meres" "$bin/lossless-explain" "${args[@]}")
    cells+=("$(awk -v t="$t" -v m="$mem" -v b="$(wc -c < "$out")" \
      'BEGIN { printf "%.2f / %.0f / %.0f", t, m, b / 1024 }')")
  done
  printf '| %s %s | %s | %s | %s | %s |\n' "$family" "$n" "$kb" "${cells[0]}" "${cells[1]}" "${cells[2]}"
done
