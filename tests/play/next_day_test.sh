# A day later the daily reward and the wheel's free turn are there again, for a game that was
# closed and opened again in between; an hour later they are not.

# play NOW: the game, started at that time, answers the commands on standard input.
play() { drive --seed 1 --now "$1" >answers.json 2>said.log || fail "the run at $1 failed"; }
# has WORDS...: the last run's answers hold all these.
has() { for words; do grep -qF -- "$words" answers.json || fail "the answers lack $words"; done; }
# claim DAY: the commands that open the map, where the daily reward waits, and take that day's.
claim() {
  cat <<COMMANDS
until 1.HomeScene 10
tap BtnStart
until DailyRewardsPopup(Clone) 8
wait 1
tap Day$1/BtnCollect
until RewardShowing(Clone) 2
tap BtnOK
wait 1
tap DailyRewardsPopup(Clone)/Panel/BtnClose
wait 1
COMMANDS
}

{ claim 1; cat <<'COMMANDS'; } | play 2026-03-01T09:30:00Z
tap LuckySpin
until LuckySpinPopup(Clone) 2
wait 1
tap FreeTurnButton
wait 5
tap LuckySpinPopup(Clone)/Panel/BtnClose
wait 1
player
prefs
COMMANDS
has '"LastReward":1' '"LastRewardTime":"2026-03-01T09:30:'
coins=$(grep -o '"iCoin":[0-9]*' answers.json | head -1 | cut -d: -f2)
[ "$coins" -ge 35 ] || fail "day 1 and a free turn gave only $coins coins"

# An hour later: nothing is due, and the map opens no popup by itself.
play 2026-03-01T10:30:00Z <<'COMMANDS'
until 1.HomeScene 10
tap BtnStart
until 2.MapScene_World1 5
wait 3
tree
tap LuckySpin
until LuckySpinPopup(Clone) 2
wait 1
tree
COMMANDS
if grep -qF 'DailyRewardsPopup(Clone)' answers.json; then fail 'the daily reward opened within the day'; fi
if grep -qF '"text":"  Ready!"' answers.json; then fail 'a free turn was due within the day'; fi
grep -qE '"text":"  2[23]:[0-9]{2}:[0-9]{2}"' answers.json || fail 'the wheel shows no countdown'

# The next morning both are back.
{ claim 2; cat <<'COMMANDS'; } | play 2026-03-02T09:31:00Z
tap LuckySpin
until LuckySpinPopup(Clone) 2
wait 1
tree
prefs
COMMANDS
has '"text":"  Ready!"' '"LastReward":2' '"LastRewardTime":"2026-03-02T09:31:'
