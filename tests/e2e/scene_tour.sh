#!/usr/bin/env bash
# A scripted headless tour: a tap on empty space shows the tap marker, then a `scene` step moves through every game
# scene and back to the main scene, and the log holds no fault and no error line.
set -euo pipefail
orveil="$1"
source_dir="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

cat > "$dir/tour.txt" <<SCRIPT
# the hub searches the camera a second after the scene starts
wait 1.5
screenshot $dir/before.png
tapworld 13 9
wait 0.1
screenshot $dir/tap.png
log tapped empty space
scene IntroScene
wait 1
scene MainScene
wait 1
scene StarBase
wait 1
scene MineralSpace
wait 1
scene StarLab
wait 1
scene Seize
wait 1
scene BattlePlay
wait 1
# A battle holds the menu lock until it ends; it then leads back to the conquest scene.
waitfor WarpGate 120
wait 2.5
scene MainScene
wait 1
log back home
quit
SCRIPT
"$orveil" --headless --scene MainScene --fixed-dt 0.02 --seed 7 --data-dir "$dir" --script "$dir/tour.txt" \
    --run-for 240 > "$dir/out.txt" 2>&1 || { echo "orveil exited with $?"; cat "$dir/out.txt"; exit 1; }

log="$dir/orveil.log"
grep -q "script: back home" "$log" || { echo "the tour did not reach its end"; cat "$log"; exit 1; }
for scene in IntroScene StarBase MineralSpace StarLab Seize BattlePlay MainScene; do
    grep -q "Scene '$scene' loaded" "$log" || { echo "no load of $scene"; grep "Scene '" "$log"; exit 1; }
done
if grep -E "Fault|\[error\]|\[critical\]" "$log"; then
    echo "the tour logged a fault or an error"; exit 1
fi

# The camera starts at station 0, (9, 5) with orthographic size 6.5: the marker at world (13, 9) is at screen
# (862, 138) of the 1280x720 shot, clear of the HUD and the defence field; its cyan ring and sparks appear there.
python3 - "$source_dir/tests/e2e" "$dir/before.png" "$dir/tap.png" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from pngpixels import pixels, count

def cyan(path):
    return count(pixels(path), 822, 98, 902, 178, lambda r, g, b: b > 190 and g > 170 and r < g)

before, after = cyan(sys.argv[2]), cyan(sys.argv[3])
if after < before + 40:  # the ring at orthographic size 6.5 covers about 60 pixels
    sys.exit(f"no tap marker at the tapped point: {before} cyan pixels before, {after} after")
PY
echo "scene tour ok"
