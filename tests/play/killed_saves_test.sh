# A game killed at any moment, even in the middle of a save, loses nothing: started again it has
# the progress of before the last thing it did, or of after it, never less, and never a damaged
# file. Each round plays actions that save (coins given, levels unlocked and won, a booster bought,
# the wheel's free and paid turns, the daily reward, the sound switches) and is killed with
# SIGKILL at a random moment; the next start then shows what was kept.
#
# This is the short run. For the long one, give the number of kills:
#
#     SAVE_KILLS=1000 tests/support/run-script build/bin tests/play/killed_saves_test.sh
#
# It prints its figures at the end: how many kills came while a file was being written (and left
# its draft behind), and how many left the progress of before the last action told of, of after
# it, or more (a gain saved before it could be told of).

kills=${SAVE_KILLS:-30}
# Kills go on in this many games side by side, each with its own data folder.
lanes=$((kills < 10 ? kills : 10))
started=$SECONDS

# A round's commands, each followed by "player", so that the answers tell the progress after each.
actions() {
  steps "$1" | sed 's/$/\nplayer/'
}

# steps LEVEL: the actions of a round, the bot playing that level at the end.
steps() {
  cat <<'COMMANDS'
until 1.HomeScene 10
coins 400
progress 20
tap BtnStart
until 2.MapScene_World1 5
wait 3
COMMANDS
  # The map offers the day's reward by itself, whichever day of the series it is.
  for day in 1 2 3 4 5 6 7; do echo "tap Day$day/BtnCollect"; done
  cat <<'COMMANDS'
wait 1
tap BtnOK
wait 1
tap DailyRewardsPopup(Clone)/Panel/BtnClose
wait 1
tap LuckySpin
until LuckySpinPopup(Clone) 2
wait 0.5
tap FreeTurnButton
wait 4
tap PaidTurnButton
wait 4
tap LuckySpinPopup(Clone)/Panel/BtnClose
wait 1
tap BtnSetting
wait 1
tap BtnSound
tap BtnMusic
tap SettingMapPopup(Clone)/Panel/BtnClose
wait 1
popup Prefabs/MapScene/Popups/LevelPopup 12
wait 0.5
tap Begin1
until BeginBooster1Popup(Clone) 2
wait 0.5
tap BeginBooster1Popup(Clone)/Panel/Package1/BtnBuy1
wait 1
COMMANDS
  echo "level $1"
  echo bot
  echo 'wait 2'
}

# The progress, as the answers to "player" tell it, one a line; of the levels only those played.
progress() {
  jq -c 'select(.iCoin != null) | del(.t, .ok, .prefs, .bReadingDataFromFile, .spriteAvata,
      .arrSynchMark, .m_iUserLevelRank, .m_iUserStarRank, .m_iUserCoinRank)
    | (.arrLevelScore, .arrStar, .arrBonusMark) |=
      (to_entries | map(select(.value != 0) | {key: (.key | tostring), value}) | from_entries)' "$@"
}

# covers AFTER BEFORE: whether the progress AFTER has all of BEFORE: as many of every count, as
# high a score on every level, and the same of everything else.
covers() {
  jq -en --argjson after "$1" --argjson before "$2" '$before | to_entries | all(
    .key as $key | .value as $value | $after[$key] as $now |
    if ($value | type) == "number" then $now >= $value
    elif ($value | type) == "object" then $value | to_entries | all(($now[.key] // 0) >= .value)
    else $now == $value end)' >/dev/null
}

# look FOLDER OPTION...: the progress that a game started on that data folder finds.
look() {
  local folder=$1
  shift
  printf 'until 1.HomeScene 10\nplayer\n' | drive "$@" --data-dir "$folder" 2>"$folder.log" | progress
}

# round LANE NUMBER LENGTH: one round in the data folder of that lane, killed at a random moment
# within LENGTH seconds; then the game is started again and looked at. Prints a line of figures,
# or a failure.
round() {
  local lane=$1 number=$2 length=$3 data=lane-$1 now
  now=$(date -u -d "2026-03-01T09:30:00Z + $number days" +%Y-%m-%dT%H:%M:%SZ)
  local options=(--seed "$number" --now "$now")
  actions "$((number % 20 + 1))" >"$lane.drive"
  rm -rf "$lane.before" && cp -a "$data" "$lane.before"

  drive "${options[@]}" --data-dir "$data" <"$lane.drive" >"$lane.killed" 2>"$lane.err" &
  local game=$!
  sleep "$(awk -v seed="$RANDOM$number" -v span="$length" 'BEGIN { srand(seed); printf "%.3f", rand() * span }')"
  kill -KILL $game 2>/dev/null || true
  wait $game 2>/dev/null || true
  local drafts
  drafts=$(find "$data" -name '*.new' | wc -l)

  local after before
  after=$(look "$data" "${options[@]}")
  [ -n "$after" ] || { echo "FAILED round $number: the game did not start again after the kill"; return; }
  if grep -q 'damaged\|Cannot' "$data.log" || [ -n "$(find "$data" -name '*.damaged*')" ]; then
    echo "FAILED round $number: a file was damaged: $(grep 'damaged\|Cannot' "$data.log" | head -2)"
    return
  fi
  # The last progress that the killed game told of, or the one it started from.
  before=$(progress "$lane.killed" | tail -1)
  if [ -z "$before" ]; then
    rm -rf "$lane.replay" && cp -a "$lane.before" "$lane.replay"
    before=$(look "$lane.replay" "${options[@]}")
  fi
  if [ "$after" = "$before" ]; then
    echo "kept before $drafts"
    return
  fi
  # A gain that was saved before the game could tell of it, such as a wheel's award.
  if covers "$after" "$before"; then
    echo "kept more $drafts"
    return
  fi
  # Else it must be one of the progresses after that, as the same round played to its end tells.
  rm -rf "$lane.replay" && cp -a "$lane.before" "$lane.replay"
  local told
  told=$(progress "$lane.killed" | wc -l)
  drive "${options[@]}" --data-dir "$lane.replay" <"$lane.drive" 2>/dev/null | progress |
    tail -n +$((told + 1)) >"$lane.later"
  if grep -qxF "$after" "$lane.later"; then
    echo "kept after $drafts"
  else
    echo "FAILED round $number: the progress after the kill, $after, is neither the one before," \
      "$before, nor one that came after it: $(tr '\n' ' ' <"$lane.later")"
  fi
}

# lane LANE: its share of the rounds, one after the other, after a round played to its end that
# times a round.
lane() {
  local number start length
  start=$(date +%s%N)
  actions 1 | drive --data-dir "lane-$1" --seed 0 --now 2026-03-01T09:30:00Z >/dev/null 2>&1
  length=$(awk -v ns=$(($(date +%s%N) - start)) 'BEGIN { printf "%.3f", ns / 1e9 }')
  for ((number = $1; number <= kills; number += lanes)); do round "$1" "$number" "$length"; done
}
export -f actions steps progress covers look round lane
export kills lanes
seq 1 "$lanes" | xargs -P "$lanes" -n 1 bash -c 'lane "$0"' >rounds.log

failures=$(grep -c '^FAILED' rounds.log || true)
mid_write=$(awk '/^kept/ && $3 > 0' rounds.log | wc -l)
count() { grep -c "^$1" rounds.log || true; }
echo "kills $(wc -l <rounds.log), in the middle of a write $mid_write, progress of before" \
  "$(count 'kept before'), of after $(count 'kept after'), more than before $(count 'kept more')," \
  "failures $failures, $((SECONDS - started)) s"
grep '^FAILED' rounds.log | head -5 || true
[ "$failures" = 0 ] || fail "$failures kills lost progress or damaged a file"
[ "$(wc -l <rounds.log)" = "$kills" ] || fail "only $(wc -l <rounds.log) rounds of $kills were played"
