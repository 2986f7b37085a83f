#!/usr/bin/env bash
# A scripted headless run gives the same saves, log and screenshot on an idle machine and, three times over, with
# every core of the machine busy: headless frames wait for the file reads and web requests in flight, so only the
# inputs, the seed and the script decide what happens.
set -euo pipefail
orveil="$1"
dir=$(mktemp -d)
busy=()
stop_busy() {
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null || true; done
    busy=()
}
trap 'stop_busy; rm -rf "$dir"' EXIT
start_busy() {
    for _ in $(seq "$(nproc)"); do
        (while :; do :; done) &
        busy+=($!)
    done
}

# Time hosts that refuse at once: the quit save asks both, in flight while the frames would otherwise run on.
printf '{"timeUrl": "https://127.0.0.1:9/", "timeUrlReload": "https://127.0.0.1:9/"}\n' > "$dir/settings.json"

# The start: a new player's save files, then an inventory with two iron stacks and a ruby.
mkdir "$dir/start"
printf 'wait 0.5\nquit\n' > "$dir/first.txt"
"$orveil" --headless --scene MainScene --data-dir "$dir/start" --settings "$dir/settings.json" \
    --script "$dir/first.txt" --run-for 10 > "$dir/first-out.txt" 2>&1 || {
    echo "the first run failed"; cat "$dir/first-out.txt"; exit 1; }
cat > "$dir/start/inventory.json" <<'JSON'
{
    "invenItemID": ["iron", "iron", "ruby"],
    "invenArrayNumber": [0, 2, 6],
    "invenItemNumber": [10, 4, 2]
}
JSON
rm -f "$dir/start/orveil.log"

# The bag button once the start-up load is over, two drags that merge and move stacks, a tap on a stack and three
# sales from its pop-up, saves on the way, and the screen as it is left.
cat > "$dir/run.txt" <<SCRIPT
wait 1
tap 1203 643
wait 0.6
drag 893 290 725 290 0.4
wait 0.3
drag 810 373 810 290 0.4
wait 0.3
tap 725 290
wait 0.6
tap 627 397
wait 0.1
tap 627 397
wait 0.1
tap 547 549
wait 0.8
logpos Main Camera
screenshot $dir/run/sold.png
quit
SCRIPT

# One run in a fresh copy of the start, always at the same path, so that the log names the same folder.
run() { # label
    rm -rf "$dir/run"
    cp -r "$dir/start" "$dir/run"
    "$orveil" --headless --scene MainScene --seed 11 --data-dir "$dir/run" --settings "$dir/settings.json" \
        --script "$dir/run.txt" --save-every 1.3 --run-for 30 > "$dir/out-$1.txt" 2>&1 || {
        echo "$1: orveil exited with $?"; cat "$dir/out-$1.txt"; exit 1; }
    mkdir "$dir/$1"
    cp "$dir/run/database.json" "$dir/run/inventory.json" "$dir/run/sold.png" "$dir/$1/"
    # The log without its time stamps and without the lines that report real time.
    sed -E 's/^\[[^]]*\] //' "$dir/run/orveil.log" | grep -v -E 'after [0-9.]+ ?m?s|took [0-9.]+' > "$dir/$1/log.txt"
}

run idle
python3 - "$dir/idle" <<'PY'
import json, sys
d = sys.argv[1]
inv = json.load(open(f"{d}/inventory.json"))
got = sorted(zip(inv["invenArrayNumber"], inv["invenItemID"], inv["invenItemNumber"]))
assert got == [(0, "iron", 11), (1, "ruby", 2)], got
assert json.load(open(f"{d}/database.json"))["gold"] == 50060
log = open(f"{d}/log.txt").read()
assert "Script position Main Camera: 9.000 5.000 -10.000" in log, "no camera position in the log"
assert "orveil stopped after" in log
PY

start_busy
for round in 1 2 3; do
    run "busy$round"
    for file in database.json inventory.json sold.png log.txt; do
        if ! cmp -s "$dir/idle/$file" "$dir/busy$round/$file"; then
            echo "busy run $round: $file differs from the idle run"
            diff "$dir/idle/$file" "$dir/busy$round/$file" | head -40 || true
            exit 1
        fi
    done
done
stop_busy
echo "busy machine ok"
