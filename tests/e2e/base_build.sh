#!/usr/bin/env bash
# A new player builds a base from the main scene: three rooms, one erased, the generator and a smelter placed beside
# each other; then starts a craft in the smelter's panel and goes home. The save holds exactly those cells and items,
# the gold paid for them, the materials the craft took and a craft that went on in the main scene; the second
# screenshot shows the rooms and machines where the first showed bare land. Then the local time server answers
# 2 h 30 min later: a start in the star base erases the generator's room and goes home, where the time away pays
# its bonus, and the finished craft's product is in the inventory.
set -euo pipefail
orveil="$1"
source_dir="$2"
dir=$(mktemp -d)
source "$source_dir/tests/e2e/timeserver.bash"
cleanup() {
    stop_time_server
    rm -rf "$dir"
}
trap cleanup EXIT
start_time_server "$dir"

# A first short run sets up a new player; then 10 of each smelter material go into the inventory.
printf 'wait 0.5\nquit\n' > "$dir/first.txt"
"$orveil" --headless --scene MainScene --fixed-dt 0.02 --seed 7 --data-dir "$dir" --settings "$dir/settings.json" \
    --script "$dir/first.txt" \
    --run-for 10 > "$dir/first-out.txt" 2>&1 || { echo "the first run failed"; cat "$dir/first-out.txt"; exit 1; }
grep -q '"gold": 50000' "$dir/database.json" || { echo "no new-player save"; cat "$dir/database.json"; exit 1; }
cat > "$dir/inventory.json" <<'JSON'
{
    "invenItemID": ["iron", "copper"],
    "invenArrayNumber": [0, 1],
    "invenItemNumber": [10, 10]
}
JSON

cat > "$dir/run.txt" <<SCRIPT
wait 1.5
scene StarBase
wait 1.5
screenshot $dir/before.png
click CreateToolButton
wait 0.1
click TileItem-Room
wait 0.1
tapworld 9.5 4.5
wait 0.1
tapworld 10.5 4.5
wait 0.1
tapworld 11.5 4.5
wait 0.1
click TileItem-Eraser
wait 0.1
tapworld 11.5 4.5
wait 0.1
click MapItem-Generator
wait 0.1
tapworld 9.5 4.5
wait 0.1
click ItemMenuOkButton
wait 0.4
click MapItem-Smelter
wait 0.1
tapworld 10.5 4.5
wait 0.1
click ItemMenuOkButton
wait 2.5
screenshot $dir/after.png
click MoveToolButton
wait 0.1
tapworld 10.5 4.5
wait 0.1
wait 1.2
click CreatePlaneButton
wait 0.6
click CreateStart
wait 0.2
click HomeButton
wait 20
quit
SCRIPT
"$orveil" --headless --scene MainScene --fixed-dt 0.02 --seed 7 --data-dir "$dir" --settings "$dir/settings.json" \
    --script "$dir/run.txt" \
    --run-for 60 > "$dir/out.txt" 2>&1 || { echo "orveil exited with $?"; cat "$dir/out.txt"; exit 1; }
if grep -E '\[(error|critical)\]|Fault' "$dir/out.txt"; then
    echo "the run logged a fault"; exit 1
fi

python3 - "$source_dir/tests/e2e" "$dir" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[1])
from pngpixels import pixels

d = sys.argv[2]
problems = []
base = json.load(open(f"{d}/mpadata.json"))
cells = [(t["pos"]["x"], t["pos"]["y"], t["tileBase"]) for t in base["tileBaseData"]]
roof, room = "Building Top (Tile)", "Room Rule Tile (Tile)"
if cells != [(9, 5, roof), (9, 4, room), (10, 5, roof), (10, 4, room)]:
    problems.append(f"built cells: {cells}")
items = base["mpaItemData"]
if len(items) != 2:
    problems.append(f"items: {items}")
else:
    generator, smelter = items
    if (generator["itemId"], generator["pos"]["x"], generator["pos"]["y"], generator["itemCompleteId"]) != (
            "map_generator", 9, 4, ""):
        problems.append(f"generator: {generator}")
    if (smelter["itemId"], smelter["pos"]["x"], smelter["pos"]["y"]) != ("map_smelter", 10, 4):
        problems.append(f"smelter: {smelter}")
    if not (smelter["isCreateCheck"] and smelter["isPowerChcek"] and smelter["itemIndex"] == 1):
        problems.append(f"the smelter's craft is not under way with power: {smelter}")
    if not (0 < smelter["time"] <= 600 - 15):
        problems.append(f"the craft did not go on in the main scene: time {smelter['time']}")
gold = json.load(open(f"{d}/database.json"))["gold"]
expected = 50000 - 3 * 1500 - 100 - 3000 - 2000
if gold != expected:
    problems.append(f"gold {gold}, expected {expected}")
inventory = json.load(open(f"{d}/inventory.json"))
held = dict(zip(inventory["invenItemID"], inventory["invenItemNumber"]))
if held.get("iron") != 9 or held.get("copper") != 9:
    problems.append(f"the craft should take one of each material: {held}")

# Screen x 640-784, y 288-432 are world x 9-11, y 4-6: the two rooms, their roofs and the machines.
before, after = pixels(f"{d}/before.png"), pixels(f"{d}/after.png")
rows_b, ch_b = before
rows_a, ch_a = after
changed = 0
for y in range(288, 432):
    for x in range(640, 784):
        a = rows_b[y][x * ch_b:x * ch_b + 3]
        b = rows_a[y][x * ch_a:x * ch_a + 3]
        if sum(abs(p - q) for p, q in zip(a, b)) > 60:
            changed += 1
if changed < 144 * 144 // 2:
    problems.append(f"only {changed} pixels changed over the new rooms")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print("base built:", cells, "gold", gold, "changed pixels", changed)
json.dump({"gold": gold}, open(f"{d}/built.json", "w"))
PY

# The time server now answers 2 h 30 min later. A start in the star base, once the start-up resume has run: the
# eraser on the generator's roof, the dialog's confirmation, home; the time away pays its bonus there.
echo 9000 > "$dir/offset.txt"
cat > "$dir/away.txt" <<SCRIPT
wait 3
click CreateToolButton
wait 0.1
click TileItem-Eraser
wait 0.1
tapworld 9.5 5.5
wait 0.6
click DeleteItemAttention
wait 0.6
click HomeButton
wait 12
quit
SCRIPT
"$orveil" --headless --scene StarBase --fixed-dt 0.02 --seed 7 --data-dir "$dir" --settings "$dir/settings.json" \
    --script "$dir/away.txt" --run-for 60 > "$dir/away-out.txt" 2>&1 || {
    echo "the run after the time away exited with $?"; cat "$dir/away-out.txt"; exit 1; }
if grep -E '\[(error|critical)\]|Fault' "$dir/away-out.txt"; then
    echo "the run after the time away logged a fault"; exit 1
fi
python3 - "$dir" <<'PY'
import json, sys
d = sys.argv[1]
problems = []
built = json.load(open(f"{d}/built.json"))["gold"]
db = json.load(open(f"{d}/database.json"))
if db["gold"] != built + 8400 - 500:
    problems.append(f"gold {db['gold']}, expected {built} + 8,400 - 500")
if db["dateTime"] != "2026-01-31T10:30:00Z":
    problems.append(f"dateTime {db['dateTime']}")
base = json.load(open(f"{d}/mpadata.json"))
cells = [(t["pos"]["x"], t["pos"]["y"]) for t in base["tileBaseData"]]
if cells != [(10, 5), (10, 4)]:
    problems.append(f"cells left: {cells}")
items = base["mpaItemData"]
if [(i["itemId"], i["isCreateCheck"]) for i in items] != [("map_smelter", False)]:
    problems.append(f"items left: {items}")
inventory = json.load(open(f"{d}/inventory.json"))
held = dict(zip(inventory["invenItemID"], inventory["invenItemNumber"]))
if held.get("steel_plate") != 1:
    problems.append(f"the smelter's product is not in the inventory: {held}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print("after the time away: gold", db["gold"], "cells", cells)
PY
