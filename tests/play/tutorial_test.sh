# The bot plays every level that teaches something, seed by seed, each seed in a game of its own.
# No rule of the board may break, no swap that the bot takes for legal may be refused, no board
# may be stuck, every play must end, and each lesson whose last card stays must reach that card:
# every swap that a card shows does what the card says. On levels 1 and 13 the player reads the
# first card and taps Next, as a player would.
#
# Fewer seeds, for a quick look:
#
#     TUTORIAL_SEEDS=20 tests/support/run-script build/bin tests/play/tutorial_test.sh

levels=(1 2 3 4 5 6 7 9 12 13 15 16 18 25 31 61 76)
shipped=$(cd "$(dirname "$script")/../../resources/Levels" && pwd)
seeds=${TUTORIAL_SEEDS:-200}
started=$SECONDS

for level in "${levels[@]}"; do
  [ -f "$shipped/$level.json" ] || fail "level $level, which teaches, has no file"
done

# play SEED: every level in one game.
play() {
  local seed=$1 level
  for level in $level_list; do
    echo "level $level"
    echo settle
    case $level in 1 | 13) echo 'tap BtnNext' ;; esac
    echo bot
    # The cards that stay until Skip, once the lesson is over.
    case $level in
      1) echo 'until Level 1 Step 3 0.1' ;;
      2) echo 'until Level 2 Step 3 0.1' ;;
      3) echo 'until Level 3 Step 5 0.1' ;;
      4) echo 'until Level 4 Step 3 0.1' ;;
      5) echo 'until Level 5 Step 2 0.1' ;;
      13) echo 'until Level 13 Step 2 0.1' ;;
    esac
  done >"$seed.drive"
  drive --data-dir "data-$seed" --seed "$seed" <"$seed.drive" >"$seed.json" 2>"$seed.err" || true
}
export -f play
export level_list="${levels[*]}"
seq 1 "$seeds" | xargs -P "$(nproc)" -n 1 bash -c 'play "$0"'

failures=$(cat ./*.json | grep -c '"ok":false' || true)
plays=$(cat ./*.json | grep -c '"stuck":' || true)
stuck=$(cat ./*.json | grep -c '"stuck":true' || true)
wins=$(cat ./*.json | grep -c '"result":"won"' || true)
echo "plays $plays of $((seeds * ${#levels[@]})), wins $wins, stuck $stuck, failed $failures," \
  "$((SECONDS - started)) s"

# Each failure, and how to repeat it.
for answers in ./*.json; do
  if grep -q '"ok":false' "$answers"; then
    grep '"ok":false' "$answers"
    grep 'To repeat it' "${answers%.json}.err" || true
    seed=$(basename "${answers%.json}")
    echo "The commands are $seed.drive, played with --seed $seed."
  fi
done
[ "$failures" = 0 ] || fail "$failures commands failed"
[ "$plays" = $((seeds * ${#levels[@]})) ] || fail "the bot finished $plays plays of $((seeds * ${#levels[@]}))"
[ "$stuck" = 0 ] || fail "the bot was stuck $stuck times"
