#!/usr/bin/env bash
# A new player builds three weapons on the first three nodes, buys one cannon level, closes the weapon menu (which
# saves), sends the first wave and wins it, then sells the laser and quits: the close's save and the quit's save
# hold exactly that.
set -euo pipefail
orveil="$1"
source_dir="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '{"timeUrl": "", "timeUrlReload": ""}\n' > "$dir/offline.json"

{
    # World taps do nothing during the first second after a scene load, while the hub holds no camera.
    echo "waitfor Node0 5"
    echo "wait 1.2"
    for i in 0 1 2; do
        # Each window is waited for by name; the shop's close tween hands the menu lock back after 0.5 s.
        echo "tapobject Node$i"
        echo "waitfor WeaponCard$i 2"
        echo "click WeaponCard$i"
        echo "waitfor WeaponBuyOkButton 2"
        echo "click WeaponBuyOkButton"
        echo "wait 1.2"
    done
    echo "waitfor CannonTower 2"
    echo "tapobject CannonTower"
    echo "waitfor WeaponUpgradeButton 2"
    echo "click WeaponUpgradeButton"
    echo "waitfor UpgradeRow0Button 2"
    echo "click UpgradeRow0Button"
    echo "click UpgradeBackButton"
    echo "click WeaponMenuCloseButton"
    echo "wait 1.2"
    echo "screenshot $dir/before.png"
    echo "click AttackButton"
    echo "wait 9"
    echo "screenshot $dir/wave1.png"
    echo "wait 0.4"
    echo "screenshot $dir/wave2.png"
    echo "wait 100"
    echo "tapobject LaserTower"
    echo "waitfor WeaponSellButton 2"
    echo "click WeaponSellButton"
    echo "waitfor WeaponSellYesButton 2"
    echo "click WeaponSellYesButton"
    echo "wait 1.2"
    echo "quit"
} > "$dir/build.txt"

"$orveil" --headless --settings "$dir/offline.json" --data-dir "$dir" --scene MainScene --script "$dir/build.txt" \
    --run-for 120 > "$dir/out.txt" 2>&1 || { echo "orveil exited with $?"; cat "$dir/out.txt"; exit 1; }
if grep -E "Fault in|Quintab Error|Pool grew" "$dir/orveil.log"; then
    echo "the run logged a fault or a pool growth"; exit 1
fi

python3 - "$dir" "$source_dir/data/tables/weapons.json" <<'PY'
import json, re, sys
d, tables = sys.argv[1], sys.argv[2]
catalogue = {w["defenseWeaponID"]: w for w in json.load(open(tables))["weapons"]}
vulcan, cannon, laser = (catalogue[k] for k in ("defense_vulcan", "defense_cannon", "defense_laser"))
first = cannon["upgradeCost"][0]
spent = vulcan["price"] + cannon["price"] + laser["price"] + first["upCost"]
assert spent <= 50000, f"a new player's 50,000 must pay for the three weapons and one cannon level, not {spent}"

# The weapon menu's close button saved; the quit's save then kept that file as the backup.
closed = json.load(open(f"{d}/database.json.bak"))
assert closed["gold"] == 50000 - spent, (closed["gold"], 50000 - spent)
assert closed["weapon"] == [
    {"nodeIndex": 0, "weaponId": "defense_vulcan"},
    {"nodeIndex": 1, "weaponId": "defense_cannon"},
    {"nodeIndex": 2, "weaponId": "defense_laser"},
], closed["weapon"]
row = closed["upgradeTM"][1]["upgradeModelData"][0]
assert row["upgradCount"] == 2, row
assert row["upgradeCost"] == int(first["upCost"] * 1.5), (row, first)
assert abs(row["upgradeValue"] - first["upValue"]) < 1e-6, (row, first)
for tower in (0, 2, 3):
    assert all(r["upgradCount"] == 1 for r in closed["upgradeTM"][tower]["upgradeModelData"]), closed["upgradeTM"][tower]

# The wave was won: stage 2, the next wave of 5 ships, the star's maximum HP up by 0.1 x the new stage; the sale
# returned half the laser's price. The quit's save holds that and the wave's pay, every destroyed ship's and every
# shot-down missile's as the log lists them.
last = json.load(open(f"{d}/database.json"))
assert last["weapon"] == closed["weapon"][:2], last["weapon"]
assert (last["stageIndex"], last["indexEnemy"]) == (2, 5), (last["stageIndex"], last["indexEnemy"])
assert abs(last["starHP"] - 100.2) < 1e-4, last["starHP"]
log = open(f"{d}/orveil.log").read()
ships = [int(n) for n in re.findall(r"Ship '[^']*' destroyed: pays (\d+)", log)]
missiles = [int(n) for n in re.findall(r"Missile '[^']*' shot down: pays (\d+)", log)]
assert len(ships) == 5, ships
paid = sum(ships) + sum(missiles)
assert last["gold"] == closed["gold"] + laser["price"] // 2 + paid, (last["gold"], closed["gold"], ships, missiles)
assert last["upgradeTM"][1]["upgradeModelData"][0] == row, "the cannon keeps its level"
assert log.count("Wave won at stage 1") == 1 and "Wave lost" not in log, "one wave, won"
PY

# The two shots of the wave show ships with their HP bars and the turrets' fire, and differ from each other and
# from the field before the tap.
python3 - "$source_dir/tests/e2e" "$dir" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from pngpixels import pixels, count
d = sys.argv[2]
before, wave1, wave2 = (pixels(f"{d}/{name}.png") for name in ("before", "wave1", "wave2"))
bar_red = lambda r, g, b: r > 200 and g < 90 and b < 90
for name, shot in (("wave1", wave1), ("wave2", wave2)):
    bars = count(shot, 500, 150, 1150, 600, bar_red)
    assert bars > 150, f"{name}: {bars} pixels of HP bars over the field"
assert count(before, 500, 150, 1150, 600, bar_red) < 20, "no ship before the tap"

def changed(a, b):
    (ra, ca), (rb, cb) = a, b
    return sum(1 for y in range(150, 600, 2) for x in range(420, 1150, 2)
               if sum(abs(p - q) for p, q in zip(ra[y][x * ca:x * ca + 3], rb[y][x * cb:x * cb + 3])) > 60)
assert changed(before, wave1) > 500, "the wave looks like the field before it"
assert changed(wave1, wave2) > 100, "the wave stood still for 0.4 s"
PY
echo "defence build ok"
