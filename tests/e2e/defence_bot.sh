#!/usr/bin/env bash
# The defence autoplayer, from a new player: it first builds the laser, the vulcan and the cannon on nodes 0-2, then
# buys row levels with the rest, through the game's own windows; the save holds what it logged, the same seed plays
# the same game, and an unknown autoplayer is refused.
set -euo pipefail
orveil="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '{"timeUrl": "", "timeUrlReload": ""}\n' > "$dir/offline.json"

play() { # folder
    mkdir -p "$1"
    "$orveil" --headless --bot defence --seed 3 --run-for 40 --settings "$dir/offline.json" --data-dir "$1" \
        > "$1/out.txt" 2>&1 || { echo "orveil exited with $?"; cat "$1/out.txt"; exit 1; }
    if grep -E "Fault in|Quintab Error|Pool grew|gave up an action" "$1/orveil.log"; then
        echo "the bot's run logged a fault, a pool growth or an abandoned action"; exit 1
    fi
    grep -o "Bot: .*" "$1/orveil.log" > "$1/bot.txt"
}
play "$dir/a"
play "$dir/b"
cmp -s "$dir/a/bot.txt" "$dir/b/bot.txt" || { echo "the same seed played differently"; diff "$dir/a/bot.txt" "$dir/b/bot.txt"; exit 1; }

python3 - "$dir/a" <<'PY'
import json, re, sys
d = sys.argv[1]
lines = open(f"{d}/bot.txt").read().splitlines()
assert lines[:3] == [
    "Bot: bought Laser on node 0 for 12,000",
    "Bot: bought Vulcan on node 1 for 8,000",
    "Bot: bought Cannon on node 2 for 15,000",
], lines[:3]
db = json.load(open(f"{d}/database.json"))
assert db["weapon"][:3] == [
    {"nodeIndex": 0, "weaponId": "defense_laser"},
    {"nodeIndex": 1, "weaponId": "defense_vulcan"},
    {"nodeIndex": 2, "weaponId": "defense_cannon"},
], db["weapon"]
towers = {"Vulcan": 0, "Cannon": 1, "Laser": 2, "Robot": 3}
read = {0: {0, 1, 2, 3}, 1: {0, 1, 2}, 2: {0, 1}, 3: {1, 2}}
levels = {}
for line in lines:
    m = re.fullmatch(r"Bot: upgraded (\w+) row (\d) to level (\d+) for ([\d,]+)", line)
    if m:
        tower, row = towers[m[1]], int(m[2])
        assert row in read[tower], f"{line}: a row no turret reads"
        levels[(tower, row)] = int(m[3])
assert levels, "with 15,000 left after three weapons the bot buys row levels"
for (tower, row), level in levels.items():
    saved = db["upgradeTM"][tower]["upgradeModelData"][row]["upgradCount"]
    assert saved == level, (tower, row, saved, level)
PY

code=0
"$orveil" --headless --bot attack --run-for 1 --data-dir "$dir/c" > "$dir/c-out.txt" 2>&1 || code=$?
[ "$code" -eq 2 ] || { echo "an unknown --bot must exit with 2, not $code"; exit 1; }
echo "defence bot ok"
