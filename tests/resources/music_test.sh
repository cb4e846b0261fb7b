# The baked tunes are long enough, leave headroom for the effects, and repeat without a seam.

music=$(dirname "$(command -v drive)")/../share/sugarvane/sound/music

for name in home play; do
  sox "$music/$name.ogg" tune.wav || fail "$name cannot be read"
  [ "$(sox --info -s tune.wav)" -ge $((60 * 44100)) ] || fail "$name is shorter than a minute"

  peak=$(sox tune.wav -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
  awk "BEGIN { exit !($peak <= -16) }" || fail "$name peaks at $peak dB"

  # The last 64 samples and then the first 64, as a player meets them. A tune that was not wrapped
  # round begins with a longer silence than that.
  for channel in 1 2; do
    fault=$(for part in -64s '0 64s'; do
      sox tune.wav -t dat - remix $channel trim $part
    done | awk '
      function abs(x) { return x < 0 ? -x : x }
      /^;/ { next }
      { step = n++ ? abs($2 - last) : 0; last = $2 + 0 }
      n <= 64 { before += abs(last) / 64 }
      n > 64 { after += abs(last) / 64 }
      n == 65 { seam = step; next }
      step > usual { usual = step }
      END {
        if (before < 0.001 || after < 0.001) print "a gap"
        else if (seam > usual + 0.003) print "a step of " seam
      }')
    [ -z "$fault" ] || fail "$name has $fault at its seam"
  done
done
