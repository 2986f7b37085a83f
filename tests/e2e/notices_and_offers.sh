#!/usr/bin/env bash
# The notice board and the rewarded-ad offers in the binary, headless: the bundled notices in the chosen language,
# an offer after about three minutes whose simulated ad pays the banner's reward, and a closed ad that pays nothing
# while offers come again with a fresh ad.
set -euo pipefail
orveil="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# No web time hosts, so nothing reaches the network; the simulated ad needs an ad unit id.
cat > "$dir/settings.json" <<JSON
{"timeUrl": "", "timeUrlReload": "", "adUnitId": "test-unit", "adKeyword": "game", "simulatedAdSeconds": 5}
JSON

fail() { echo "$1"; [ -f "$2" ] && tail -40 "$2"; exit 1; }
run() { # run NAME SEED SCRIPT [env...]: a fresh data folder per run
    local name="$1" seed="$2" script="$3"
    shift 3
    env "$@" "$orveil" --headless --scene MainScene --seed "$seed" --data-dir "$dir/$name" --settings "$dir/settings.json" \
        --script "$script" --run-for 900 > "$dir/$name.out" 2>&1 || fail "orveil exited with $? in $name" "$dir/$name.out"
    if grep -q "Fault in" "$dir/$name/orveil.log"; then fail "a fault in $name" "$dir/$name/orveil.log"; fi
}

# The board shows the bundled notices of the player's language; a row opens on a tap.
cat > "$dir/notices.txt" <<SCRIPT
wait 1
click NoticeButton
wait 1
click NoticeItem
wait 0.5
quit
SCRIPT
check_notices() { # check_notices LANG LOCALE FIRST-TITLE
    run "notices-$1" 1 "$dir/notices.txt" LANG="$1.UTF-8" LANGUAGE="${1%%_*}" LC_ALL=
    grep -q "Notice board: 4 notices in $2, the first \"$3\"" "$dir/notices-$1/orveil.log" \
        || fail "no bundled notices in $2" "$dir/notices-$1/orveil.log"
}
check_notices en_US "English (en)" "Welcome to Orveil"
check_notices ja_JP "Japanese (ja)" "オルヴェイルへようこそ"
check_notices ko_KR "Korean (ko)" "오르베일에 오신 것을 환영합니다"
check_notices es_ES "Spanish (es)" "Bienvenido a Orveil"

# The new player's gold, from a run that only saves.
printf 'wait 1\nquit\n' > "$dir/control.txt"
run control 1 "$dir/control.txt"
start_gold=$(grep -o '"gold": [0-9]*' "$dir/control/database.json" | grep -o '[0-9]*$')

# An offer comes, its ad plays to its end and pays the banner's offer: gold, or double speed with its badge.
cat > "$dir/watch.txt" <<SCRIPT
waitfor AdBanner 200
wait 1.2
click AdBanner
waitfor SimulatedAd 2
log ad on screen
wait 4.5
log ad still on screen
wait 1.5
SCRIPT
{ cat "$dir/watch.txt"; echo quit; } > "$dir/watch-reward.txt"
{ cat "$dir/watch.txt"; printf 'waitfor SpeedCountView 1\nlog badge shown\nquit\n'; } > "$dir/watch-badge.txt"
for seed in 1 7; do
    run "watch-$seed" "$seed" "$dir/watch-reward.txt"
    log="$dir/watch-$seed/orveil.log"
    offer=$(grep -o "Ad offer: .*" "$log" | head -1)
    grep -q "script: ad on screen" "$log" || fail "no simulated ad in the run of seed $seed" "$log"
    # The ad pays only after its 5 s of real time.
    if sed -n '/script: ad on screen/,/script: ad still on screen/p' "$log" | grep -q "Ad reward"; then
        fail "the ad paid before its 5 s" "$log"
    fi
    case "$offer" in
    "Ad offer: double speed")
        grep -q "Ad reward: double speed" "$log" || fail "no double speed after the ad" "$log"
        # Runs are deterministic: the same seed offers double speed again, and the badge must show.
        run "badge-$seed" "$seed" "$dir/watch-badge.txt"
        grep -q "script: badge shown" "$dir/badge-$seed/orveil.log" || fail "no badge" "$dir/badge-$seed/orveil.log"
        ;;
    "Ad offer: gold "*)
        amount=${offer#Ad offer: gold }
        grep -q "Ad reward: gold $amount" "$log" || fail "no gold after the ad" "$log"
        gold=$(grep -o '"gold": [0-9]*' "$dir/watch-$seed/database.json" | grep -o '[0-9]*$')
        [ "$gold" -eq $((start_gold + amount)) ] || fail "gold is $gold, not $start_gold + $amount" "$log"
        ;;
    *) fail "no offer in the run of seed $seed" "$log" ;;
    esac
done

# Closing the ad pays nothing; the next offer comes and plays a fresh ad.
cat > "$dir/close.txt" <<SCRIPT
waitfor AdBanner 200
wait 1.2
click AdBanner
waitfor SimulatedAd 2
wait 1
click SimulatedAdClose
wait 7
log closed
waitfor AdBanner 200
wait 1.2
click AdBanner
waitfor SimulatedAd 2
log second ad on screen
quit
SCRIPT
run close 1 "$dir/close.txt"
log="$dir/close/orveil.log"
grep -q "script: second ad on screen" "$log" || fail "no second ad after the closed one" "$log"
if grep -q "Ad reward" "$log"; then fail "a closed ad paid a reward" "$log"; fi
[ "$(grep -c "Ad offer" "$log")" -eq 2 ] || fail "expected two offers" "$log"
gold=$(grep -o '"gold": [0-9]*' "$dir/close/database.json" | grep -o '[0-9]*$')
[ "$gold" -eq "$start_gold" ] || fail "gold is $gold after a closed ad, not $start_gold" "$log"
echo "notices and offers ok"
