# The desktop back end in a real window, played with a real mouse and keyboard.

Xvfb -displayfd 3 -screen 0 1280x1000x24 -nolisten tcp 3>display 2>xvfb.log &
eventually test -s display
DISPLAY=:$(cat display)
export DISPLAY

# The graphics driver is unloaded before the leak check runs, and takes its own roots with it.
export ASAN_OPTIONS=detect_leaks=0

# open PROGRAM OPTION...
open() {
  "$@" 2>game.log &
  game=$!
  eventually find_window
}
find_window() { window=$(xdotool search --onlyvisible --name '^Sugarvane$'); }
has_size() { xdotool getwindowgeometry "$window" | grep -q "Geometry: $1$"; }
said() { grep -qx "log: Gallery: $1" game.log; }
click() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; }

SDL_AUDIODRIVER=none open sugarvane
has_size 504x896 || fail 'the window is not 9:16 within the desktop'
kill -TERM $game
wait $game || fail 'the game did not quit cleanly'
# Lines of the debug log ("log: ...") are no complaint.
[ "$(grep -cv '^log: ' game.log)" = 1 ] && grep -q '^warning: There is no audio device' game.log ||
  fail 'without an audio device there is to be one warning, and nothing else'

SDL_AUDIODRIVER=dummy open gallery --size 360x640
xdotool windowfocus --sync "$window"
click 327 28 3
click 180 528
eventually said BtnPlay
if said BtnSettings; then fail 'the right button clicked'; fi

click 110 430
xdotool type 'Annx'
xdotool key BackSpace Return
eventually said 'Named Ann'

# A resized window returns to its aspect, and the pointer still lands where it points.
xdotool windowmove "$window" 0 0 windowsize "$window" 360 960
eventually has_size 540x960
click 490 42
eventually said BtnSettings

xdotool windowunmap "$window"
eventually said Paused
xdotool windowmap --sync "$window" windowfocus --sync "$window"
eventually said Resumed

xdotool key Escape
wait $game || fail 'the back key did not quit cleanly'
said Quit || fail 'the components were not told of the quit'
if grep -qE '^(warning|error)' game.log; then fail 'the game complained'; fi
