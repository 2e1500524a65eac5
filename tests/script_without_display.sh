#!/bin/sh
# "tekra1 --script" on a 10,000-line script with no display: run by ctest
# with DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset. Every line must
# be accepted, nothing said on standard error, and each of the 1,250
# listings must hold the two points made before it.
set -eu
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
i=0
while [ $i -lt 1250 ]; do
  printf '%s\n' "bod udanim-souradnic A 1 2 3" "bod udanim-souradnic B 4 -1 5" \
    "smaz-posledni-akci" "bod udanim-souradnic B 2 2 2 zobrazit-tucne" "zvetsit" "zmensit" \
    "vypis" "smaz-vse"
  i=$((i + 1))
done >"$folder/script.txt"
[ "$(wc -l <"$folder/script.txt")" -eq 10000 ]
"$program" --script "$folder/script.txt" >"$folder/out" 2>"$folder/err"
if [ -s "$folder/err" ]; then
  head -n 5 "$folder/err" >&2
  exit 1
fi
[ "$(grep -c '^bod: A: (1.0000, 2.0000, 3.0000)$' "$folder/out")" -eq 1250 ]
[ "$(grep -c '^bod: B: (2.0000, 2.0000, 2.0000); tučně$' "$folder/out")" -eq 1250 ]
[ "$(wc -l <"$folder/out")" -eq 2500 ]
