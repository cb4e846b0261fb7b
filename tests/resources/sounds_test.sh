# The mixer only adds voices up, so every effect has to be baked at a level that suits the others.

folder=$(dirname "$(command -v drive)")/../share/sugarvane/sound
shopt -s nullglob
effects=("$folder"/*.wav "$folder"/*.ogg)
[ ${#effects[@]} -gt 0 ] || fail "there are no effects in $folder"

# within WHAT LEAST MOST LABEL EFFECTS...: after these sox effects, the figure that `stats` gives
# under that label lies in the range.
within() {
  local what=$1 least=$2 most=$3 label=$4 figure
  shift 4
  figure=$(sox "$effect" --null "$@" stats -w 0.05 2>&1 |
    awk -v label="$label" 'index($0, label) == 1 { $0 = substr($0, length(label) + 1); print $1 }')
  awk -v x="$figure" -v least="$least" -v most="$most" \
    'BEGIN { exit !(x ~ /[0-9]/ && x + 0 >= least && x + 0 <= most) }' ||
    fail "${effect##*/}: $what is $figure, not from $least to $most"
}

for effect in "${effects[@]}"; do
  case ${effect##*/} in
    # These are heard on every move, or many times a second.
    swap* | drop.* | cookieCrush.* | collectTarget.* | coinBonus.* | button*) longest=0.35 peak=-10 ;;
    UI* | combo_* | star*) longest=3.5 peak=-6 ;;
    *) longest=1.3 peak=-6 ;;
  esac
  within 'the length' 0.05 $longest 'Length s'
  within 'the peak' -24 $peak 'Pk lev dB'
  within 'the loudest moment' -29 -19 'RMS Pk dB' pad 0.3 0.3
  within 'the peak of the first 5 ms' -54 0 'Pk lev dB' trim 0 0.005
done

twins=$(sha256sum "${effects[@]}" | sort | uniq --check-chars=64 --all-repeated)
[ -z "$twins" ] || fail "these effects are the same: $twins"
