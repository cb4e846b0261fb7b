# A level won and a level lost leave their events in the analytics file. Then remote values that
# show the full-screen advert at every second win, from the first level on, are obeyed.

play() {
  drive --seed 1 --now 2026-03-01T09:30:00Z --resources "$(dirname "$script")/levels" "$@" \
    >answers.json 2>said.log || fail 'the run failed'
}
data=$XDG_DATA_HOME/sugarvane
has() { for words; do grep -qF -- "$words" "$data/analytics.jsonl" || fail "the analytics lack $words"; done; }

play <<'COMMANDS'
level 9001
bot
until WinPopup(Clone) 5
level 9009
bot
until LosePopup(Clone) 5
COMMANDS
has '"property":"Player_Current_Screen","value":"AND_3.PlayScene_Level_9001"' \
  '"event":"AND_LevelComplete_WIN","parameters":{"Version":' \
  '"Complete_Level":"Win_level_9001","Devices_Model":' \
  '"progression":"complete","parts":["WIN_LEVEL_9001","OPEN_GAME_COUNT_' \
  '"Complete_Level":"Lose_level_9009","Devices_Model":' \
  '"progression":"fail","parts":["LOSE_LEVEL_9009","TargetLeft_'

# Full-screen adverts load only while the network can be reached.
serve server --port 0 --db db.sqlite
echo '{"MaxCountMenuWin": 2, "min_level_show_ads": 0}' >"$data/remote-config.json"
play --server "$url" <<'COMMANDS'
wait 2
level 9001
bot
until WinPopup(Clone) 5
wait 3
tap BtnNext
wait 1
tree
level 9001
bot
until WinPopup(Clone) 5
wait 3
tap BtnNext
until SampleInterstitial 3
COMMANDS
if grep '"objects":' answers.json | grep -qF SampleInterstitial; then
  fail 'the first win showed an advert'
fi
