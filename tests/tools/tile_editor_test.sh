# The level files open in the tile-map editor: its command-line renderer draws a sample of them,
# every picture of their tile set is found, and each drawing is as large as the board.

levels=$(cd "$(dirname "$script")/../../resources/Levels" && pwd)
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$PWD

for tile in "$levels"/tiles/*.svg; do
  [ -e "$tile" ] || fail "the picture $tile is missing"
done

# The hand-made ones, and one level in a hundred of the rest.
sample=$(ls "$levels" | grep -E '^[0-9]+\.json$' | sort -n | awk -F. '$1 <= 100 || $1 % 100 == 1 { print $1 }')
[ -n "$sample" ] || fail 'there are no level files'
for level in $sample; do
  file=$levels/$level.json
  tmxrasterizer "$file" "$level.png" 2>"$level.log" || fail "the editor cannot draw level $level"
  grep -qi 'error\|fail\|could not' "$level.log" && fail "the editor complains of level $level"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  size=$(od -An -tu1 -j16 -N8 "$level.png" | awk '{ print ($1*2^24 + $2*2^16 + $3*2^8 + $4) "x" ($5*2^24 + $6*2^16 + $7*2^8 + $8) }')
  width=$(grep -o '"width": [0-9]*' "$file" | head -1 | grep -o '[0-9]*$')
  height=$(grep -o '"height": [0-9]*' "$file" | head -1 | grep -o '[0-9]*$')
  [ "$size" = "$((width * 96))x$((height * 96))" ] || fail "level $level is drawn $size, not ${width}x${height} cells"
done
echo "the editor drew $(echo "$sample" | wc -w) level files"
