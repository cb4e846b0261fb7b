# With a newer version of the game in the store, the home screen offers it: the update button
# with both versions and the number of builds between them, and the popup, whose button opens
# the game's own store page.

shipped=$(dirname "$(command -v drive)")/../share/sugarvane/settings.json
sed 's/^{$/{\n  "storeVersion": "1.0.7-15",/' "$shipped" >settings.json
serve server --port 0 --db server.sqlite --settings settings.json

drive --server "$url" --seed 1 >answers.json 2>said.log <<'COMMANDS' || fail 'the run failed'
until 1.HomeScene 60
until UpdatePopup 10
tree
tap BtnUpdateNow
wait 1
tree
COMMANDS
before=$(grep '"objects"' answers.json | head -1)
after=$(grep '"objects"' answers.json | tail -1)

# shows TREE PATH TEXT: the tree has a widget whose path ends with PATH, showing TEXT.
shows() { grep -qE "$2\",\"rect\":\[[0-9,-]*\],\"text\":\"$3\"" <<<"$1"; }
shows "$before" BtnUpdateGame/Face/Current '1\.0\.0-1' || fail 'the button lacks this version'
shows "$before" BtnUpdateGame/Face/Last '1\.0\.7 - 15' || fail 'the button lacks the new one'
shows "$before" BtnUpdateGame/Badge/Label 14 || fail 'the button does not count 14 builds'
shows "$before" Versions/CurrentVersion '1\.0\.0 - 1' || fail 'the popup lacks this version'
shows "$before" Versions/LastVersion '1\.0\.7 - 15' || fail 'the popup lacks the new one'

if grep -qF BtnUpdateNow <<<"$after"; then fail 'the popup stayed open'; fi
grep -qF BtnUpdateGame <<<"$after" || fail 'the update button went away with the popup'
grep -qF "Link opened: $url/store/apps/details?id=com.example.sugarvane" said.log ||
  fail 'the store page of the game did not open'
