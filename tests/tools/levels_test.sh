# Every shipped level file keeps the rules of a sound level, and a sample of each world's levels
# plays through with the bot: five levels of each 500, four plays each, none of which breaks a
# rule of the board, has a swap refused or is left without a move.

levels=$(cd "$(dirname "$script")/../../resources/Levels" && pwd)

levels check --plays 0 --levels "$levels" >rules.csv 2>rules.log || fail 'a level file breaks a rule'

numbers=$(ls "$levels" | grep -E '^[0-9]+\.json$' | sed 's/\.json$//' | sort -n)
sampled=0
for world in 1 2 3 4 5 6; do
  # Five levels spread over the files that the world has.
  sample=$(echo "$numbers" | awk -v first=$(((world - 1) * 500 + 1)) -v last=$((world * 500)) \
    '$1 >= first && $1 <= last { level[n++] = $1 }
     END { for (k = 0; k < 5 && k < n; k++) print level[int(k * n / 5)] }' | sort -un)
  for level in $sample; do
    levels check --range "$level-$level" --plays 4 --seed "$world" --levels "$levels" \
      >"plays-$level.csv" 2>"plays-$level.log" || true
    grep -q 'To repeat it' "plays-$level.log" && fail "a play of level $level failed: $(grep 'To repeat it' "plays-$level.log")"
    grep -q "^$level,4," "plays-$level.csv" || fail "level $level was not played 4 times: $(cat "plays-$level.log")"
    sampled=$((sampled + 1))
  done
done
[ "$sampled" -gt 0 ] || fail 'there are no level files'
echo "$sampled levels played, 4 times each"
