# The sample adverts of an online player past the advert level: the banner shows in a level and
# hides under the pause menu, and the menu's map button brings a full-screen advert that a tap
# closes on the way to the map.

serve server --port 0 --db server.sqlite

drive --data-dir phone --server "$url" --seed 3 >answers.json 2>said.log <<'COMMANDS' ||
until 1.HomeScene 60
progress 12
level 11
until 3.PlayScene 10
until SampleBanner 20
tree
tap BtnPause
until SettingsPopup(Clone) 5
wait 1
tree
tap BtnMap
until SampleInterstitial 5
tree
tap SampleInterstitial
wait 1
tree
until 2.MapScene_World1 10
COMMANDS
  fail 'the run failed'

# answer N: the Nth answer of the run.
answer() { sed -n "${1}p" answers.json; }
shows() { grep -qF "\"path\":\"$2" <<<"$(answer "$1")"; }

shows 6 SampleAdverts/SampleBanner || fail 'no banner in the level'
! shows 6 SampleAdverts/SampleInterstitial || fail 'a full-screen advert came by itself'
! shows 10 SampleAdverts/SampleBanner || fail 'the banner stays under the pause menu'
shows 13 SampleAdverts/SampleInterstitial || fail 'the map button brought no full-screen advert'
! shows 15 SampleAdverts/SampleInterstitial || fail 'a tap did not close the full-screen advert'
