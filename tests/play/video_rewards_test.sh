# The rewards that a video brings, each lost by skipping the video and then earned by watching it
# to its end: on the map, the lucky wheel's next free turn comes six hours closer and the
# level-start popup's gift is won; in a level, the hint offer gives ten hints and the lose popup
# gives five more moves.

serve server --port 0 --db server.sqlite

# play NAME: drive on the commands of standard input, its answers in NAME.json.
play() {
  drive --data-dir "$1" --server "$url" --seed 3 --now 2026-03-01T09:30:00Z \
    --resources "$(dirname "$script")/levels" >"$1.json" 2>>said.log || fail "the $1 run failed"
}
# answer NAME N: the Nth answer of that run.
answer() { sed -n "${2}p" "$1.json"; }
holds() { grep -qF -- "$3" <<<"$(answer "$1" "$2")"; }
stamp() { answer map "$1" | grep -o '"LastFreeTurnTimeTicks":"[0-9]*"' | grep -o '[0-9]\+'; }
wheel=LuckySpinPopup\(Clone\)/Panel
gift=LevelPopup\(Clone\)/Panel/Boosters/Gift

play map <<COMMANDS
until 1.HomeScene 60
progress 12
coins 100
tap BtnStart
until DailyRewardsPopup(Clone) 10
wait 1
tap DailyRewardsPopup(Clone)/Panel/BtnClose
wait 1
tap LuckySpin
until LuckySpinPopup(Clone) 5
wait 1
tap FreeTurnButton
wait 6
prefs
tap WatchVideoTurnButton
until SampleVideo 5
tap BtnSkipAd
wait 1
prefs
tap WatchVideoTurnButton
until SampleVideo 5
wait 5.5
prefs
tree
tap $wheel/BtnClose
wait 1
popup Prefabs/MapScene/Popups/LevelPopup 12
wait 1
tap Gift
until SampleVideo 5
tap BtnSkipAd
wait 1
tree
tap Gift
until SampleVideo 5
wait 5.5
tree
COMMANDS

taken=$(stamp 14)
[ -n "$taken" ] || fail 'the free turn stored no time'
[ "$(stamp 19)" = "$taken" ] || fail 'a skipped video moved the next free turn'
[ "$(stamp 23)" = $((taken - 6 * 3600 * 10000000)) ] ||
  fail 'the watched video did not bring the next free turn six hours closer'
holds map 24 '"text":"  17:59:' || fail 'the countdown does not show the six hours gained'
holds map 33 "$gift/Face/IconGift\"" && ! holds map 33 "$gift/TickGift\"" ||
  fail 'a skipped video won the gift'
won() { holds map 37 "$gift/Face/Gift$1\""; }
holds map 37 "$gift/TickGift\"" && { won 1 || won 2 || won 3; } || fail 'the watched video won no gift'

play level <<'COMMANDS'
until 1.HomeScene 60
progress 12
level 9009
settle
tap BtnHint
wait 2.2
tap BtnHint
wait 2.2
tap BtnHint
until HintGroup 2
tap HintGroup/Panel/BtnYes
until SampleVideo 5
tap BtnSkipAd
wait 1
tree
tap HintGroup/Panel/BtnClose
wait 2.5
tap BtnHint
until HintGroup 2
tap HintGroup/Panel/BtnYes
until SampleVideo 5
wait 5.5
tree
tap HintGroup/Panel/BtnClose
wait 1
bot
until LosePopup(Clone) 5
wait 1
tap BtnVideo
until SampleVideo 5
tap BtnSkipAd
wait 1
board
tree
tap BtnVideo
until SampleVideo 5
wait 5.5
board
tree
COMMANDS

hints='"path":"CanvasUITop/BtnHint/Count/Label","rect":\[[0-9,]*\],"text":'
holds level 15 '"text":"Sorry! The video was skipped, you lose reward!"' ||
  fail 'the skipped hint video does not say that the hints are lost'
grep -qE "$hints\"0\"" <<<"$(answer level 15)" || fail 'a skipped video gave hints'
holds level 23 '"text":"You got 10 Hint time!"' || fail 'the watched hint video does not say so'
grep -qE "$hints\"10\"" <<<"$(answer level 23)" || fail 'the watched video gave no ten hints'
holds level 33 '"moveLeft":0,' || fail 'a skipped video gave moves'
holds level 34 'LosePopup(Clone)/Panel/BtnVideo"' || fail 'the lose popup went with the skipped video'
holds level 38 '"moveLeft":5,' && holds level 38 '"result":null' ||
  fail 'the watched video did not give the level five more moves'
! holds level 39 'LosePopup(Clone)' || fail 'the lose popup stays over the revived level'
