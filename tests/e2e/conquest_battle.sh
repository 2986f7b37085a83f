#!/usr/bin/env bash
# The conquest battle started on its own, as in the game's test mode: a new player against the weakest star. Once
# the weapons icons show and the fight has run 2.8 s, one player's ship stands lower right of one enemy ship, and
# a shot shows the arena's teal and violet tiles, both ships and both bars. The log holds no fault and no error.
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
echo "conquest battle ok"
