#!/usr/bin/env bash
# After each scene change the loading screen covers the screen and then lifts: moving to the star base and back
# home shows the star and the HUD again, not the dark loading screen.
set -euo pipefail
orveil="$1"
source_dir="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

cat > "$dir/run.txt" <<SCRIPT
wait 1.5
scene StarBase
wait 1.5
screenshot $dir/base.png
scene MainScene
wait 0.1
screenshot $dir/covered.png
wait 1.5
screenshot $dir/home.png
quit
SCRIPT
"$orveil" --headless --scene MainScene --fixed-dt 0.02 --seed 7 --data-dir "$dir" --script "$dir/run.txt" \
    --run-for 30 > "$dir/out.txt" 2>&1 || { echo "orveil exited with $?"; cat "$dir/out.txt"; exit 1; }
for shot in base covered home; do
    [ -s "$dir/$shot.png" ] || { echo "the $shot screenshot is missing"; cat "$dir/orveil.log"; exit 1; }
done

# 1280x720 shots, y down: the home star stands at the left edge, the amber gold label sits at the top left and the
# green HP bar under it; the loading screen is a near-black navy backdrop with its emblem in the middle.
python3 - "$source_dir/tests/e2e" "$dir" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from pngpixels import pixels, count

d = sys.argv[2]
warm = lambda r, g, b: r > 220 and g > 110 and b < 120
amber = lambda r, g, b: r > 200 and 120 < g < 210 and b < 90
green = lambda r, g, b: g > 140 and r < 140 and b < 180
dark = lambda r, g, b: r + g + b < 60

def looks(name):
    shot = pixels(f"{d}/{name}.png")
    return {
        "star": count(shot, 74, 320, 154, 400, warm),
        "gold": count(shot, 40, 30, 300, 80, amber),
        "hp": count(shot, 40, 100, 380, 125, green),
        "dark corners": count(shot, 0, 0, 200, 200, dark) + count(shot, 1080, 0, 1280, 200, dark),
    }

base, covered, home = looks("base"), looks("covered"), looks("home")
print("base", base, "covered", covered, "home", home)
problems = []
if covered["gold"] > 20 or covered["hp"] > 20 or covered["dark corners"] < 70000:
    problems.append(f"right after the move the loading screen should cover the HUD: {covered}")
if base["gold"] < 150 or base["hp"] < 2500:
    problems.append(f"the star base should show the HUD once its loading screen lifts: {base}")
if home["star"] < 3000:
    problems.append(f"the home star is not shown after the return: {home}")
if home["gold"] < 150 or home["hp"] < 2500:
    problems.append(f"the HUD (gold label, HP bar) is not shown after the return: {home}")
if home["dark corners"] > 60000:
    problems.append(f"the screen is still dark after the return: {home}")
if problems:
    sys.exit("\n".join(problems))
PY
if grep -E "Fault|\[error\]|\[critical\]" "$dir/orveil.log"; then
    echo "the run logged a fault or an error"; exit 1
fi
echo "loading lift ok"
