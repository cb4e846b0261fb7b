# Every file of src/ includes only its own floor and those below it, and so does every folder of
# engine/ within it. Two floors of one height, such as online/ and services/, know nothing of
# each other.
src=$(cd "$(dirname "$script")/../../src" && pwd)

# The floors from the top down; a line holds the floors of one height.
floors='app
platform
screens
online services
board
core
engine'
engine_floors='widgets
motion
draw
scene
data
ports
base'

# breaches FLOORS PREFIX: prints each include in src/PREFIX that climbs, or names no floor.
breaches() {
  (cd "$src" && grep -rnoE '^#include "[^"]+"' --include='*.h' --include='*.cpp' "${2:-.}") |
    awk -v floors="$1" -v prefix="$2" '
      BEGIN {
        count = split(floors, lines, "\n")
        for (k = 1; k <= count; k++) {
          n = split(lines[k], names, " ")
          for (j = 1; j <= n; j++) height[names[j]] = count - k
        }
      }
      {
        file = $0; sub(/:.*/, "", file); sub(/^\.\//, "", file)
        included = $0; sub(/^[^"]*"/, "", included); sub(/"$/, "", included)
        own = substr(file, length(prefix) + 1); sub(/\/.*/, "", own)
        if (!(own in height)) next
        if (prefix != "" && index(included, prefix) != 1) next
        floor = substr(included, length(prefix) + 1)
        if (!sub(/\/.*/, "", floor) || !(floor in height)) { print file " names no floor: " included; next }
        if (height[floor] > height[own] || (height[floor] == height[own] && floor != own))
          print file " climbs to " included
      }'
}

found=$(breaches "$floors" ""; breaches "$engine_floors" engine/)
[ -z "$found" ] || fail "an include climbs the floors:
$found"

# The check itself: a climbing include, a sideways one and one from nowhere are caught.
mkdir -p fake/engine/base fake/online fake/core
printf '#include "engine/widgets/text.h"\n' >fake/engine/base/log.h
printf '#include "services/analytics.h"\n' >fake/online/client.h
printf '#include "text.h"\n' >fake/core/kit.h
src=$PWD/fake
found=$(breaches "$floors" ""; breaches "$engine_floors" engine/)
for breach in 'engine/base/log.h climbs to engine/widgets/text.h' \
  'online/client.h climbs to services/analytics.h' 'core/kit.h names no floor: text.h'; do
  grep -qxF "$breach" <<<"$found" || fail "the check missed: $breach"
done
