#!/usr/bin/env bash
# A timed input script runs in the binary: it waits, takes screenshots and quits by itself; a bad script is refused.
set -euo pipefail
orveil="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

cat > "$dir/run.txt" <<SCRIPT
# look at the main scene, then leave
wait 0.5
log looked at the star
screenshot $dir/first.png
wait 0.2
quit
SCRIPT
"$orveil" --headless --scene MainScene --data-dir "$dir" --script "$dir/run.txt" --run-for 30 > "$dir/out.txt" 2>&1 || {
    echo "orveil exited with $?"; cat "$dir/out.txt"; exit 1; }
[ -s "$dir/first.png" ] || { echo "the script's screenshot is missing"; cat "$dir/orveil.log"; exit 1; }
grep -q "script: looked at the star" "$dir/orveil.log" || { echo "the script's log line is missing"; exit 1; }
# It quit on its own after 0.7 s, long before --run-for.
grep -q "orveil stopped after 3[5-7] frames" "$dir/orveil.log" || { echo "did not quit when told"; grep stopped "$dir/orveil.log"; exit 1; }

printf 'click NoSuchButton\nquit\n' > "$dir/missing.txt"
if "$orveil" --headless --scene MainScene --data-dir "$dir" --script "$dir/missing.txt" --run-for 5 > "$dir/missing-out.txt" 2>&1; then
    echo "a failed step must make the run fail"; exit 1
fi
grep -q "no active button or toggle named 'NoSuchButton'" "$dir/missing-out.txt" || { cat "$dir/missing-out.txt"; exit 1; }

printf 'jump 3\n' > "$dir/bad.txt"
code=0
"$orveil" --headless --data-dir "$dir" --script "$dir/bad.txt" --run-for 1 > "$dir/bad-out.txt" 2>&1 || code=$?
[ "$code" -eq 2 ] || { echo "an unreadable script must exit with 2, not $code"; exit 1; }
grep -q "unknown step 'jump'" "$dir/bad-out.txt" || { cat "$dir/bad-out.txt"; exit 1; }
echo "script run ok"
