# One Facebook name on two devices: the second finds the progress that the first saved under it,
# and chooses. Keeping the device's progress keeps it and takes the name over; using the saved
# progress puts it on the device, which then sends it back as its own.

# play DEVICE COMMANDS: the game on that device, online; its answers go to DEVICE.out.
play() {
  printf '%b' "$2" | drive --data-dir "$1" --server "$url" --seed 9 >"$1.out" 2>>"$1.log" ||
    fail "$1 failed: $2"
}

# holds DEVICE JQ-TEST: the device's saved player, read offline, passes the test.
holds() {
  local player
  player=$(echo player | drive --data-dir "$1" 2>>"$1.log")
  jq -e "$2" <<<"$player" >/dev/null || fail "$1 fails $2: $(jq -c '{iIndex_Id, iLevelActive,
    strName, strId_Fb, scores: .arrLevelScore[0:3], marks: .arrSynchMark[0:3]}' <<<"$player")"
}

login='until BtnStart 60\nwait 1\ntap BtnFacebook\nuntil FacebookName 5\ntap FacebookName\ntype Sam\ntap FacebookOk\n'

serve server --port 0 --db server.sqlite

# Ann wins a level and links Sam; the home screen says that it is done.
play ann 'until 1.HomeScene 60\nlevel 1\nbot\n'
play ann "${login}until ShowNotificationPopup(Clone) 5\n"
holds ann '.bIsLoginFacebook and .strName == "Sam" and .iLevelActive == 1'

# Bob has won two levels when he links Sam, and keeps them.
play bob 'until 1.HomeScene 60\nlevel 1\nbot\nlevel 2\nbot\n'
holds bob '.iLevelActive == 2'
bob_scores=$(echo player | drive --data-dir bob 2>>bob.log | jq -c '.arrLevelScore[0:2]')
play bob "${login}until ConflictPopup(Clone) 5\nwait 1\ntree\ntap BtnKeepLocal\nuntil ShowNotificationPopup(Clone) 5\n"
grep -qF '"text":"Saved online"' bob.out || fail 'the choice does not name the progress saved online'
holds bob ".bIsLoginFacebook and .iLevelActive == 2 and .arrLevelScore[0:2] == $bob_scores"

# Cy has won one level when he links Sam, and takes Bob's two instead.
play cy 'until 1.HomeScene 60\nlevel 1\nbot\n'
play cy "${login}until ConflictPopup(Clone) 5\nwait 1\ntap BtnUseCloud\nwait 3\n"
holds cy ".bIsLoginFacebook and .iLevelActive == 2 and .arrLevelScore[0:2] == $bob_scores
  and .arrSynchMark[0:2] == [1,1]"

# Ann, who lost Sam to Bob, has her own progress still.
holds ann '.iLevelActive == 1 and .arrLevelScore[0] > 0'
