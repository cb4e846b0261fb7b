# A server that errs, breaks off, lies or never answers costs the player nothing: every kind of
# bad reply leaves the saved progress as it was, a first run stays a new player who asks again,
# and a level won meanwhile stays won.

# progress DATA [OPTION...]: the saved player of that data folder, as the game reads it offline.
progress() {
  local data=$1
  shift
  echo player | drive --data-dir "$data" "$@" 2>>drive.log | jq -c 'del(.t, .prefs, .bReadingDataFromFile)'
}

# summary DATA: the few fields that a failure shows.
summary() {
  progress "$1" | jq -c '{iIndex_Id, iLevelActive, iStar, iCoin, bIsCreateOnServer,
    scores: .arrLevelScore[0:4], marks: .arrSynchMark[0:4]}'
}

# play DATA URL COMMANDS: runs the game against that server, quickly giving up on a silent one.
play() {
  printf '%b' "$3" | drive --data-dir "$1" --server "$2" --seed 7 --set httpTimeoutSeconds=2 \
    >>answers.log 2>>drive.log || fail "the game failed against a $kind server"
}

# An honest server makes the account and keeps level 1.
serve server --port 0 --db server.sqlite
play kept "$url" 'until 1.HomeScene 60\nlevel 1\nbot\nwait 2\n'
kill $server
wait $server 2>/dev/null || true
kept=$(progress kept)
jq -e '.iIndex_Id > 0 and .bIsCreateOnServer and .arrLevelScore[0] > 0 and .arrSynchMark[0] == 1' \
  <<<"$kept" >/dev/null || fail "the honest server did not keep the account: $(summary kept)"

for kind in error cut types huge garbage silent; do
  serve hostile_server $kind

  # Starting and reaching the map changes nothing that was saved.
  rm -rf data && cp -a kept data
  play data "$url" 'until 1.HomeScene 60\ntap BtnStart\nuntil 2.MapScene_World1 60\nwait 4\n'
  [ "$(progress data)" = "$kept" ] || fail "a $kind server changed the saves: $(summary data)"

  # A level won while the server misbehaves stays won, and waits to be pushed.
  play data "$url" 'until 1.HomeScene 60\nlevel 2\nbot\nwait 3\n'
  jq -e --argjson before "$kept" '.iIndex_Id == $before.iIndex_Id and .arrLevelScore[1] > 0
      and .arrSynchMark[1] == 0 and .arrLevelScore[0] == $before.arrLevelScore[0]' \
    <<<"$(progress data)" >/dev/null || fail "a $kind server cost a level: $(summary data)"

  # A first run stays a new player, not yet known to the server.
  rm -rf fresh
  play fresh "$url" 'until 1.HomeScene 60\nwait 4\n'
  jq -e '.iIndex_Id == 0 and (.bIsCreateOnServer | not) and .iLevelActive == 0' \
    <<<"$(progress fresh)" >/dev/null || fail "a $kind server made an account: $(summary fresh)"

  kill $server
  wait $server 2>/dev/null || true
done
