# The computer's stand-in for Facebook, through the home screen: a name typed into its sheet
# logs the player in, the same name gives the same id anywhere, and the next run is still
# logged in.

# login DATA_FOLDER NAME BUTTON: logs in on the home screen, and keeps the tree and the player.
login() {
  printf 'until BtnStart\ntap BtnFacebook\nuntil FacebookName 2\ntap FacebookName\ntype %s\ntap %s\nwait 1\ntree\nplayer\n' \
    "$2" "$3" | drive --data-dir "$1" >"$1.json" 2>"$1.log" || fail "logging in on $1"
}

id_of() { grep -o '"strId_Fb":"[0-9]*"' "$1.json"; }

login first '  Ann Lee ' FacebookOk
grep -qF '"text":"Ann Lee"' first.json || fail 'the home screen does not show the name'
grep -qF '"strName":"Ann Lee"' first.json || fail 'the record lacks the name'
grep -qF '"bIsLoginFacebook":true' first.json || fail 'the record is not linked'
[ "$(id_of first)" != '"strId_Fb":"1111111111"' ] || fail 'no id'

login second 'ann LEE' FacebookOk
[ "$(id_of first)" = "$(id_of second)" ] || fail "one name, two ids: $(id_of first) $(id_of second)"

printf 'until BtnStart\nwait 1\ntree\n' | drive --data-dir first >again.json 2>again.log
grep -qF '"text":"Ann Lee"' again.json || fail 'the next run forgot the session'
! grep -qF 'BtnFacebook' again.json || fail 'the login button shows while logged in'

login third 'Cy' FacebookCancel
grep -qF '"bIsLoginFacebook":false' third.json || fail 'a cancelled login linked the record'
grep -qF 'BtnFacebook' third.json || fail 'the login button went away'
