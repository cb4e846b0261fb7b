# The bot and the monkey play every test level, seed by seed, each seed in a game of its own. No
# rule of the board may break, no swap that the bot takes for legal may be refused, no board may
# be stuck without a move, and the bot wins every play of level 9001 and most of the others.
#
# This is the short run. For the long one, give the number of plays (a level played by the bot
# or by the monkey is one play) and, if you like, the gestures of each monkey:
#
#     BOARD_PLAYS=2000 MONKEY_GESTURES=400 tests/support/run-script build/bin tests/tools/board_plays_test.sh
#
# It prints its figures at the end.

levels=(9001 9002 9003 9004 9005 9006 9007 9008 9999)
resources=$(cd "$(dirname "$script")/../play/levels" && pwd)
settings=$(dirname "$script")/../../resources/settings.json
gestures=${MONKEY_GESTURES:-60}
plays_per_seed=$((2 * ${#levels[@]}))
seeds=$(((${BOARD_PLAYS:-$((3 * plays_per_seed))} + plays_per_seed - 1) / plays_per_seed))
now=2026-03-01T09:30:00Z
started=$SECONDS

# A player with every booster in stock, so that the monkey's taps on the bar arm them: the save
# that a first run leaves, rewritten in plain XML.
drive --data-dir stocked </dev/null 2>/dev/null || fail 'the game did not start'
saved=$(find stocked -name UserData.xml)
key=$(grep -o '"strKeyNumber": *"[0-9]*"' "$settings" | grep -o '[0-9]\{32\}')
openssl enc -d -aes-256-ecb -a -A -K "$(printf %s "$key" | od -An -tx1 | tr -d ' \n')" -in "$saved" |
  sed -E 's/<(single|row|column|rainbow|oven)Breaker value="0"/<\1Breaker value="99"/' >plain.xml
grep -q 'ovenBreaker value="99"' plain.xml || fail 'the save could not be read'
mv plain.xml "$saved"

# play PLAYER SEED: every level with the bot, or with the monkey, in one game.
play() {
  local player=$1 seed=$2 level
  cp -r stocked "$player-$seed"
  for level in $level_list; do
    echo "level $level"
    if [ "$player" = bot ]; then echo bot; else echo "monkey $gestures"; fi
  done >"$player-$seed.drive"
  drive --data-dir "$player-$seed" --resources "$resources" --seed "$seed" --now $now \
    <"$player-$seed.drive" >"$player-$seed.json" 2>"$player-$seed.err" || true
}
export -f play
export level_list="${levels[*]}" gestures resources now
for seed in $(seq 1 "$seeds"); do echo "bot $seed"; echo "monkey $seed"; done |
  xargs -P "$(nproc)" -n 2 bash -c 'play "$0" "$1"'

failures=$(cat ./*.json | grep -c '"ok":false' || true)
bot_plays=$(cat bot-*.json | grep -c '"stuck":' || true)
wins=$(cat bot-*.json | grep -c '"result":"won"' || true)
losses=$(cat bot-*.json | grep -c '"result":"lost"' || true)
stuck=$(cat bot-*.json | grep -c '"stuck":true' || true)
first_wins=$(cat bot-*.json | grep '"level":9001,' | grep -c '"result":"won"' || true)
echo "plays $((seeds * plays_per_seed)) ($bot_plays by the bot, $((seeds * ${#levels[@]})) by" \
  "the monkey of $gestures gestures), wins $wins, losses $losses, stuck $stuck," \
  "broken $failures, $((SECONDS - started)) s"

# Each failure, and how to repeat it: the same commands, in a copy of the stocked player's folder.
for answers in ./*.json; do
  if grep -q '"ok":false' "$answers"; then
    grep '"ok":false' "$answers"
    grep 'To repeat it' "${answers%.json}.err"
    echo "The commands are ${answers%.json}.drive."
  fi
done
[ "$failures" = 0 ] || fail "$failures plays broke a rule of the board"
[ "$bot_plays" = $((seeds * ${#levels[@]})) ] || fail "the bot finished $bot_plays plays of $((seeds * ${#levels[@]}))"
[ "$stuck" = 0 ] || fail "the bot was stuck $stuck times"
[ "$first_wins" = "$seeds" ] || fail "the bot won level 9001 $first_wins times in $seeds"
[ $((2 * wins)) -gt "$bot_plays" ] || fail "the bot won only $wins plays of $bot_plays"
