#!/usr/bin/env bash
# The camera menu and the doors, as a player reaches them: from the main scene each camera button glides to a
# station, its door loads its scene with the HUD's gold label drawn over it, and the scene's home button leads back;
# the star map's battle button leads to the battle (which keeps the top buttons hidden, so a scene step leads home).
# The log holds no fault.
set -euo pipefail
orveil="$1"
source_dir="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '{"timeUrl": "", "timeUrlReload": ""}\n' > "$dir/settings.json"

cat > "$dir/doors.txt" <<SCRIPT
# a door trip: the camera button, the glide and the door group opening, the door, then the scene shown
waitfor CameraButton1 10
wait 1.5
click CameraButton1
wait 2
tapobject DoorStarBase
waitfor HomeButton 10
wait 1.2
screenshot $dir/StarBase.png
click HomeButton
waitfor CameraButton2 10
wait 1.5
click CameraButton2
wait 2
tapobject DoorMineralSpace
waitfor HomeButton 10
wait 1.2
screenshot $dir/MineralSpace.png
click HomeButton
waitfor CameraButton2 10
wait 1.5
click CameraButton2
wait 2
tapobject DoorStarLab
waitfor HomeButton 10
wait 1.2
screenshot $dir/StarLab.png
click HomeButton
waitfor CameraButton3 10
wait 1.5
click CameraButton3
wait 2
tapobject DoorSeize
waitfor WarpGate 10
wait 2.5
screenshot $dir/Seize.png
scene BattlePlay
wait 1.5
waitfor WeaponIcons 10
wait 1.2
screenshot $dir/BattlePlay.png
# A battle holds the menu lock until it ends; it then leads back to the conquest scene.
waitfor WarpGate 120
wait 2.5
scene MainScene
waitfor CameraButton0 10
wait 1.2
screenshot $dir/MainScene.png
log back home
quit
SCRIPT
"$orveil" --headless --scene MainScene --fixed-dt 0.02 --seed 3 --data-dir "$dir" --settings "$dir/settings.json" \
    --script "$dir/doors.txt" --run-for 300 > "$dir/out.txt" 2>&1 || {
    echo "orveil exited with $?"; cat "$dir/out.txt"; cat "$dir/orveil.log" 2>/dev/null; exit 1; }

log="$dir/orveil.log"
grep -q "script: back home" "$log" || { echo "the trip did not reach its end"; cat "$log"; exit 1; }
# In order: each door's scene, home again after each, the battle from the star map.
order=$(grep -o "Scene '[A-Za-z]*' loaded" "$log" | sed "s/Scene '\\(.*\\)' loaded/\\1/" | tr '\n' ' ')
expected="MainScene StarBase MainScene MineralSpace MainScene StarLab MainScene Seize BattlePlay Seize MainScene "
[ "$order" = "$expected" ] || { echo "scenes loaded: $order"; echo "expected:      $expected"; exit 1; }
if grep -E "Fault in|\[error\]|\[critical\]" "$log"; then
    echo "the trip logged a fault or an error"; exit 1
fi

# Every scene shows the HUD's amber gold label at the top left, and the scene itself under it.
PYTHONPATH="$source_dir/tests/e2e" python3 - "$dir" <<'PY'
import sys
from pngpixels import pixels, count
d = sys.argv[1]
amber = lambda r, g, b: r > 200 and 120 < g < 210 and b < 90
for scene in ["StarBase", "MineralSpace", "StarLab", "Seize", "BattlePlay", "MainScene"]:
    shot = pixels(f"{d}/{scene}.png")
    label = count(shot, 40, 30, 300, 80, amber)
    if label < 40:
        sys.exit(f"{scene}: no gold label drawn ({label} amber pixels at the top left)")
    lit = count(shot, 0, 200, 1280, 600, lambda r, g, b: r + g + b > 150)
    if lit < 2000:
        sys.exit(f"{scene}: the scene under the HUD looks empty ({lit} lit pixels)")
PY
echo "scene doors ok"
