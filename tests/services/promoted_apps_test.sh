# The game and the local server agree on the promoted apps: the game takes the server's newer
# list and keeps it, and every picture that it asks for is there.

serve server --port 0 --db server.sqlite
printf 'until 1.HomeScene 60\nwait 2\nprefs\n' | drive --server "$url" >answers.log 2>game.log ||
  fail 'the game did not run'
grep -qF '"Version":"3"' answers.log || fail 'the game kept no newer list'
grep -qF '"DataListApp":"{\"data\":[{\"index\":\"1\",\"icon_url\":\"http://127.0.0.1:' answers.log ||
  fail 'the kept list is not the one from the server'
# An icon for each of the 18 apps, and a screenshot for each of the 4 promoted ones in each of
# their two lists.
eventually test "$(grep -c '^GET /promo/.* 200$' server.log)" = 26
! grep -q '^GET /promo/.* [^2][0-9][0-9]$' server.log || fail 'a picture is missing'
echo "the game kept the server's list and got all of its 26 pictures"
