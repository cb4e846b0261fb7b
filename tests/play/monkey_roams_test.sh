# The monkey roams the whole game, from the home screen on, in games of their own side by side:
# half of them against the account server, half offline. Whatever it does, no game may crash,
# hang, break a rule of the board or leave the player with less than no coins, stars or boosters
# (the monkey checks those after every frame), and under the sanitizers none may make a report.
#
# This is the short run. For the long one, give the number of gestures in all and of games:
#
#     ROAMING_GESTURES=1000000 ROAMING_GAMES=15 tests/support/run-script build/sanitize/bin tests/play/monkey_roams_test.sh
#
# It prints its figures at the end, and the screens and popups that the monkey was seen on.

gestures=${ROAMING_GESTURES:-3000}
games=${ROAMING_GAMES:-4}
per_game=$(((gestures + games - 1) / games))
# Between two bouts the game is looked at: its scene, its popups and the player.
bout=100
started=$SECONDS

serve server --port 0 --db server.sqlite
export url

# roam GAME: one game of $per_game gestures; an odd game plays online. Its answers, each cut
# down to what a failure or the figures need, go to GAME.json.
roam() {
  local game=$1 options=(--data-dir "data-$1" --seed "$1" --now 2026-03-01T09:30:00Z)
  [ $((game % 2)) = 0 ] || options+=(--server "$url" --set httpTimeoutSeconds=5)
  {
    echo 'until 1.HomeScene 60'
    for ((made = 0, number = 0; made < per_game; made += bout, number++)); do
      # Now and then the monkey starts afresh: on the home screen with coins for the shops to
      # sell, or in a level, which its taps on the map's many locked buttons seldom reach.
      case $((number % 10)) in
        0) printf 'scene 1.HomeScene\ncoins 2000\n' ;;
        5) echo "level $(((game * 7 + number) % 60 + 1))" ;;
      esac
      echo "monkey $((per_game - made < bout ? per_game - made : bout))"
      echo tree
    done
  } >"$game.drive"
  # Slow as the sanitizers are, a game that takes this long hangs.
  timeout $((60 + per_game / 10)) drive "${options[@]}" <"$game.drive" 2>"$game.err" |
    jq -c '{ok, error, scene, popups: ([.objects[]?.path | capture("(?<name>[A-Za-z0-9]+\\(Clone\\))").name] | unique)}' \
      >"$game.json"
  echo "${PIPESTATUS[0]}" >"$game.status"
}
export -f roam
export per_game bout
seq 1 "$games" | xargs -P "$games" -n 1 bash -c 'roam "$0"'

broken=$(cat ./*.json | grep -c '"ok":false' || true)
crashed=$(cat ./*.status | grep -cvx '[01]' || true)
reports=$( (grep -l 'Sanitizer\|runtime error' ./*.err || true) | wc -l)
echo "gestures $((games * per_game)) in $games games, broken $broken, ended badly $crashed," \
  "sanitizer reports $reports, $((SECONDS - started)) s"
echo "scenes: $(jq -r 'select(.scene) | .scene' ./*.json | sort | uniq -c | sort -rn | xargs)"
echo "popups: $(jq -r '.popups[]' ./*.json | sort | uniq -c | sort -rn | xargs)"

# Each failure, and how to repeat it: the same commands, in a fresh data folder.
for answers in ./*.json; do
  game=${answers%.json}
  if grep -q '"ok":false' "$answers" || ! grep -qx '[01]' "$game.status" ||
    grep -q 'Sanitizer\|runtime error' "$game.err"; then
    echo "game ${game#./} ended with $(cat "$game.status"):"
    grep '"ok":false' "$answers" | head -5
    grep -m 5 'Sanitizer\|runtime error\|To repeat it' "$game.err"
    echo "The commands are $game.drive."
  fi
done
[ "$broken" = 0 ] || fail "the monkey broke a rule $broken times"
[ "$crashed" = 0 ] || fail "$crashed games crashed or hung"
[ "$reports" = 0 ] || fail "the sanitizers reported on $reports games"
# Both roads were taken: the monkey left the home screen for the map and a level.
# grep reads to the end, for a grep that stopped at the first map would cut jq short.
jq -r 'select(.scene) | .scene' ./*.json | grep -c MapScene >/dev/null ||
  fail 'the monkey never reached a map'
