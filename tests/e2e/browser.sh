#!/usr/bin/env bash
# The explanation page in a real browser (Debian's headless Chromium): the page opened at
# #step-N shows the tableau after step N with that step's cells highlighted, a schema named like
# a script tag shows as text and runs nothing, and a screenshot of the worked example is not blank;
# names with bidi and format characters come escaped, each in its own <bdi>; a chase of
# thousands of steps makes a page of at most 2 MB whose viewer still shows any step.
#
#   browser.sh EXPLAIN CASES_FOLDER WORK CASE
set -uo pipefail
explain=$1
cases=$2
work=$3
case_name=$4
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

fail() {
  echo "FAIL: $*"
  exit 1
}

browser=$(command -v chromium || command -v chromium-browser) || fail "chromium is not installed"
flags=(--headless --no-sandbox --disable-gpu --disable-quic --no-first-run
  --disable-background-networking --disable-component-update --disable-sync)
profiles=0

# A profile folder of its own for every start: a browser still closing holds its folder's lock,
# and a second start on that folder would hand the page to it instead.
browse() {
  profiles=$((profiles + 1))
  timeout 60 "$browser" "${flags[@]}" --user-data-dir="$work/profile-$profiles" "$@"
}

dom() {  # dom URL: the page's DOM after its script ran
  # A loaded machine can make a start of the browser fail or time out: tried up to three times.
  local out
  for _ in 1 2 3; do
    out=$(browse --dump-dom "$1" 2>/dev/null)
    if [[ "$out" == *"</html>"* ]]; then
      printf '%s' "$out"
      return
    fi
  done
}

# Checks match on the text in the shell: `printf | grep -q` under pipefail fails at random when
# grep stops reading before printf has written everything.

# The viewer's table body, one row a line.
viewer_rows() {
  sed -n 's/.*<table class="tablazat" id="nezo-tabla">.*<tbody>\(.*\)<\/tbody><\/table>.*/\1/p' |
    sed 's/<\/tr>/&\n/g' | sed '/^$/d'
}

case "$case_name" in
  steps)
    "$explain" --lang en --html page.html "$cases/kidolgozott_pelda.in" >/dev/null || fail "no page"
    # Step 1: row 3's C took b1,3 from row 1; step 2: b1,3 gave way to a3 in rows 1 and 3.
    want0='<tr><th>1</th><td class="a">a<sub>1</sub></td><td class="a">a<sub>2</sub></td><td>b<sub>1,3</sub></td></tr>
<tr><th>2</th><td>b<sub>2,1</sub></td><td class="a">a<sub>2</sub></td><td class="a">a<sub>3</sub></td></tr>
<tr><th>3</th><td class="a">a<sub>1</sub></td><td>b<sub>3,2</sub></td><td>b<sub>3,3</sub></td></tr>'
    want1='<tr><th>1</th><td class="a">a<sub>1</sub></td><td class="a">a<sub>2</sub></td><td>b<sub>1,3</sub></td></tr>
<tr><th>2</th><td>b<sub>2,1</sub></td><td class="a">a<sub>2</sub></td><td class="a">a<sub>3</sub></td></tr>
<tr><th>3</th><td class="a">a<sub>1</sub></td><td>b<sub>3,2</sub></td><td class="valtozott">b<sub>1,3</sub></td></tr>'
    want2='<tr><th>1</th><td class="a">a<sub>1</sub></td><td class="a">a<sub>2</sub></td><td class="a valtozott">a<sub>3</sub></td></tr>
<tr><th>2</th><td>b<sub>2,1</sub></td><td class="a">a<sub>2</sub></td><td class="a">a<sub>3</sub></td></tr>
<tr><th>3</th><td class="a">a<sub>1</sub></td><td>b<sub>3,2</sub></td><td class="a valtozott">a<sub>3</sub></td></tr>'
    for n in 0 1 2; do
      page=$(dom "file://$work/page.html#step-$n")
      [ -n "$page" ] || fail "no DOM for step $n"
      got=$(printf '%s' "$page" | viewer_rows)
      want_var="want$n"
      [ "$got" = "${!want_var}" ] || fail "step $n shows
$got
expected
${!want_var}"
      [[ "$page" == *"<li id=\"step-$n\" class=\"aktiv\">"* ]] ||
        fail "step $n is not the active one in the list"
      [[ "$page" == *"<span id=\"hol\">Step $n of 2</span>"* ]] || fail "step $n counter"
    done
    # A step past the last opens at the last.
    page=$(dom "file://$work/page.html#step-9")
    [[ "$page" == *'<span id="hol">Step 2 of 2</span>'* ]] ||
      fail "#step-9 does not open at the last step: $(printf '%s' "$page" | grep -o '<span id="hol">[^<]*</span>')"
    ;;
  escaped_name)
    printf '<script>alert(1)</script>,A\nA,B\n<img src=x onerror=alert(2)>->B\n' >in.txt
    "$explain" --html page.html in.txt >/dev/null || fail "no page"
    page=$(dom "file://$work/page.html#step-1")
    [ -n "$page" ] || fail "no DOM"
    scripts=$(printf '%s' "$page" | grep -o '<script' | wc -l)
    [ "$scripts" = 2 ] || fail "$scripts script elements, expected the page's own 2"
    [[ "$page" == *'<img'* ]] && fail "an injected element"
    [[ "$page" == *'&lt;script&gt;alert(1)&lt;/script&gt;'* ]] || fail "the name is not shown"
    ;;
  screenshot)
    "$explain" --html page.html "$cases/kidolgozott_pelda.in" >/dev/null || fail "no page"
    printf '<!DOCTYPE html><html><body></body></html>' >blank.html
    for p in page blank; do
      browse --window-size=1000,900 --hide-scrollbars --screenshot="$work/$p.png" \
        "file://$work/$p.html#step-1" >/dev/null 2>&1
      [ -s "$p.png" ] || fail "no screenshot of $p.html"
    done
    page_size=$(wc -c <page.png)
    blank_size=$(wc -c <blank.png)
    # A blank page compresses to almost nothing; text and tables do not.
    [ "$page_size" -gt $((blank_size * 5)) ] || fail "the screenshot looks blank ($page_size bytes)"
    ;;
  bidi_names)
    "$explain" --lang en --html page.html "$cases/../explain/bidi.in" >/dev/null || fail "no page"
    raw=$(<page.html)
    # U+202E, U+2066, U+2069, U+200E, U+2028, U+FEFF: none reaches the page as itself.
    for c in $'\u202e' $'\u2066' $'\u2069' $'\u200e' $'\u2028' $'\ufeff'; do
      [[ "$raw" == *"$c"* ]] && fail "a raw format character in the page"
    done
    [[ "$raw" == *'<span class="kod"><bdi>\uFEFFA</bdi>,<bdi>B\u202EC</bdi></span>'* ]] ||
      fail "a schema's names are not each in a <bdi>"
    [[ "$raw" == *'<bdi>שם\u2066D\u2069</bdi>'* ]] || fail "a right-to-left name is not isolated"
    page=$(dom "file://$work/page.html#step-1")
    [ -n "$page" ] || fail "no DOM"
    [[ "$page" == *'<th><bdi>B\u202EC</bdi></th>'* ]] || fail "the viewer's header lacks the <bdi>"
    ;;
  long_chase)
    # A chain of 99 schemas with its dependencies in reverse: 4,851 steps over 99 passes.
    awk 'BEGIN { for (i = 1; i <= 99; i++) print "A" i ",A" i + 1
                 for (i = 99; i >= 1; i--) print "A" i "->A" i + 1 }' >in.txt
    "$explain" --lang en --html page.html in.txt >/dev/null || fail "no page"
    size=$(wc -c <page.html)
    [ "$size" -le 2097152 ] || fail "the page has $size bytes"
    raw=$(<page.html)
    [[ "$raw" == *'id="step-3000"'* ]] && fail "step 3000 is listed, though the list is elided"
    [[ "$raw" == *'id="step-4851"'* ]] || fail "the last step is not listed"
    for n in 3000 4851; do
      page=$(dom "file://$work/page.html#step-$n")
      [ -n "$page" ] || fail "no DOM for step $n"
      [[ "$page" == *"<span id=\"hol\">Step $n of 4851</span>"* ]] || fail "step $n counter"
      desc=$(printf '%s' "$page" | sed -n 's/.*<p id="nezo-leiras">\([^\n]*\)<\/p>.*/\1/p' | head -n 1)
      [[ "$desc" == "Pass "*"gives way to"* ]] || fail "step $n described as [$desc]"
      rows=$(printf '%s' "$page" | viewer_rows | wc -l)
      [ "$rows" = 99 ] || fail "step $n shows $rows rows"
    done
    ;;
  *)
    fail "unknown case $case_name"
    ;;
esac
echo ok
