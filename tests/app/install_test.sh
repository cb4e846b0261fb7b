# An installed game runs from its prefix alone: it finds every file that the build lays out beside
# it, and the desktop finds its menu entry and its icon.
build=$(cd "$(dirname "$(command -v sugarvane)")/.." && pwd)
cmake --install "$build" --prefix "$PWD/prefix" >install.log || fail 'the installation failed'
# Away from the build, so that nothing of it can be found by a path that leads back.
mv prefix moved
prefix=$PWD/moved

# All but the level editor's tile pictures.
shipped() { (cd "$1" && find -L . -type f | grep -v '^\./sugarvane/Levels/tiles/' | sort); }
diff <(shipped "$build/share") <(shipped "$prefix/share" | grep -E '^\./sugarvane(-server)?/') \
  >missing.log || fail 'the installation lacks files of the build, or holds others'
[ -z "$(find "$prefix" -type l)" ] || fail 'the installation links to files outside it'

# With its files found, all that stops the game here is the display.
PATH=$prefix/bin:/usr/bin:/bin
if sugarvane </dev/null >said.log 2>&1; then fail 'the game started without a display'; fi
grep -q 'no display' said.log || fail 'the installed game did not find its files'
serve sugarvane-server --port 0 --db server.sqlite
curl -sf "$url/promo/icon/1.png" -o icon.png && file icon.png | grep -q PNG ||
  fail 'the installed server did not find its pictures'

entry=$prefix/share/applications/sugarvane.desktop
grep -qx 'Exec=sugarvane' "$entry" && grep -qx 'Icon=sugarvane' "$entry" ||
  fail 'the menu entry does not start the game with its icon'
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" >>said.log || fail 'the menu entry is not valid'
fi
for side in 48 128 256; do
  file "$prefix/share/icons/hicolor/${side}x$side/apps/sugarvane.png" |
    grep -q "PNG image data, $side x $side" || fail "the icon of $side pixels is missing"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/sugarvane.svg" ] || fail 'the drawn icon is missing'
