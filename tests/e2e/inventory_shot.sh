#!/usr/bin/env bash
# The HUD's bag button opens the inventory; stacks dragged onto each other merge, a stack dragged onto an empty slot
# moves, and a tapped stack's pop-up sells three of it; the next save shows all of it.
set -euo pipefail
orveil="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# A first short run sets up a new player and writes the save files.
printf 'wait 0.5\nquit\n' > "$dir/first.txt"
"$orveil" --headless --scene MainScene --data-dir "$dir" --script "$dir/first.txt" --run-for 10 > "$dir/first-out.txt" 2>&1 || {
    echo "the first run failed"; cat "$dir/first-out.txt"; exit 1; }
grep -q '"gold": 50000' "$dir/database.json" || { echo "no new-player save"; cat "$dir/database.json"; exit 1; }
cat > "$dir/inventory.json" <<'JSON'
{
    "invenItemID": ["iron", "iron", "ruby"],
    "invenArrayNumber": [0, 2, 6],
    "invenItemNumber": [10, 4, 2]
}
JSON

# Screen points (1280 x 720, y down): the bag button; slots 0, 1 and 2 of the grid's first row and slot 6 below
# slot 1; then the pop-up's plus and sell buttons.
cat > "$dir/run.txt" <<SCRIPT
wait 1
tap 1203 643
wait 0.6
drag 893 290 725 290 0.4
wait 0.3
drag 810 373 810 290 0.4
wait 0.3
screenshot $dir/dragged.png
tap 725 290
wait 0.6
tap 627 397
wait 0.1
tap 627 397
wait 0.1
screenshot $dir/popup.png
tap 547 549
wait 0.8
screenshot $dir/sold.png
quit
SCRIPT
"$orveil" --headless --scene MainScene --data-dir "$dir" --script "$dir/run.txt" --run-for 30 > "$dir/out.txt" 2>&1 || {
    echo "orveil exited with $?"; cat "$dir/out.txt"; exit 1; }
for shot in dragged popup sold; do
    [ -s "$dir/$shot.png" ] || { echo "the $shot screenshot is missing"; cat "$dir/orveil.log"; exit 1; }
done
# The two iron stacks merged into slot 0 (14), the ruby moved to slot 1, and three iron at 20 gold each were sold:
# the quit save holds 11 iron in slot 0, the ruby in slot 1, and 60 more gold.
python3 - "$dir" <<'PY'
import json, sys
d = sys.argv[1]
inv = json.load(open(f"{d}/inventory.json"))
got = sorted(zip(inv["invenArrayNumber"], inv["invenItemID"], inv["invenItemNumber"]))
assert got == [(0, "iron", 11), (1, "ruby", 2)], got
gold = json.load(open(f"{d}/database.json"))["gold"]
assert gold == 50060, gold
PY
if [ -n "${ORVEIL_SHOT_DIR:-}" ]; then cp "$dir/dragged.png" "$dir/popup.png" "$dir/sold.png" "$ORVEIL_SHOT_DIR/"; fi
echo "inventory shot ok"
