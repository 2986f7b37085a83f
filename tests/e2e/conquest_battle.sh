#!/usr/bin/env bash
# The conquest battle. Started on its own, as in the game's test mode (a new player against the weakest star): once
# the weapon icons show and the fight has run 2.8 s, one player's ship stands lower right of one enemy ship, and a
# shot shows the arena's teal and violet tiles, both ships and both bars. Then the whole conquest from the main
# scene: two modules bought in the hub, the map opened, dragged and brought home, the weakest star fought and won
# with bullets and a missile in flight, the map reopened on it, the star and the gold in the save; after a restart
# with more points the wheel star and the slot-machine star pay their items; a new player whose save claims the
# strongest star's points loses to it. No run logs a fault or an error.
set -euo pipefail
orveil="$1"
source_dir="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '{"timeUrl": "", "timeUrlReload": ""}\n' > "$dir/settings.json"

cat > "$dir/battle.txt" <<SCRIPT
waitfor WeaponIcons 10
wait 2.8
logpos BattlePlayer
logpos BattleEnemy
screenshot $dir/battle.png
log battle seen
quit
SCRIPT
"$orveil" --headless --scene BattlePlay --fixed-dt 0.02 --seed 5 --data-dir "$dir" --settings "$dir/settings.json" \
    --script "$dir/battle.txt" --run-for 60 > "$dir/out.txt" 2>&1 || {
    echo "orveil exited with $?"; cat "$dir/out.txt"; cat "$dir/orveil.log" 2>/dev/null; exit 1; }

log="$dir/orveil.log"
grep -q "script: battle seen" "$log" || { echo "the script did not reach its end"; cat "$log"; exit 1; }
if grep -E "Fault|\[error\]|\[critical\]" "$log"; then
    echo "the battle logged a fault or an error"; exit 1
fi
[ "$(grep -c "Script position BattlePlayer:" "$log")" = 1 ] || { echo "not one player's ship"; exit 1; }
[ "$(grep -c "Script position BattleEnemy:" "$log")" = 1 ] || { echo "not one enemy ship"; exit 1; }
read -r px py < <(grep "Script position BattlePlayer:" "$log" | sed 's/.*: \([^ ]*\) \([^ ]*\) .*/\1 \2/')
read -r ex ey < <(grep "Script position BattleEnemy:" "$log" | sed 's/.*: \([^ ]*\) \([^ ]*\) .*/\1 \2/')
python3 - "$px" "$py" "$ex" "$ey" <<'PY'
import math, sys
px, py, ex, ey = map(float, sys.argv[1:])
if not (px > ex and py < ey):
    sys.exit(f"the player's ship ({px}, {py}) is not lower right of the enemy ({ex}, {ey})")
if abs(math.hypot(px - ex, py - ey) - 10) > 0.5:
    sys.exit(f"the ships stand {math.hypot(px - ex, py - ey):.2f} apart, not about 10")
PY

# At 1280 x 720 the arena spans about x 200..1060, y 160..560; the player's ship is near (957, 490), the enemy's
# near (357, 197); the enemy's bar stands at the top right, the player's at the bottom.
PYTHONPATH="$source_dir/tests/e2e" python3 - "$dir/battle.png" <<'PY'
import sys
from pngpixels import pixels, count
shot = pixels(sys.argv[1])
checks = [
    ("teal tiles", 200, 160, 1060, 560, lambda r, g, b: r < 80 and g > 150 and 130 < b < 200, 8000),
    ("violet tiles", 200, 160, 1060, 560, lambda r, g, b: 90 < r < 160 and g < 110 and b > 180, 8000),
    ("the player's ship", 900, 440, 1020, 540, lambda r, g, b: r < 120 and g > 140 and b > 200, 600),
    ("the enemy's ship", 300, 150, 420, 250, lambda r, g, b: r > 200 and 60 < g < 170 and b < 90, 600),
    ("the enemy's bar", 800, 40, 1240, 70, lambda r, g, b: r < 120 and g > 180 and b < 130, 3000),
    ("the player's bar", 420, 664, 860, 694, lambda r, g, b: r < 120 and g > 180 and b < 130, 3000),
]
for name, x0, y0, x1, y1, match, least in checks:
    n = count(shot, x0, y0, x1, y1, match)
    if n < least:
        sys.exit(f"{name}: {n} pixels, expected at least {least}")
PY

# The whole conquest, as a player plays it, from the main scene of a new player.
full=$(mktemp -d)
trap 'rm -rf "$dir" "$full"' EXIT
run() { # script file, log name
    "$orveil" --headless --scene MainScene --fixed-dt 0.02 --seed 7 --data-dir "$full" --settings "$dir/settings.json" \
        --script "$1" --run-for 150 > "$full/out.txt" 2>&1 || {
        echo "orveil exited with $?"; cat "$full/out.txt"; cat "$full/orveil.log"; exit 1; }
    cp "$full/orveil.log" "$full/$2"
    if grep -E "Fault|\[error\]|\[critical\]" "$full/$2"; then
        echo "$2: the run logged a fault or an error"; exit 1
    fi
}
positions() { # log name, object name: every logged position of that object, one "x y z" a line
    grep -o "Script position $2: .*" "$full/$1" | sed "s/Script position $2: //"
}
saved() { # file, python expression over the JSON as d
    python3 -c "import json,sys; d=json.load(open('$full/$1')); print($2)"
}

# Two modules bought in the hub (gun: 5 points for 1,200 gold; missile: 6 for 1,500) open the weakest star.
cat > "$full/first.txt" <<SCRIPT
wait 1.5
scene Seize
waitfor ForwardBaseShip 10
wait 2.5
tapobject ForwardBaseShip
wait 1.5
click ModuleButton1
wait 2
click UpgradeButton
wait 1
click ModuleButton2
wait 2
click UpgradeButton
wait 1
click ModuleCloseButton
wait 1.5
tapobject WarpGate
waitfor MapHomeButton 5
wait 2
logpos Main Camera
drag 640 360 400 360 1
logpos Main Camera
click MapHomeButton
wait 1
logpos Main Camera
tapobject Star Nareth
wait 1.5
click BattleButton
waitfor WeaponIcons 10
wait 2.8
logpos BattlePlayer
logpos BattleEnemy
logpos SeizeBulletPlayer
logpos SeizeBulletEnemy
logpos BattleMissile
screenshot $full/fight.png
waitfor MapHomeButton 40
wait 2
logpos Main Camera
logpos Star Nareth
quit
SCRIPT
run "$full/first.txt" first.log
mapfile -t camera < <(positions first.log "Main Camera")
[ "${#camera[@]}" -eq 4 ] || { echo "expected four camera positions: ${camera[*]}"; exit 1; }
[ "${camera[0]}" = "100.000 5.000 -10.000" ] || { echo "the gate should open the map at 100 5 -10: ${camera[0]}"; exit 1; }
read -r x y z <<< "${camera[1]}"
awk -v x="$x" -v y="$y" 'BEGIN { exit !(x >= 101 && y == 5) }' || { echo "the drag: ${camera[1]}"; exit 1; }
[ "${camera[2]}" = "100.000 5.000 -10.000" ] || { echo "the home button: ${camera[2]}"; exit 1; }
star=$(positions first.log "Star Nareth")
read -r sx sy sz <<< "$star"
read -r cx cy cz <<< "${camera[3]}"
awk -v a="$sx" -v b="$sy" -v c="$cx" -v d="$cy" 'BEGIN { exit !((a-c)^2 + (b-d)^2 < 0.01) }' || {
    echo "the map should reopen on the fought star ($star): ${camera[3]}"; exit 1; }
[ "$(positions first.log BattlePlayer | wc -l)" = 1 ] || { echo "not one player's ship"; exit 1; }
[ "$(positions first.log BattleEnemy | wc -l)" = 1 ] || { echo "not one enemy ship"; exit 1; }
# Both sides' bullets are SeizeEnemyBullet objects, named by their side's template.
bullets=$(( $(positions first.log SeizeBulletPlayer | wc -l) + $(positions first.log SeizeBulletEnemy | wc -l) ))
[ "$bullets" -ge 12 ] || { echo "only $bullets bullets in flight"; exit 1; }
[ "$(positions first.log BattleMissile | wc -l)" -ge 1 ] || { echo "no missile in flight"; exit 1; }
grep -q "Scene 'BattlePlay' loaded" "$full/first.log" || { echo "no battle"; exit 1; }
[ "$(saved seize.json "d['seizeJsonData']")" = "['Nareth']" ] || { echo "seize.json: $(cat "$full/seize.json")"; exit 1; }
[ "$(saved database.json "d['gold']")" = 48300 ] || { echo "gold: $(saved database.json "d['gold']")"; exit 1; }
[ "$(saved database.json "round(d['seizeData']['starPoint'], 3), round(d['seizeData']['gunDamage'], 3), round(d['seizeData']['missileDamage'], 3)")" = "11.0 0.7 1.3" ] || {
    echo "seizeData: $(saved database.json "d['seizeData']")"; exit 1; }

# A restart with the stats of a player who bought on to 86 points (three rounds of the four modules and a laser):
# the conquered star stays put, the weakest wheel star and the weakest slot-machine star pay their items.
python3 - "$full/database.json" <<'PY'
import json, sys
path = sys.argv[1]
d = json.load(open(path))
d["seizeData"].update({"laserDamage": 4.0, "gunDamage": 1.1, "missileDamage": 1.9, "armored": 50.0, "starPoint": 86.0})
json.dump(d, open(path, "w"), indent=4)
PY
battle() { # star name, the reward game's panel or "none": tap the star, start the battle, wait for the way back
    printf 'tapobject Star %s\nwait 1.5\nclick BattleButton\nwaitfor WeaponIcons 10\n' "$1"
    [ "$2" = none ] || printf 'waitfor %s 90\nlog %s opened\n' "$2" "$2"
    printf 'waitfor MapHomeButton 90\nwait 2\n'
}
{
    printf 'wait 1.5\nscene Seize\nwaitfor WarpGate 10\nwait 2.5\ntapobject WarpGate\nwaitfor MapHomeButton 5\nwait 2\n'
    printf 'tapobject Star Nareth\nwait 1.5\nlogpos Main Camera\nclick MapHomeButton\nwait 1\n'
    battle Kovia RouletteCanvas
    printf 'click MapHomeButton\nwait 1\n'
    battle Astrel SlotMachine
    printf 'quit\n'
} > "$full/second.txt"
run "$full/second.txt" second.log
[ "$(positions second.log "Main Camera" | head -1)" = "100.000 5.000 -10.000" ] || {
    echo "a conquered star should leave the camera: $(positions second.log "Main Camera")"; exit 1; }
[ "$(saved seize.json "d['seizeJsonData']")" = "['Nareth', 'Kovia', 'Astrel']" ] || {
    echo "seize.json: $(cat "$full/seize.json")"; exit 1; }
[ "$(saved database.json "d['gold']")" = 48300 ] || { echo "gold changed: $(saved database.json "d['gold']")"; exit 1; }
for game in RouletteCanvas SlotMachine; do
    grep -q "script: $game opened" "$full/second.log" || { echo "$game did not open"; exit 1; }
done
counts=$(saved inventory.json "d['invenItemNumber']")
python3 - "$counts" <<'PY'
import ast, sys
counts = ast.literal_eval(sys.argv[1])
if len(counts) != 2:
    sys.exit(f"the two reward games should have put two items in the inventory: {counts}")
wheel, slots = counts
if not 1 <= wheel <= 4:
    sys.exit(f"the wheel pays 1 to 4 of its item: {wheel}")
if slots not in (1, 4, 6):
    sys.exit(f"the slot machine pays 1, 4 or 6 of its item: {slots}")
PY

# A new player whose save claims the points for the strongest star loses to it, and the map reopens on it.
lose=$(mktemp -d)
trap 'rm -rf "$dir" "$full" "$lose"' EXIT
full_saved=$full
full=$lose
printf 'wait 1.5\nquit\n' > "$full/new.txt"
run "$full/new.txt" new.log
python3 - "$full/database.json" <<'PY'
import json, sys
path = sys.argv[1]
d = json.load(open(path))
d["seizeData"]["starPoint"] = 650.0
json.dump(d, open(path, "w"), indent=4)
PY
{
    printf 'wait 1.5\nscene Seize\nwaitfor WarpGate 10\nwait 2.5\ntapobject WarpGate\nwaitfor MapHomeButton 5\nwait 2\n'
    printf 'drag 1000 150 300 600 1\nwait 1\n'
    battle Iskar none
    printf 'logpos Main Camera\nlogpos Star Iskar\nquit\n'
} > "$full/lose.txt"
run "$full/lose.txt" lose.log
grep -q "Scene 'BattlePlay' loaded" "$full/lose.log" || { echo "no battle against the strongest star"; exit 1; }
[ ! -e "$full/seize.json" ] || [ "$(saved seize.json "d['seizeJsonData']")" = "[]" ] || {
    echo "the lost star was conquered: $(cat "$full/seize.json")"; exit 1; }
read -r cx cy cz <<< "$(positions lose.log "Main Camera" | tail -1)"
read -r sx sy sz <<< "$(positions lose.log "Star Iskar" | tail -1)"
awk -v a="$sx" -v c="$cx" 'BEGIN { exit !((a-c)^2 < 0.01) }' || {
    echo "the map should reopen on the strongest star ($sx $sy): $cx $cy"; exit 1; }
full=$full_saved
echo "conquest battle ok"
