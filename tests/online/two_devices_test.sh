# Two players on the local server become friends: one sends a request by the other's id, the
# other accepts it from the badge on the map, and then each sees the other on the map, in the
# level's leaderboard and in the rankings.

# play DEVICE COMMANDS: the game on that device, online; its answers go to DEVICE.out.
play() {
  printf '%b' "$2" | drive --data-dir "$1" --server "$url" --seed 5 >"$1.out" 2>>"$1.log" ||
    fail "$1 failed: $2"
}

# answer DEVICE N: that device's answer to its Nth command.
answer() {
  sed -n "$2p" "$1.out"
}

# shows DEVICE TEXT [N]: that device's last answer, or its Nth, shows the text.
shows() {
  if [ $# -gt 2 ]; then answer "$1" "$3"; else tail -n 1 "$1.out"; fi |
    grep -qF "\"text\":\"$2\"" || fail "$1 does not show $2"
}

# The first answer after the way to the map.
on_map=7

to_map='until 1.HomeScene 60\ntap BtnStart\nuntil DailyRewardsPopup(Clone) 10\nwait 1\ntap DailyRewardsPopup(Clone)/Panel/BtnClose\nwait 1\n'

serve server --port 0 --db server.sqlite

# Each wins level 1, and so has an account.
play ann 'until 1.HomeScene 60\nlevel 1\nbot\nwait 1\nplayer\n'
play bob 'until 1.HomeScene 60\nlevel 1\nbot\nwait 1\nplayer\n'
ann_id=$(tail -n 1 ann.out | jq .iIndex_Id)
[ "$ann_id" -gt 0 ] || fail "ann has no account: $ann_id"

# Bob asks by Ann's id.
play bob "${to_map}tap BtnFriends\nuntil FriendsList(Clone)\nwait 1\ntap TabFriends\ntap InputFID\ntype $ann_id\ntap BtnAddFriend\nwait 0.5\ntree\n"
shows bob 'A request sent to Player_00001'

# Ann's friends button counts the request, and she accepts it.
play ann "${to_map}tree\ntap BtnFriends\nuntil FriendsList(Clone)\nwait 1\ntap TabRequest\nwait 0.5\ntree\ntap UnitAcceptList(Clone)/Btn\nwait 1\ntap TabFriends\nwait 0.5\ntree\n"
answer ann $on_map | grep -qF '"path":"CanvasUITop/BtnFriends/Badge/Label","rect":' ||
  fail 'the friends button has no badge'
answer ann $on_map | jq -e '.objects[] | select(.path == "CanvasUITop/BtnFriends/Badge/Label") |
  .text == "1"' >/dev/null || fail 'the badge does not count the request'
shows ann 'Request (0)'
shows ann 'Player_00002'

# Next time, each has the other as a friend: on the map, on level 1's popup and in the rankings.
for device in ann bob; do
  play $device "${to_map}tree\ntap Level 1\nuntil LevelPopup(Clone)\nwait 1\ntree\nback\nwait 1\ntap BtnRank\nuntil RankList(Clone)\nwait 1\ntree\n"
  answer $device $((on_map + 4)) | jq -e '[.objects[] | select(.path | test("LevelPopup.*Leader")) |
    .text] | index("Player_00001") and index("Player_00002")' >/dev/null ||
    fail "$device does not see both players on level 1's leaderboard"
  markers=$(answer $device $on_map | grep -o '"path":"Canvas/Map/Content/Avatars/AvatarCharacter(Clone)/Lean/Body"' | wc -l)
  [ "$markers" = 2 ] || fail "$device sees $markers markers on the map"
  shows $device 'Player_00001'
  shows $device 'Player_00002'
done
