#!/usr/bin/env bash
# Starts the desktop game in a real window on a virtual display and watches
# for the splash picture to appear in it.
set -euo pipefail
game=${1:?usage: window_test.sh BUILD/quendrel RESOURCES}
resources=${2:?}
work=$(mktemp -d)
trap 'kill "${game_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# Xvfb picks a free display number and writes it when it is ready, so that
# two runs at once never share (or wait on) one display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
display=:$(head -n 1 "$work/display")

export DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data"
"$game" --resources "$resources" >"$work/game.log" 2>&1 &
game_pid=$!

# The mean colour of the splash, as the window shows it.
want=$(convert "$resources/Splash.png" -resize 1x1\! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)
seen=no
for i in $(seq 60); do
  if import -window root "$work/shot.png" 2>/dev/null; then
    # The window sits somewhere on the screen: crop away the black around it.
    got=$(convert "$work/shot.png" -trim +repage -resize 1x1\! \
      -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info: 2>/dev/null || true)
    read -r wr wg wb <<<"$want"
    read -r gr gg gb <<<"${got:-0 0 0}"
    d=$(( (wr-gr)*(wr-gr) + (wg-gg)*(wg-gg) + (wb-gb)*(wb-gb) ))
    if [ "$d" -lt 300 ]; then seen=yes; cp "$work/shot.png" "${WINDOW_SHOT:-/dev/null}" 2>/dev/null || true; break; fi
  fi
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.05
done

kill -TERM "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
if [ "$seen" != yes ]; then
  echo "the splash never showed in the window (want mean colour $want, last seen ${got:-nothing})"
  cat "$work/game.log"
  exit 1
fi
echo "splash seen in the window"
