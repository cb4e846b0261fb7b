# The save files of the real game, read and written by a program that is not ours.

key=52807316649025813379046185520736
cipher() { openssl enc "$@" -aes-256-ecb -a -A -K "$(printf %s $key | od -An -tx1 | tr -d ' \n')"; }
saves_of_key() { echo "sugarvane/$(printf LanternfoldData | cipher -e | tr / '#')"; }

# player WORDS...: a run's player has all these.
player() {
  echo player | drive "${options[@]}" >player.json 2>said.log
  for words; do grep -qF -- "$words" player.json || fail "the player lacks $words"; done
}

# edit FILE SED_SCRIPT
edit() {
  cipher -d <"$saves/$1" | sed "$2" | cipher -e >edited
  mv edited "$saves/$1"
}

options=()
player '"strName":"Player_00000"' '"spriteAvata":"art/avatars/12"' '"arrLevelScore":[0,0,' \
  '"bIsCreateOnServer":false' '"sound_on":1'
! grep -qv '^log: ' said.log || fail 'a first run has nothing to complain of'
player "\"strImei_Id\":\"$(cat sugarvane/device-id)\""

saves=$(saves_of_key)
for expected in UserData:21 UserLevelsScore:3000 DeviceSetting:2; do
  count=$(cipher -d <"$saves/${expected%:*}.xml" | xmllint --xpath 'count(/*/*)' -)
  [ "$count" = "${expected#*:}" ] || fail "$expected has $count elements"
done

edit UserData.xml 's/<Coin value="0"/<Coin value="75"/; s/Player_00000/\&lt;Ann\&#7;/'
edit UserLevelsScore.xml 's/iLevel="1" iScore="0" iStar="0"/iLevel="1" iScore="900" iStar="2"/'
player '"iCoin":75' '"arrLevelScore":[0,900,0,'

# Mending the file writes the name back, with a character that XML has no place for.
edit UserData.xml '/<Star /d'
player '"iCoin":75' '"iLevelActive":2' '"iStar":2' '"strName":"<Ann\u0007"'
cipher -d <"$saves/UserData.xml" | xmllint --noout - || fail 'the name harmed the file'

# Another key has a folder of its own, and leaves the first one alone.
key=11112222333344445555666677778888
options=(--set strKeyNumber=$key)
player '"iCoin":0'
cipher -d <"$(saves_of_key)/UserData.xml" | xmllint --noout - || fail 'the setting is not the key'
options=()
player '"iCoin":75' '"strName":"<Ann\u0007"'

echo prefs | drive 2>said.log | grep -qF '"music_on":1,"sound_on":1}' || fail 'no switches'
