#!/usr/bin/env bash
# The conquest hub: a new player taps the forward base ship, buys the gun module twice and the missile module once
# in the module window, closes it and quits. The save holds the gold paid, the raised battle values and the star
# point, and the run logged no fault.
set -euo pipefail
orveil="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The gun's selection turns the ship (1 s) and flies the picture (0.5 s); the missile shares the gun's pose (0.2 s).
cat > "$dir/run.txt" <<SCRIPT
wait 1.5
scene Seize
waitfor ForwardBaseShip 10
wait 1.5
tapobject ForwardBaseShip
waitfor ModuleCloseButton 5
wait 1
click ModuleButton1
wait 1.7
click UpgradeButton
wait 0.1
click UpgradeButton
wait 0.1
click ModuleButton2
wait 0.9
click UpgradeButton
wait 0.1
screenshot $dir/window.png
click ModuleCloseButton
wait 0.6
quit
SCRIPT
"$orveil" --headless --scene MainScene --fixed-dt 0.02 --seed 7 --data-dir "$dir" --script "$dir/run.txt" \
    --run-for 60 > "$dir/out.txt" 2>&1 || { echo "orveil exited with $?"; cat "$dir/out.txt"; exit 1; }

python3 - "$dir/database.json" <<'PY' || { cat "$dir/orveil.log"; exit 1; }
import json, sys
save = json.load(open(sys.argv[1]))
seize = save["seizeData"]
expected = {"gold": 50000 - 2 * 1200 - 1500}
problems = []
if save["gold"] != expected["gold"]:
    problems.append(f"gold {save['gold']}, expected {expected['gold']}")
for field, value in {"gunDamage": 0.9, "missileDamage": 1.3, "laserDamage": 2.0, "armored": 20.0,
                     "starPoint": 16.0}.items():
    if abs(seize[field] - value) > 1e-4:
        problems.append(f"{field} {seize[field]}, expected {value}")
if problems:
    print("the save does not hold the purchases: " + "; ".join(problems))
    sys.exit(1)
PY
[ -s "$dir/window.png" ] || { echo "no screenshot of the window"; exit 1; }
if grep -E "Fault|\[error\]|\[critical\]" "$dir/orveil.log"; then
    echo "the run logged a fault or an error"; exit 1
fi
echo "seize hub ok"
