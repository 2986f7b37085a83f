#!/usr/bin/env bash
# A steady headless MainScene frame allocates nothing, counted from outside the game: a library preloaded into the
# binary counts every heap allocation of its main thread, and a run twice as long must allocate exactly as much.
# In a sanitizer build the library counts through the sanitizer's allocation hook, so it is preloaded after the
# sanitizer's runtime; in a plain build it counts malloc and its kin itself.
set -euo pipefail
orveil="$1"
shim="$(dirname "$orveil")/liborveil_alloc_count.so"
[ -f "$shim" ] || { echo "the counting library $shim is not built"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '{"timeUrl": "", "timeUrlReload": ""}\n' > "$dir/offline.json"

preload="$shim"
asan=$(ldd "$orveil" | awk '/libasan/ && !found { print $3; found = 1 }') # reads to the end: no SIGPIPE for ldd
if [ -n "$asan" ]; then
    preload="$asan:$shim"
fi

count() { # seconds of play -> prints the main thread's allocations
    local run="$dir/run$1"
    mkdir -p "$run"
    ORVEIL_ALLOC_COUNT_FILE="$run/count" LD_PRELOAD="$preload" "$orveil" --headless --scene MainScene --seed 7 \
        --data-dir "$run" --settings "$dir/offline.json" --run-for "$1" > "$run/out.txt" 2>&1 || {
        echo "orveil --run-for $1 exited with $?" >&2; cat "$run/out.txt" >&2; exit 1; }
    grep -q "Scene 'MainScene' loaded" "$run/orveil.log" || { echo "MainScene not in the log" >&2; cat "$run/orveil.log" >&2; exit 1; }
    [ -s "$run/count" ] || { echo "the counting library wrote nothing" >&2; exit 1; }
    local main other
    read -r _ main _ other < "$run/count"
    echo "--run-for $1: $main allocations on the main thread, $other on others" >&2
    echo "$main"
}

short=$(count 8)
long=$(count 16)
# The start-up builds the scene, its HUD and windows: thousands of allocations, so the counter is seen to count.
[ "$short" -gt 1000 ] || { echo "only $short allocations counted: the counter does not see the game's"; exit 1; }
if [ "$short" -ne "$long" ]; then
    echo "400 more frames of MainScene made $((long - short)) more allocations: a steady frame allocates"
    exit 1
fi
echo "steady frames allocate nothing ($short allocations in both runs)"
