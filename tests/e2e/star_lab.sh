#!/usr/bin/env bash
# A rich player in the star lab: one defence upgrade, the bank bought and a stack moved into it. The quit save holds
# the new level, the star's 10 more HP, the gold paid for both, four freshly drawn materials, the old materials still
# in the inventory and the stack in the bank's slot 0. A restart drags the stack back: the bank file is empty again,
# the level and the bank are kept.
set -euo pipefail
orveil="$1"
source_dir="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '{"timeUrl": "", "timeUrlReload": ""}\n' > "$dir/settings.json"

run() {
    local name="$1" seconds="$2"
    "$orveil" --headless --scene MainScene --fixed-dt 0.02 --seed 11 --data-dir "$dir" \
        --settings "$dir/settings.json" --script "$dir/$name.txt" --run-for "$seconds" > "$dir/$name-out.txt" 2>&1 || {
        echo "the $name run exited with $?"; cat "$dir/$name-out.txt"; exit 1; }
    if grep -E '\[(error|critical)\]|Fault in' "$dir/$name-out.txt"; then
        echo "the $name run logged a fault"; exit 1
    fi
}

# A new player's save, then 500,000 gold, four known materials and five of every catalogue item, slot 0 holding a
# crafted product that no meteor gives.
printf 'wait 0.5\nquit\n' > "$dir/first.txt"
run first 10
python3 - "$source_dir" "$dir" <<'PY'
import json, sys
source, d = sys.argv[1:]
db = json.load(open(f"{d}/database.json"))
db["gold"] = 500000
db["dUpgradeItems"] = ["iron", "copper", "ruby", "plasma_cell"]
json.dump(db, open(f"{d}/database.json", "w"), indent=4)
json.dump({"starHP": db["starHP"]}, open(f"{d}/start.json", "w"))
items = [i["itemID"] for i in json.load(open(f"{source}/data/tables/items.json"))["items"]]
items.remove("steel_plate")
items.insert(0, "steel_plate")
json.dump({"invenItemID": items, "invenArrayNumber": list(range(len(items))), "invenItemNumber": [5] * len(items)},
          open(f"{d}/inventory.json", "w"), indent=4)
PY

# World taps wait a second after a scene load; the upgrade button arms 0.3 s after the menu opens; every window's
# tween ends before the next press.
cat > "$dir/lab.txt" <<'SCRIPT'
wait 1.5
scene StarLab
wait 2
tapobject UpgradeMachine
wait 1.5
click DefenceUpgradeButton
wait 0.3
click TowerMenuCloseButton
wait 1
tapobject Bank
wait 1
click BankBuyButton
wait 1
tapobject Bank
wait 1.2
dragobject Slot0 BankSlot0 0.5
wait 0.5
click BankCloseButton
wait 1.5
quit
SCRIPT
run lab 60

python3 - "$source_dir" "$dir" <<'PY'
import json, sys
source, d = sys.argv[1:]
problems = []
kinds = {i["itemID"]: i["itemtype"] for i in json.load(open(f"{source}/data/tables/items.json"))["items"]}
start = json.load(open(f"{d}/start.json"))
db = json.load(open(f"{d}/database.json"))
if db["defenceCount"] != 11:
    problems.append(f"defenceCount {db['defenceCount']}")
if abs(db["starHP"] - (start["starHP"] + 10)) > 1e-3:
    problems.append(f"starHP {db['starHP']}, expected {start['starHP']} + 10")
if db["gold"] != 500000 - 11500 - 50000:
    problems.append(f"gold {db['gold']}, expected 438,500")
if db["bankState"] != 200:
    problems.append(f"bankState {db['bankState']}")
materials = db["dUpgradeItems"]
if len(materials) != 4 or len(set(materials)) != 4 or materials == ["iron", "copper", "ruby", "plasma_cell"]:
    problems.append(f"materials not freshly drawn: {materials}")
if any(kinds.get(m) in (None, "Upgrade") for m in materials):
    problems.append(f"materials not known non-upgrade items: {materials}")
inventory = json.load(open(f"{d}/inventory.json"))
held = dict(zip(inventory["invenItemID"], inventory["invenItemNumber"]))
for old in ["iron", "copper", "ruby", "plasma_cell"]:
    if held.get(old) != 5:
        problems.append(f"old material {old} not kept: {held.get(old)}")
if "steel_plate" in held:
    problems.append("the moved stack is still in the inventory")
bank = json.load(open(f"{d}/bank.json"))
if (bank["invenItemID"], bank["invenArrayNumber"], bank["invenItemNumber"]) != (["steel_plate"], [0], [5]):
    problems.append(f"bank.json: {bank}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print("lab run: level", db["defenceCount"], "gold", db["gold"], "materials", materials)
PY

cat > "$dir/back.txt" <<'SCRIPT'
wait 1.5
scene StarLab
wait 2
tapobject Bank
wait 1.2
dragobject BankSlot0 Slot0 0.5
wait 0.5
click BankCloseButton
wait 1.5
quit
SCRIPT
run back 60

python3 - "$dir" <<'PY'
import json, sys
d = sys.argv[1]
problems = []
db = json.load(open(f"{d}/database.json"))
if db["defenceCount"] != 11 or db["bankState"] != 200:
    problems.append(f"level {db['defenceCount']}, bankState {db['bankState']}")
bank = json.load(open(f"{d}/bank.json"))
if bank["invenItemID"] or bank["invenArrayNumber"] or bank["invenItemNumber"]:
    problems.append(f"bank.json not empty: {bank}")
inventory = json.load(open(f"{d}/inventory.json"))
slots = dict(zip(inventory["invenArrayNumber"], zip(inventory["invenItemID"], inventory["invenItemNumber"])))
if slots.get(0) != ("steel_plate", 5):
    problems.append(f"slot 0 holds {slots.get(0)}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print("restart: the stack is back in slot 0")
PY
