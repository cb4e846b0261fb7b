# A full disk costs nothing: every save fails, yet the files of before stay whole, the log says
# why, and the game plays on; once there is room again, the next change is saved.
#
# The disk is a small file system of its own, mounted in a namespace of this script's own where
# the system allows one. Where it does not, a limit on the size of files stands in for it (the
# saves then fail as too large, not for want of room), and the room comes back in the next run.

# The progress as the game tells it, without what changes by itself.
progress() { jq -c 'select(.iCoin != null) | {iCoin, iLevelActive, arrLevelScore: .arrLevelScore[0:3]}'; }

# The save files' fingerprints.
fingerprints() { find disk -name '*.xml' -o -name preferences.json | sort | xargs md5sum; }

# answer COMMAND: has the running game carry out the command; its answer is then $reply. (A
# coprocess's pipes are not there in a subshell, so this is never called in one.)
answer() {
  echo "$1" >&"${game[1]}"
  IFS= read -r reply <&"${game[0]}" || fail "the game ended at \"$1\""
  echo "$reply" >>answers.log
}

# ok COMMAND: the running game carries it out without failing.
ok() {
  answer "$1"
  [[ $reply == *'"ok":true'* ]] || fail "the game failed at \"$1\": $reply"
}

# full ROOM [limited]: the game on the full disk makes changes, which cannot be saved for ROOM;
# its progress goes to during.json. Limited, the game may write no byte at all, but its log may.
full() {
  local room=$1 limited=${2:-}
  coproc game {
    exec 2> >(cat >full.log)
    if [ -n "$limited" ]; then
      # An ignored SIGXFSZ stays ignored in the game, whose writes then fail with EFBIG.
      trap '' XFSZ
      ulimit -f 0
    fi
    drive
  }
  for command in 'until 1.HomeScene 10' 'coins 999' 'level 2' 'bot' 'wait 2'; do ok "$command"; done
  [ "$(fingerprints)" = "$kept" ] || fail 'a save file changed on the full disk'
  [ -z "$(find disk -name '*.new')" ] || fail 'a draft was left on the full disk'
  eventually grep -q "Cannot write .*UserData.xml: $room" full.log
  answer player
  progress <<<"$reply" >during.json
}

drive() { command drive --data-dir disk --seed 1 --now 2026-03-01T09:30:00Z "$@"; }
mkdir disk

# A player with a level won and some coins, on a disk with room.
start() {
  printf 'until 1.HomeScene 10\ncoins 300\nlevel 1\nbot\nwait 2\n' | drive >/dev/null 2>&1 ||
    fail 'the game did not start'
  before=$(echo player | drive 2>/dev/null | progress)
  kept=$(fingerprints)
}

# saved COINS: whether the player read back from the disk has those coins and all of before.
saved() {
  local after
  after=$(echo player | drive 2>/dev/null | progress)
  echo "before $before, on the full disk $(cat during.json), after $after"
  jq -e --argjson before "$before" --argjson coins "$1" \
    '.iCoin == $coins and .arrLevelScore[0] >= $before.arrLevelScore[0]' <<<"$after" >/dev/null
}

if unshare -r -m true 2>/dev/null; then
  echo 'The disk is a file system of 1 MB, filled up.'
  inner() {
    mount -t tmpfs -o size=1m tmpfs disk || fail 'cannot mount the small disk'
    start
    dd if=/dev/zero of=disk/filler bs=4k 2>/dev/null || true
    full 'No space left on device'

    # Room again, in the same run: the next change is saved.
    rm disk/filler
    ok 'coins 1234'
    eval "exec ${game[1]}>&-"
    wait
    saved 1234 || fail 'with room again the game did not save'
  }
  export -f inner full answer ok progress fingerprints drive start saved fail eventually
  unshare -r -m bash -c 'set -euo pipefail; inner'
else
  echo 'There is no namespace here, so a limit on the size of files stands in for a full disk.'
  start
  full 'File too large' limited
  eval "exec ${game[1]}>&-"
  wait $game_PID
  printf 'until 1.HomeScene 10\ncoins 1234\n' | drive >/dev/null 2>&1
  saved 1234 || fail 'with room again the game did not save'
fi
