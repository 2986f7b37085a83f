#!/usr/bin/env bash
# The binary starts headless in a fresh data folder, runs the boot scene for two seconds and quits cleanly.
set -euo pipefail
orveil="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$orveil" --headless --run-for 2 --data-dir "$dir" --seed 7 > "$dir/out.txt" 2>&1 || {
    echo "orveil exited with $?"; cat "$dir/out.txt"; exit 1; }

grep -q "Scene 'Boot' loaded (build index 0)" "$dir/orveil.log" || { echo "boot scene not in the log"; cat "$dir/orveil.log"; exit 1; }
grep -q "orveil stopped after 100 frames" "$dir/orveil.log" || { echo "unexpected frame count"; cat "$dir/orveil.log"; exit 1; }
if grep -q "\[error\]" "$dir/orveil.log"; then echo "errors were logged"; cat "$dir/orveil.log"; exit 1; fi

"$orveil" --help > "$dir/help.txt"
for option in --help --version --headless --paced --data-dir --scene --seed --fixed-dt --run-for --log; do
    grep -q -- "$option" "$dir/help.txt" || { echo "--help does not list $option"; exit 1; }
done

# An unknown start scene is refused with a clear log line.
if "$orveil" --headless --run-for 1 --data-dir "$dir" --scene NoSuchScene > "$dir/bad.txt" 2>&1; then
    echo "an unknown scene must fail"; exit 1
fi
grep -q "Scene 'NoSuchScene' couldn't be loaded" "$dir/bad.txt" || { cat "$dir/bad.txt"; exit 1; }
echo "headless run ok"
