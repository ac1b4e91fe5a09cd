#!/bin/bash
# What the real window costs on a machine without a GPU: starts a virtual X server and a window
# manager on a free display, launches the game with a temporary HOME, and prints launch to first
# frame, the cores used in the main menu, resident memory, frames presented a second in the menu and,
# with --play, the same on the world map and in play (a new game, the first level of the forest, the
# hero running right), or with --games the memory through many games in a row.
#
# usage: scripts/window-figures.sh [--binary PATH] [--screen WxHxD] [--wait S] [--secs S] [--play]
#                                  [--games N] [--shots DIR]
#   --binary  the game (default: build-test/zorvek, else build/zorvek)
#   --screen  the virtual screen (default 1920x1080x24: the window is cut to fit it; 2560x1440x24
#             gives the window its default 1920x1080)
#   --wait    seconds after the first frame before the menu is measured (the intro ends first; 15)
#   --secs    seconds of each measure (10)
#   --play    also go to the world map and into play and measure there
#   --games   instead, play N games in a row (a new game, the forest's first level run into its pit
#             until the game is over, back to the menu) and print the resident memory in the menu
#             after each, with the highest in play
#   --shots   a screenshot of each step into this folder (needs ImageMagick's import)
# Needs Xvfb, openbox and, for --play and --games, xdotool. Leaves nothing running behind it.
set -u

here=$(cd "$(dirname "$0")/.." && pwd)
binary=""
screen=1920x1080x24
wait=15
secs=10
play=0
games=0
shots=""
while [ $# -gt 0 ]; do
    case $1 in
    --binary) binary=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --wait) wait=$2; shift 2 ;;
    --secs) secs=$2; shift 2 ;;
    --play) play=1; shift ;;
    --games) games=$2; shift 2 ;;
    --shots) shots=$2; shift 2 ;;
    *) sed -n '2,19p' "$0" >&2; exit 2 ;;
    esac
done
if [ -z "$binary" ]; then
    for b in "$here/build-test/zorvek" "$here/build/zorvek"; do
        [ -x "$b" ] && binary=$b && break
    done
fi
[ -x "$binary" ] || { echo "window-figures: no game binary (build it, or give --binary)" >&2; exit 2; }
for tool in Xvfb openbox; do
    command -v $tool >/dev/null || { echo "window-figures: $tool is missing" >&2; exit 2; }
done
if { [ $play = 1 ] || [ "$games" -gt 0 ]; } && ! command -v xdotool >/dev/null; then
    echo "window-figures: xdotool is missing (needed by --play and --games)" >&2
    exit 2
fi

pids=()
home=$(mktemp -d)
cleanup() {
    # The game first: it closes its window like the close button on SIGTERM.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[$i]}" 2>/dev/null
        sleep 0.3
    done
    rm -rf "$home"
}
trap cleanup EXIT

display=90
while [ -e /tmp/.X$display-lock ] || [ -e /tmp/.X11-unix/X$display ]; do
    display=$((display + 1))
done
Xvfb :$display -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$display ] && break; sleep 0.1; done
export DISPLAY=:$display
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

log=$home/stderr.log
HOME=$home XDG_RUNTIME_DIR=$home ZORVEK_STARTUP_TIME=1 ZORVEK_FPS=1 "$binary" >/dev/null 2>"$log" &
game=$!
pids+=("$game")

shot() {
    [ -n "$shots" ] && mkdir -p "$shots" && import -window root "$shots/$1.png" 2>/dev/null
}

# Cores used over the next $secs seconds (utime + stime, in clock ticks of 1/100 s).
cores() {
    local a b
    a=$(awk '{print $14 + $15}' /proc/$game/stat)
    sleep "$secs"
    b=$(awk '{print $14 + $15}' /proc/$game/stat)
    awk -v a="$a" -v b="$b" -v s="$secs" 'BEGIN {printf "%.3f", (b - a) / 100 / s}'
}

memory() {
    awk '/VmRSS|VmHWM/ {printf "%s %d MB  ", $1, $2 / 1024}' /proc/$game/status
}

resident_mb() {
    awk '/VmRSS/ {print int($2 / 1024)}' /proc/$game/status
}

# Frames a second printed by the game after line $1 of its log: mean, lowest, highest.
fps_since() {
    tail -n +"$(($1 + 1))" "$log" | awk '/^presented/ {v = $2; s += v; n++; if (n == 1 || v < lo) lo = v; if (v > hi) hi = v}
        END {if (n) printf "%.1f (lowest %.1f, highest %.1f, %d s)", s / n, lo, hi, n; else printf "none"}'
}

first=""
for _ in $(seq 100); do
    first=$(awk '/^first frame after/ {print $4; exit}' "$log")
    [ -n "$first" ] && break
    kill -0 $game 2>/dev/null || break
    sleep 0.1
done
[ -n "$first" ] || { echo "window-figures: no first frame within 10 s" >&2; cat "$log" >&2; exit 1; }
echo "launch to first frame: $first ms"

sleep "$wait"
shot menu
mark=$(wc -l <"$log")
echo "main menu: $(cores) cores over $secs s; $(memory)"
echo "main menu: presented frames a second $(fps_since "$mark")"
[ $play = 1 ] || [ "$games" -gt 0 ] || exit 0

# The window's client area: the largest window of that name.
window=""
best=0
for w in $(xdotool search --name '^Zorvek$'); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    if [ $((WIDTH * HEIGHT)) -gt $best ]; then best=$((WIDTH * HEIGHT)); window=$w; cw=$WIDTH; ch=$HEIGHT; fi
done
[ -n "$window" ] || { echo "window-figures: no window" >&2; exit 1; }
echo "window: ${cw}x${ch}"
# Clicks at a place given in thousandths of the client area (the screens scale with the window).
click() {
    xdotool mousemove --window "$window" $(($1 * cw / 1000)) $(($2 * ch / 1000))
    sleep 0.3
    xdotool click 1
    sleep "$3"
}
focus() {
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
}
# From the menu to the world map, as a new player.
new_game() {
    click 421 360 1.5 # Play
    click 411 296 1.5 # New game
    xdotool type --window "$window" figures
    xdotool key --window "$window" Return
    sleep 2
    shot howtoplay
    click 491 887 2.5 # Skip how to play
    click 890 932 2.5 # Skip story
}

if [ "$games" -gt 0 ]; then
    for n in $(seq "$games"); do
        new_game
        click 168 520 4 # the forest
        focus
        # Right held, let go and pressed again every second (a lost life forgets a held key): three falls
        # into the first pit and the game is over well within the time.
        highest=0
        for _ in $(seq 35); do
            xdotool keydown Right
            sleep 0.9
            xdotool keyup Right
            sleep 0.1
            r=$(resident_mb)
            [ "$r" -gt "$highest" ] && highest=$r
        done
        shot "gameover$n"
        xdotool key --window "$window" Return # the game-over screen's way back to the menu
        sleep 8
        echo "game $n: highest in play $highest MB; menu: $(memory)"
    done
    exit 0
fi

new_game
shot map
mark=$(wc -l <"$log")
echo "world map: $(cores) cores over $secs s; $(memory)"
echo "world map: presented frames a second $(fps_since "$mark")"
click 168 520 4 # the forest
shot play
mark=$(wc -l <"$log")
# Running right and jumping every second, over the first enemies (keys typed into the focused window).
focus
xdotool keydown Right
(for i in $(seq "$secs"); do
    xdotool key space
    [ "$i" = 3 ] && shot playing
    sleep 1
done) &
jumper=$!
play_cores=$(cores)
wait $jumper
xdotool keyup Right
shot played
echo "play: $play_cores cores over $secs s; $(memory)"
echo "play: presented frames a second $(fps_since "$mark")"
