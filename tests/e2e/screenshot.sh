#!/usr/bin/env bash
# A headless run writes a 1280x720 PNG at its end with --screenshot, and fails with exit code 1 when it cannot.
set -euo pipefail
orveil="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$orveil" --headless --run-for 0.5 --data-dir "$dir" --seed 7 --screenshot "$dir/shot.png" > "$dir/out.txt" 2>&1 || {
    echo "orveil exited with $?"; cat "$dir/out.txt"; exit 1; }
[ -s "$dir/shot.png" ] || { echo "no screenshot written"; cat "$dir/out.txt"; exit 1; }
# The PNG header: signature, then the IHDR chunk with width and height as big-endian 32-bit numbers.
header=$(od -An -tx1 -N24 "$dir/shot.png" | tr -d ' \n')
[ "${header:0:16}" = "89504e470d0a1a0a" ] || { echo "not a PNG: $header"; exit 1; }
[ "${header:32:16}" = "00000500000002d0" ] || { echo "not 1280x720: ${header:32:16}"; exit 1; }
grep -q "Screenshot written to" "$dir/orveil.log" || { echo "screenshot not in the log"; cat "$dir/orveil.log"; exit 1; }

code=0
"$orveil" --headless --run-for 0.1 --data-dir "$dir" --screenshot "$dir/no/such/folder/shot.png" > "$dir/bad.txt" 2>&1 || code=$?
[ "$code" -eq 1 ] || { echo "a screenshot that cannot be written must exit with 1, not $code"; exit 1; }
grep -q "could not be taken" "$dir/bad.txt" || { cat "$dir/bad.txt"; exit 1; }
echo "screenshot ok"
