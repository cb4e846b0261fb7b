# The free coins of an online player, each offer earned and lost. On the map the coins open the
# panel with its three offers: a video watched to its end pays its coins and opens the reward
# popup; a skipped video pays nothing, and only the second network's tells the player so; the
# full-screen advert pays when it closes. Over a level, a first-network video that the player
# leaves the game from is lost with the notice, and the second network's still pays, through the
# board. With both networks failing the panel says that no advert is ready.

serve server --port 0 --db server.sqlite

# Each offer pays its own amount, so that a payment tells which offer it came from.
coins=(--set admobCoin=20 --set quovaAdsCoin=30 --set admobFullCoin=5)
notice='"text":"Video was skipped.\n You lose your Reward!"'
panel=FreeCoinByVideo\(Clone\)/Panel
# Where the panel's close button is, on a screen of 720 x 1280.
close_button='621 418'

# play NAME OPTIONS...: drive on the commands of standard input, its answers in NAME.json.
play() {
  local name=$1
  shift
  drive --data-dir "$name" --server "$url" --seed 3 --now 2026-03-01T09:30:00Z \
    --resources "$(dirname "$script")/levels" "${coins[@]}" "$@" >"$name.json" 2>>said.log ||
    fail "the $name run failed"
}
# answer NAME N: the Nth answer of that run.
answer() { sed -n "${2}p" "$1.json"; }
holds() { grep -qF -- "$3" <<<"$(answer "$1" "$2")"; }
coins_are() { holds "$1" "$2" "\"iCoin\":$3,"; }
# From the home screen to the map's free coins, for an online player past the advert level.
to_map_panel='until 1.HomeScene 60
progress 12
coins 100
tap BtnStart
until DailyRewardsPopup(Clone) 10
wait 1
tap DailyRewardsPopup(Clone)/Panel/BtnClose
wait 1
tap CoinBar
until FreeCoinByVideo(Clone) 5
wait 1'

play map <<COMMANDS
$to_map_panel
tree
tap $panel/Offers/AdmobVideo/BtnWatch
until SampleVideo 5
tap $close_button
wait 5.5
player
tree
tap RewardShowing(Clone)/Panel/BtnOK
wait 1
tap $panel/Offers/AdmobVideo/BtnWatch
until SampleVideo 5
tap BtnSkipAd
wait 1
player
tree
tap $panel/Offers/QuovaVideo/BtnWatch
until SampleVideo 5
tap BtnSkipAd
wait 1
tree
wait 2.5
tree
tap $panel/Offers/AdmobFull/BtnWatch
until SampleInterstitial 5
player
tap SampleInterstitial
wait 1
player
tree
COMMANDS

for offer in AdmobVideo AdmobFull QuovaVideo; do
  holds map 12 "$panel/Offers/$offer\"" || fail "the panel lacks the offer $offer"
done
! holds map 12 "$panel/Offers/NoOffer" || fail 'the panel says that no advert is ready'
coins_are map 17 120 || fail 'the first video did not pay its 20 coins'
holds map 18 '"text":"20 Coins"' || fail 'no reward popup for the first video'
holds map 18 "$panel/BtnClose\"" || fail 'a tap on the video reached the panel under it'
grep -qE '"path":"CanvasUITop/CoinBar/Label","rect":\[[0-9,]*\],"text":"120"' <<<"$(answer map 18)" ||
  fail "the map's coins do not show the payment"
coins_are map 25 120 || fail 'a skipped first-network video paid'
! holds map 26 "$notice" || fail 'a first-network video closed early told of a skip'
! holds map 26 'RewardShowing(Clone)' || fail 'a skipped video opened the reward popup'
holds map 31 "$notice" || fail 'the skipped second-network video brought no notice'
! holds map 33 "$notice" || fail 'the notice stays'
coins_are map 36 120 || fail 'the full-screen advert paid before it closed'
coins_are map 39 125 || fail 'the closed full-screen advert did not pay its 5 coins'
holds map 40 '"text":"5 Coins"' || fail 'no reward popup for the full-screen advert'

play level --set sampleAdsVideoEnd=leave <<COMMANDS
until 1.HomeScene 60
progress 12
coins 100
level 9009
settle
popup Prefabs/PlayScene/Popups/FreeCoinByVideo
wait 1
tap $panel/Offers/AdmobVideo/BtnWatch
wait 1
player
tree
tap $panel/Offers/QuovaVideo/BtnWatch
until SampleVideo 5
wait 5.5
player
tree
COMMANDS

coins_are level 10 100 || fail 'a video that the player left paid'
holds level 11 "$notice" || fail 'leaving the video brought no notice'
coins_are level 15 130 || fail 'the second video did not pay its 30 coins over the level'
holds level 16 '"text":"30 Coins"' || fail 'no reward popup over the level'

play none --set sampleAdsFirstNetwork=fails --set sampleAdsSecondNetwork=fails <<COMMANDS
$to_map_panel
tree
COMMANDS

holds none 12 '"text":"No advert is ready just now. Please come back a little later."' ||
  fail 'the empty panel does not say that no advert is ready'
! holds none 12 "$panel/Offers/AdmobVideo" && ! holds none 12 "$panel/Offers/AdmobFull" &&
  ! holds none 12 "$panel/Offers/QuovaVideo" || fail 'the failing networks offer an advert'
