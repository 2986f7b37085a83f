#!/usr/bin/env bash
# A new player quits and starts again: the save written at quit is loaded at the next start and written back with
# the same meaning; with no web time host, and with unreachable ones, the game still saves and runs.
set -euo pipefail
orveil="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '{"timeUrl": "", "timeUrlReload": ""}\n' > "$dir/offline.json"
printf '{"timeUrl": "https://127.0.0.1:9/", "timeUrlReload": "https://127.0.0.1:9/"}\n' > "$dir/unreachable.json"

run() { # settings file, then a label for failures
    "$orveil" --headless --data-dir "$dir" --settings "$1" --run-for 2 > "$dir/out.txt" 2>&1 || {
        echo "$2: orveil exited with $?"; cat "$dir/out.txt"; exit 1; }
}

# 1. The first start sets up a new player; the quit notice saves it.
run "$dir/offline.json" "first start"
python3 - "$dir" <<'PY'
import json, sys
d = sys.argv[1]
db = json.load(open(f"{d}/database.json"))
assert list(db) == ["gold", "fxSound", "bgSound", "userLanguage", "starHP", "dateTime", "bankState", "stageIndex",
                    "indexEnemy", "defenceCount", "dUpgradeItems", "seizeData", "weapon", "upgradeTM", "miningData"], list(db)
assert list(db["seizeData"]) == ["laserDamage", "gunDamage", "missileDamage", "armored", "starPoint", "nowStarPoint"]
assert (db["gold"], db["stageIndex"], db["indexEnemy"], db["defenceCount"]) == (50000, 1, 5, 10), db
assert (db["fxSound"], db["bgSound"], db["starHP"], db["dateTime"]) == (1.0, 1.0, 100.0, ""), db
assert db["userLanguage"].endswith(")"), db["userLanguage"]
assert [e["towerName"] for e in db["upgradeTM"]] == ["Vulcan", "Cannon", "Laser", "Robot"]
inv = json.load(open(f"{d}/inventory.json"))
assert inv == {"invenItemID": [], "invenArrayNumber": [], "invenItemNumber": []}, inv
PY

# 2. The player's progress, as later play would leave it.
python3 - "$dir" <<'PY'
import json, sys
d = sys.argv[1]
db = json.load(open(f"{d}/database.json"))
db.update(gold=4321, stageIndex=9, indexEnemy=7, fxSound=0.25, bgSound=0.5, userLanguage="Korean (ko)")
db["upgradeTM"][2]["upgradeModelData"][1]["upgradCount"] = 6
json.dump(db, open(f"{d}/database.json", "w"), indent=4)
json.dump({"invenItemID": ["iron", "copper"], "invenArrayNumber": [3, 0], "invenItemNumber": [6, 2]},
          open(f"{d}/inventory.json", "w"), indent=4)
json.dump({"seizeJsonData": ["Vega"]}, open(f"{d}/seize.json", "w"), indent=4)
PY

# 3. The next start loads it, and its quit writes it back unchanged in meaning, even with no host reachable.
run "$dir/unreachable.json" "second start"
grep -q "Web time from https://127.0.0.1:9/ failed" "$dir/orveil.log" || { echo "the probe did not try the hosts"; exit 1; }
python3 - "$dir" <<'PY'
import json, sys
d = sys.argv[1]
db = json.load(open(f"{d}/database.json"))
assert (db["gold"], db["stageIndex"], db["indexEnemy"]) == (4321, 9, 7), db
assert (db["fxSound"], db["bgSound"], db["userLanguage"], db["dateTime"]) == (0.25, 0.5, "Korean (ko)", ""), db
assert db["upgradeTM"][2]["upgradeModelData"][1]["upgradCount"] == 6
inv = json.load(open(f"{d}/inventory.json"))
assert inv == {"invenItemID": ["copper", "iron"], "invenArrayNumber": [0, 3], "invenItemNumber": [2, 6]}, inv
assert json.load(open(f"{d}/seize.json")) == {"seizeJsonData": ["Vega"]}
PY
if grep -q "Quintab File" "$dir/orveil.log"; then echo "a save file failed:"; grep "Quintab File" "$dir/orveil.log"; exit 1; fi
echo "save restart ok"
