#!/usr/bin/env bash
# Time away, measured by a local HTTPS time server that the settings' caFile makes trusted: a new player's start
# and quit stamp "database.json" with the server's time; when the server then answers 2 h 30 min later, the next
# start finds an offline bonus of 8,400 gold and 2 minerals, finishes the craft that ran out while away, takes the
# time off a longer powered craft, leaves an unpowered one as it was, and its quit stamps the new time.
set -euo pipefail
orveil="$1"
dir=$(mktemp -d)
source "$(dirname "$0")/timeserver.bash"
cleanup() {
    stop_time_server
    rm -rf "$dir"
}
trap cleanup EXIT
start_time_server "$dir"

run() { # scene, seconds, label
    "$orveil" --headless --data-dir "$dir/data" --settings "$dir/settings.json" --scene "$1" --fixed-dt 0.02 \
        --seed 11 --run-for "$2" > "$dir/out.txt" 2>&1 || { echo "$3: orveil exited with $?"; cat "$dir/out.txt"; exit 1; }
}
mkdir -p "$dir/data"

# 1. A new player's start and quit stamp the server's time.
run MainScene 3 "first start"
python3 - "$dir/data" <<'PY'
import json, sys
db = json.load(open(f"{sys.argv[1]}/database.json"))
assert db["dateTime"] == "2026-01-31T08:00:00Z", db["dateTime"]
assert db["gold"] == 50000, db["gold"]
PY

# 2. The base as a session left it: three machines crafting, two of them powered.
python3 - "$dir/data" <<'PY'
import json, sys
d = sys.argv[1]
json.dump({
    "tileBaseData": [],
    "mpaItemData": [
        {"pos": {"x": 9, "y": 4, "z": 0}, "itemId": "map_generator", "itemName": "Generator", "time": 0,
         "itemCompleteId": "", "isCreateCheck": False, "isPowerChcek": True, "itemIndex": -1},
        {"pos": {"x": 10, "y": 4, "z": 0}, "itemId": "map_smelter", "itemName": "Smelter", "time": 400,
         "itemCompleteId": "steel_plate", "isCreateCheck": True, "isPowerChcek": True, "itemIndex": 1},
        {"pos": {"x": 11, "y": 4, "z": 0}, "itemId": "map_gem_cutter", "itemName": "GemCutter",
         "time": 9500, "itemCompleteId": "polished_gem", "isCreateCheck": True, "isPowerChcek": True, "itemIndex": 2},
        {"pos": {"x": 12, "y": 4, "z": 0}, "itemId": "map_refinery", "itemName": "Refinery", "time": 1500,
         "itemCompleteId": "titanium_alloy", "isCreateCheck": True, "isPowerChcek": False, "itemIndex": 3},
    ]}, open(f"{d}/mpadata.json", "w"), indent=4)
PY

# 3. The server now answers 2 h 30 min later.
echo 9000 > "$dir/offset.txt"
run MainScene 4 "second start"
log="$dir/data/orveil.log"
grep -q "Away for 9000 s since 2026-01-31T08:00:00Z: offline gold 8400, item budget 2" "$log" || {
    echo "no offline bonus of 8,400 gold and 2 items"; grep -i "offline\|away" "$log"; exit 1; }
grep -q "The craft at (10, 4) finished while away: one 'steel_plate'" "$log" || { echo "the Smelter was not paid"; exit 1; }
python3 - "$dir/data" <<'PY'
import json, sys
d = sys.argv[1]
db = json.load(open(f"{d}/database.json"))
assert db["dateTime"] == "2026-01-31T10:30:00Z", db["dateTime"]
# The main scene's build nodes hand over to the bonus view, which pays the offline gold.
assert db["gold"] == 50000 + 8400, db["gold"]
records = {r["itemName"]: r for r in json.load(open(f"{d}/mpadata.json"))["mpaItemData"]}
assert not records["Smelter"]["isCreateCheck"], records["Smelter"]
cutter = records["GemCutter"]
# 9,500 s less the 9,000 away, less the few seconds it counted before the quit.
assert cutter["isCreateCheck"] and 490 <= cutter["time"] <= 500, cutter
refinery = records["Refinery"]
assert refinery["isCreateCheck"] and refinery["time"] == 1500, refinery
inv = json.load(open(f"{d}/inventory.json"))
counts = dict(zip(inv["invenItemID"], inv["invenItemNumber"]))
assert counts.get("steel_plate") == 1, counts
PY
if grep -q "Fault" "$log"; then echo "a fault was logged:"; grep "Fault" "$log"; exit 1; fi
echo "base offline ok"
