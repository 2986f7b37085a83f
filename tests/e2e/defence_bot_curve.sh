#!/usr/bin/env bash
# The defence autoplayer's first half hour from a new player (seed 2): past stage 20 with every wave up to it won,
# the wave size and the star's maximum HP that the stages won give, three weapons or more on their own nodes and
# over 50,000 spent at the x1.5 rule; the gold left plus what was spent is exactly the new player's gold plus every
# ship's and missile's pay. Ten more minutes keep every weapon and level and win three stages more.
set -euo pipefail
orveil="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '{"timeUrl": "", "timeUrlReload": ""}\n' > "$dir/offline.json"

play() { # seconds, log copy
    "$orveil" --headless --bot defence --seed 2 --run-for "$1" --settings "$dir/offline.json" --data-dir "$dir/data" \
        > "$dir/out.txt" 2>&1 || { echo "orveil exited with $?"; cat "$dir/out.txt"; exit 1; }
    if grep -E "Fault in|Quintab Error|Pool grew|gave up an action" "$dir/data/orveil.log"; then
        echo "the bot's run logged a fault, a pool growth or an abandoned action"; exit 1
    fi
    cp "$dir/data/orveil.log" "$2"
    cp "$dir/data/database.json" "$2.json"
}
mkdir -p "$dir/data"
play 1800 "$dir/first.log"
rm "$dir/data/orveil.log"
play 600 "$dir/second.log"

python3 - "$dir" <<'PY'
import json, re, sys
d = sys.argv[1]

def growth_step(size):
    return 10 if size <= 20 else 25 if size <= 30 else 50 if size <= 40 else 100

def wave_size(stage):  # the size of the wave at `stage`, after the stages before it were won
    size = 5
    for won in range(1, stage):
        if won % growth_step(size) == 0:
            size += 1
    return size

first = json.load(open(f"{d}/first.log.json"))
log = open(f"{d}/first.log").read()
stage = first["stageIndex"]
assert stage >= 21, f"stage {stage} after 30 minutes"
won = [int(s) for s in re.findall(r"Wave won at stage (\d+)", log)]
assert won == list(range(1, stage)), won
assert first["indexEnemy"] == wave_size(stage), (first["indexEnemy"], wave_size(stage))
assert abs(first["starHP"] - (100 + 0.1 * (stage * (stage + 1) / 2 - 1))) < 0.05, first["starHP"]
nodes = [w["nodeIndex"] for w in first["weapon"]]
assert len(nodes) >= 3 and len(set(nodes)) == len(nodes), first["weapon"]

spent, last_cost = 0, {}
for kind, what, cost in re.findall(r"Bot: (bought|upgraded) (.+?) for ([\d,]+)", log):
    cost = int(cost.replace(",", ""))
    spent += cost
    if kind == "upgraded":
        row = re.fullmatch(r"(\w+) row (\d) to level (\d+)", what)
        key = (row[1], row[2])
        if key in last_cost:
            assert cost == int(last_cost[key] * 1.5), (what, cost, last_cost[key])
        last_cost[key] = cost
assert spent > 50000, spent
paid = sum(int(n) for n in re.findall(r"(?:Ship|Missile) '[^']*' (?:destroyed|shot down): pays (\d+)", log))
assert first["gold"] + spent == 50000 + paid, (first["gold"], spent, paid)

second = json.load(open(f"{d}/second.log.json"))
assert second["stageIndex"] >= stage + 3, (second["stageIndex"], stage)
assert second["weapon"][:len(first["weapon"])] == first["weapon"], (first["weapon"], second["weapon"])
for tower, rows in enumerate(first["upgradeTM"]):
    for row, model in enumerate(rows["upgradeModelData"]):
        assert second["upgradeTM"][tower]["upgradeModelData"][row]["upgradCount"] >= model["upgradCount"], (tower, row)
print(f"stage {stage} after 30 minutes, {second['stageIndex']} ten minutes later; {spent} spent, {paid} earned")
PY
