# The server program: it says where it listens, answers there with the game's own settings, keeps
# the score key out of its log, and stops cleanly on SIGTERM and on SIGINT, keeping its accounts.

settings=$(dirname "$script")/../../resources/settings.json
key=$(sed -n 's/^ *"scoreServerKey": "\(.*\)",*$/\1/p' "$settings")
package=$(sed -n 's/^ *"strPackageID_AND": "\(.*\)",*$/\1/p' "$settings")
keycode=$(printf '%s' "$package" | base64 | tr -d '=')
[ -n "$key" ] && [ -n "$package" ] || fail "the settings lack the package id or the score key"

# ask METHOD PATH [BODY]: the reply's status line and body, over a connection of its own.
ask() {
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  printf '%s %s HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n' "$1" "$2" >&3
  if [ $# -gt 2 ]; then
    printf 'Content-Type: application/x-www-form-urlencoded\r\nContent-Length: %d\r\n' "${#3}" >&3
  fi
  printf '\r\n%s' "${3:-}" >&3
  tr -d '\r' <&3 | sed -n '1p; /^$/,$p'
  exec 3<&-
}

accounts=0
for signal in TERM INT; do
  accounts=$((accounts + 1))
  coproc server { exec server --port 0 --db accounts.sqlite 2>>server.log; }
  read -r -t 30 line <&"${server[0]}" || fail 'the server printed nothing'
  [[ $line =~ ^listening\ on\ http://127\.0\.0\.1:([0-9]+)$ ]] || fail "the server printed: $line"
  port=${BASH_REMATCH[1]}

  ask POST /Lanternfold/CreateUser.php "keycode=$keycode&imei_id=device-$signal" >created.log
  grep -q '^HTTP/1.1 200' created.log && grep -q "\"index_id\":$accounts," created.log ||
    fail "no account $accounts: $(cat created.log)"
  hash=$(printf '%s' "fb1710$key" | md5sum | cut -c1-32)
  ask GET "/sugarvane/score/addscore.php?fb_id=fb1&level=7&score=10&star=1&hash=$hash" >score.log
  grep -qx OK score.log || fail "the score was not taken: $(cat score.log)"

  pid=$server_PID
  kill -s "$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "the server ended with $status on SIG$signal"
done

grep -qx 'POST /Lanternfold/CreateUser.php 200' server.log || fail 'the log lacks the create'
grep -qx 'GET /sugarvane/score/addscore.php 200' server.log || fail 'the log lacks the score'
! grep -q -e "$key" -e "$hash" -e "$keycode" server.log || fail 'the log shows a secret'
echo "the server answered, logged $(wc -l <server.log) lines and stopped twice"
