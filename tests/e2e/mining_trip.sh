#!/usr/bin/env bash
# Mining, run by the real binary: a player with 500,000 gold and five of every item buys a type-A mining ship in the
# mineral space and stays 300 s; the quit save holds the ship's record, the gold paid for it and only meteor-A
# minerals more, as many as the trip period gives. From that save, a new run raises the ship's engine and detector
# one level each in the upgrade window (gold and six materials taken, nothing else), and a press on the home button
# starts background mining: after 170 s nothing has come, after 190 s exactly one meteor-A mineral.
set -euo pipefail
orveil="$1"
source_dir="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '{"timeUrl": "", "timeUrlReload": ""}\n' > "$dir/offline.json"

run() { # run NAME DATA-DIR SCRIPT RUN-FOR
    "$orveil" --headless --scene MainScene --fixed-dt 0.02 --seed 11 --data-dir "$2" --settings "$dir/offline.json" \
        --script "$3" --run-for "$4" > "$dir/$1-out.txt" 2>&1 || {
        echo "the $1 run exited with $?"; cat "$dir/$1-out.txt"; exit 1; }
    if grep -E "Fault in" "$2/orveil.log" "$dir/$1-out.txt"; then
        echo "the $1 run logged a fault"; exit 1
    fi
}

# A first short run sets up a new player; then the save gets the gold and the inventory five of every item, with
# slot 0 holding a crafted product no meteor gives.
printf 'wait 0.5\nquit\n' > "$dir/first.txt"
run first "$dir" "$dir/first.txt" 10
python3 - "$dir" "$source_dir/data/tables/items.json" <<'PY'
import json, sys
d, items = sys.argv[1], sys.argv[2]
db = json.load(open(f"{d}/database.json"))
db["gold"] = 500000
json.dump(db, open(f"{d}/database.json", "w"), indent=4)
ids = [i["itemID"] for i in json.load(open(items))["items"]]
ids.remove("steel_plate")
ids.insert(0, "steel_plate")
json.dump({"invenItemID": ids, "invenArrayNumber": list(range(len(ids))), "invenItemNumber": [5] * len(ids)},
          open(f"{d}/inventory.json", "w"), indent=4)
PY
cp "$dir/inventory.json" "$dir/inventory-before.json"

# World taps are dead for 1 s after the load, and the mother ship until its rebuild has waited 0.5 s twice.
cat > "$dir/buy.txt" <<SCRIPT
wait 1
scene MineralSpace
waitfor MotherShip 5
wait 1.6
tapobject MotherShip
waitfor ShipBuyButton0 2
wait 0.8
click ShipBuyButton0
wait 300
quit
SCRIPT
run buy "$dir" "$dir/buy.txt" 330

python3 - "$dir" "$source_dir" <<'PY'
import json, math, re, sys
d, src = sys.argv[1], sys.argv[2]
problems = []
ship = json.load(open(f"{src}/data/tables/miningItems.json"))["miningItems"][0]
minerals = json.load(open(f"{src}/data/tables/meteorMinerals.json"))
db = json.load(open(f"{d}/database.json"))
records = db["miningData"]
want = {"itemID": ship["itemID"], "shipNo": 0, "itemName": "miningA", "itemSpeed": ship["itemSpeed"],
        "miningSpeed": ship["miningSpeed"], "speedCount": 0, "speedUpgrade": 0, "miningCount": 0,
        "miningSpeedUpgrade": 0}
if len(records) != 1 or any(records[0].get(k) != v for k, v in want.items()):
    problems.append(f"miningData: {records}")
if db["gold"] != 500000 - ship["itemGold"]:
    problems.append(f"gold {db['gold']}, expected {500000 - ship['itemGold']}")

def held(path):
    inv = json.load(open(path))
    counts = {}
    for item, n in zip(inv["invenItemID"], inv["invenItemNumber"]):
        counts[item] = counts.get(item, 0) + n
    return counts
before, after = held(f"{d}/inventory-before.json"), held(f"{d}/inventory.json")
grown = {k: after.get(k, 0) - before.get(k, 0) for k in set(before) | set(after)}
others = {k: v for k, v in grown.items() if v != 0 and k not in minerals["itmeTypeA"]}
if others:
    problems.append(f"items other than meteor A's changed: {others}")
mined = sum(v for k, v in grown.items() if k in minerals["itmeTypeA"])
if any(v < 0 for v in grown.values()):
    problems.append(f"items were lost: {grown}")

# docs/data.md: the first delivery of a bought ship and the period after it.
doc = open(f"{src}/docs/data.md").read()
first = float(re.search(r"first\s+delivery\s+about\s+([0-9.]+)\s+s\s+after\s+the\s+purchase", doc).group(1))
period = float(re.search(r"type-A\s+trip\s+period:\s+([0-9.]+)\s+s", doc).group(1))
stay = 300.0
possible = {1 + math.floor((stay - f) / p) for f in (first * 0.95, first * 1.05) for p in (period * 0.95, period * 1.05)}
if mined not in possible:
    problems.append(f"{mined} meteor-A minerals mined in {stay} s; the balance table gives {sorted(possible)}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print("bought one type-A ship; minerals mined in 300 s:", mined)
PY

# Upgrades from that save, in a new run: the rebuilt ship's card, one engine level and one detector level.
mkdir -p "$dir/up"
cp "$dir/database.json" "$dir/inventory.json" "$dir/up/"
cat > "$dir/up.txt" <<SCRIPT
wait 1
scene MineralSpace
waitfor MotherShip 5
wait 1.6
tapobject MotherShip
waitfor MotherShipTab1 2
wait 0.8
click MotherShipTab1
waitfor MiningUpgradeCard0 2
wait 0.3
click MiningUpgradeCard0
waitfor EngineUpgradeButton 2
wait 0.8
click EngineUpgradeButton
wait 0.8
click DetectorUpgradeButton
wait 0.8
click UpgradeCloseButton
wait 0.8
quit
SCRIPT
run up "$dir/up" "$dir/up.txt" 40
python3 - "$dir" "$source_dir" <<'PY'
import json, sys
d, src = sys.argv[1], sys.argv[2]
up = json.load(open(f"{src}/data/tables/miningUpgrade.json"))
before, after = json.load(open(f"{d}/database.json")), json.load(open(f"{d}/up/database.json"))
problems = []
ship = after["miningData"][0] if len(after["miningData"]) == 1 else None
if ship is None:
    problems.append(f"miningData: {after['miningData']}")
else:
    levels = {k: ship[k] for k in ("speedCount", "miningCount")}
    bars = {k: round(ship[k], 4) for k in ("speedUpgrade", "miningSpeedUpgrade")}
    if levels != {"speedCount": 1, "miningCount": 1} or bars != {"speedUpgrade": 0.1, "miningSpeedUpgrade": 0.1}:
        problems.append(f"levels {levels}, bars {bars}")
if before["gold"] - after["gold"] != 10000:
    problems.append(f"gold went from {before['gold']} to {after['gold']}, expected 10,000 less")
def held(path):
    inv = json.load(open(path))
    counts = {}
    for item, n in zip(inv["invenItemID"], inv["invenItemNumber"]):
        counts[item] = counts.get(item, 0) + n
    return counts
was, now = held(f"{d}/inventory.json"), held(f"{d}/up/inventory.json")
changed = {k: now.get(k, 0) - was.get(k, 0) for k in set(was) | set(now) if now.get(k, 0) != was.get(k, 0)}
want = {k: -1 for k in up["engineItem"] + up["detectorItem"]}
if changed != want:
    problems.append(f"inventory changes {changed}, expected {want}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print("upgrades: levels 1, bars 0.1, gold -10,000, six units taken")
PY

# Background mining from that save: one type-A ship brings one meteor-A mineral every 180 s once the player has
# left the mineral space with the home button.
for stay in 170 190; do
    mkdir -p "$dir/away$stay"
    cp "$dir/database.json" "$dir/inventory.json" "$dir/away$stay/"
    cat > "$dir/away$stay.txt" <<SCRIPT
wait 1
scene MineralSpace
waitfor HomeButton 5
wait 1.6
click HomeButton
wait $stay
quit
SCRIPT
    run "away$stay" "$dir/away$stay" "$dir/away$stay.txt" $((stay + 30))
done
python3 - "$dir" "$source_dir" <<'PY'
import json, sys
d, src = sys.argv[1], sys.argv[2]
minerals = json.load(open(f"{src}/data/tables/meteorMinerals.json"))["itmeTypeA"]
def held(path):
    inv = json.load(open(path))
    counts = {}
    for item, n in zip(inv["invenItemID"], inv["invenItemNumber"]):
        counts[item] = counts.get(item, 0) + n
    return counts
start = held(f"{d}/inventory.json")
problems = []
for stay, want in ((170, 0), (190, 1)):
    now = held(f"{d}/away{stay}/inventory.json")
    grown = {k: now.get(k, 0) - start.get(k, 0) for k in set(now) | set(start)}
    changed = {k: v for k, v in grown.items() if v}
    if sum(changed.values()) != want or any(k not in minerals or v < 0 for k, v in changed.items()):
        problems.append(f"after {stay} s away: {changed}, expected {want} meteor-A mineral(s)")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print("background mining: none after 170 s, one meteor-A mineral after 190 s")
PY
