# The account's life against the local server: progress made offline reaches it at the next
# online start, and a device that lost its save files gets its progress back.

# progress DATA: the saved player of that data folder, as the game reads it offline.
progress() {
  echo player | drive --data-dir "$1" 2>>drive.log | jq -c 'del(.t, .prefs, .bReadingDataFromFile)'
}

# play DATA COMMANDS [OPTION...]
play() {
  local data=$1 commands=$2
  shift 2
  printf '%b' "$commands" | drive --data-dir "$data" --seed 3 "$@" >>answers.log 2>>drive.log ||
    fail "the game failed: $commands"
}

# summary DATA: the few fields that a failure shows.
summary() {
  progress "$1" | jq -c '{iIndex_Id, iLevelActive, iStar, iCoin, bIsCreateOnServer,
    scores: .arrLevelScore[0:4], marks: .arrSynchMark[0:4]}'
}

# holds DATA JQ-TEST: the saved player passes the test.
holds() {
  jq -e "$2" <<<"$(progress "$1")" >/dev/null || fail "$1 fails $2: $(summary "$1")"
}

serve server --port 0 --db server.sqlite

# Two levels won offline; the account is not yet on the server.
play phone 'until 1.HomeScene 60\nlevel 1\nbot\nlevel 2\nbot\n'
holds phone '.arrLevelScore[0] > 0 and .arrLevelScore[1] > 0 and (.bIsCreateOnServer | not)'

# Online, the account is made with that progress, and the server confirms both levels.
play phone 'until 1.HomeScene 60\nwait 3\n' --server "$url"
holds phone '.iIndex_Id > 0 and .bIsCreateOnServer and .arrSynchMark[0] == 1 and .arrSynchMark[1] == 1'
before=$(progress phone)

# A level won online is pushed at once.
play phone 'until 1.HomeScene 60\nlevel 3\nbot\nwait 2\n' --server "$url"
holds phone '.arrLevelScore[2] > 0 and .arrSynchMark[2] == 1'
before=$(progress phone)

# The save files are lost; the device keeps its id, and the server gives the progress back.
find phone -mindepth 1 -maxdepth 1 ! -name device-id -exec rm -rf {} +
[ "$(ls phone)" = device-id ] || fail "more than the device id is left: $(ls phone)"
play phone 'until 1.HomeScene 60\nwait 3\n' --server "$url"
jq -e --argjson was "$before" '.iIndex_Id == $was.iIndex_Id and .iLevelActive == $was.iLevelActive
    and .arrLevelScore[0:3] == $was.arrLevelScore[0:3] and .iStar == $was.iStar
    and .arrSynchMark[0:3] == [1,1,1]' \
  <<<"$(progress phone)" >/dev/null || fail "the progress did not come back: $(summary phone)"
prefs=$(echo prefs | drive --data-dir phone 2>>drive.log)
grep -qF '"LAST-CLICK-LEVEL":4' <<<"$prefs" ||
  fail "the map does not open on the newest level: $prefs"
