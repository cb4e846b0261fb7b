# Both ways of asking for a rating, in one run: the menu of level 50 as it starts, and the map's
# popup once that level is won. The first rate tap brings the store's review sheet; the second
# opens the game's page in the store, and both are counted.

data=$XDG_DATA_HOME/sugarvane
mkdir -p "$data" levels/Levels
# An easy level in the place of level 50, one of those that ask.
cp "$(dirname "$script")/levels/Levels/9001.json" levels/Levels/50.json
echo '{"rate_review_pos": "StartGame", "mapscene_showrate_timenumber": -1,
       "min_level_show_rate": 1}' >"$data/remote-config.json"

drive --seed 1 --now 2026-03-01T09:30:00Z --resources levels --set storeAddress=http://store.test \
  >answers.json 2>said.log <<'COMMANDS' || fail 'the run failed'
until 1.HomeScene 30
progress 51
tap BtnStart
until DailyRewardsPopup(Clone) 5
wait 1
tap DailyRewardsPopup(Clone)/Panel/BtnClose
wait 1
level 50
until MenuRate 10
wait 0.5
tap BtnYes
until SampleReview 2
wait 0.5
tap Star5
tap BtnReviewSubmit
wait 1
bot
until WinPopup(Clone) 5
wait 3
tap BtnNext
until RatePopup(Clone) 10
wait 1
tap BtnRate
wait 1
prefs
COMMANDS

grep -qF '"RATE_COUNT":2' answers.json || fail 'the two rate taps were not counted'
grep -qF 'Link opened: http://store.test/store/apps/details?id=com.example.sugarvane' said.log ||
  fail 'the second rate tap opened no store page'
for words in '"event":"Event_ShowRateReview"' '"event":"Event_ClickRateReview"' \
  '"design":"CLICK_RATE_BYInApp:ASK_MENU_PLAYSCENE:LEVEL_50"' \
  '"design":"CLICK_RATE_BYURL:ASK_MENU_MAPSCENE:LEVEL_51"'; do
  grep -qF -- "$words" "$data/analytics.jsonl" || fail "the analytics lack $words"
done
