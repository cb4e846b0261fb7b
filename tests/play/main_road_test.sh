# A new player's first minutes, with the mouse alone: the home screen, the map, level 1 and its
# win, the next level unlocking on the map by itself; and after the game is closed and opened
# again, everything is still there.

play() { drive --seed 1 --now 2026-03-01T09:30:00Z >answers.json 2>said.log || fail 'the run failed'; }
has() { for words; do grep -qF -- "$words" answers.json || fail "the answers lack $words"; done; }

play <<'COMMANDS'
until 1.HomeScene 10
tap BtnStart
until 2.MapScene_World1 5
until DailyRewardsPopup(Clone) 8
wait 1
tap Day1/BtnCollect
until RewardShowing(Clone) 2
tap BtnOK
wait 1
tap DailyRewardsPopup(Clone)/Panel/BtnClose
wait 1
tap Level 1
until LevelPopup(Clone) 3
wait 1
tap BtnPlay
until 3.PlayScene 5
bot
wait 3
tap BtnNext
until 2.MapScene_World1 5
until LevelPopup(Clone) 8
wait 1
tree
player
COMMANDS
has '"result":"won"' '"text":"Level 2"' '"iLevelActive":1,'
stars=$(grep -o '"iStar":[0-9]*' answers.json | tail -1 | cut -d: -f2)
[ "$stars" -ge 1 ] || fail 'the win earned no star'

play <<'COMMANDS'
until 1.HomeScene 10
tap BtnStart
until 2.MapScene_World1 5
wait 3
tree
player
COMMANDS
has '"iLevelActive":1,' "\"iStar\":$stars," '"path":"Canvas/Map/Content/levels/Level 2/Button"'
if grep -qF 'LevelPopup(Clone)' answers.json; then fail 'the start popup opened again by itself'; fi
if grep -qF 'DailyRewardsPopup(Clone)' answers.json; then fail 'the daily reward was offered twice in a day'; fi
