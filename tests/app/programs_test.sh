# What the programs say, and how they exit, when they cannot start; and what a seed promises.

# refuses WORDS COMMAND...: the command fails with one line, which holds those words.
refuses() {
  local words=$1
  shift
  if "$@" </dev/null >said.log 2>&1; then fail "$* was accepted"; fi
  [ "$(wc -l <said.log)" = 1 ] && grep -qF -- "$words" said.log || fail "$* did not say: $words"
}

refuses 'no display' sugarvane
refuses '--now' sugarvane --now 2026-03-01T09:30:00Z
refuses '--size: expected WIDTHxHEIGHT' drive --size 720
refuses '--size: expected WIDTHxHEIGHT' drive --size 0x99999
refuses '--seed: expected a whole number' drive --seed 12abc
for server in ftp://example.com http://example.com http://127.0.0.1.example.com https://; do
  refuses '--server: expected an https:// address' drive --server $server
done
refuses '--now: expected a time' drive --now 2026-02-30
refuses '--resources: expected a folder' drive --resources nowhere
refuses '--set: expected NAME=VALUE' drive --set strAppName
refuses 'setting colour: expected one of the names' drive --set strAppName=Sweet --set colour=red
refuses 'setting httpTimeoutSeconds: expected a whole number' drive --set httpTimeoutSeconds=0
refuses 'setting strKeyNumber: expected 32 decimal digits' drive --set strKeyNumber=1234
touch a-file
refuses 'cannot use the data folder' drive --data-dir a-file

# A second copy stays out of a data folder, but only while the first one lives.
mkfifo commands
drive <commands >first.log &
first=$!
exec 3>commands
echo 'wait 1' >&3
eventually grep -q '"ok":true' first.log
refuses 'already running' drive
id=$(cat sugarvane/device-id)
kill -KILL $first
wait $first 2>/dev/null || true
drive </dev/null || fail 'a killed game still holds the data folder'
[ "$(cat sugarvane/device-id)" = "$id" ] || fail 'the device id changed'

if echo 'tap Nothing' | drive --seed 77 >answers.log 2>said.log; then fail 'a failure exited with 0'; fi
grep -q -- '--seed 77' said.log || fail 'a failure did not name its seed'

if echo 'wait 1' | drive >/dev/full 2>said.log; then fail 'a lost answer exited with 0'; fi

play() {
  printf 'wait 1.5\ntree\nshot %s.png\n' "$1" | drive --data-dir "$1" --seed "$2" >"$1.json"
}
play one 5
play again 5
play other 6
cmp one.json again.json && cmp one.png again.png || fail 'one seed gave two different games'
if cmp -s one.png other.png; then fail 'two seeds threw the same sprinkles'; fi
if cmp -s one/device-id again/device-id; then fail 'the device id follows from the seed'; fi
