#!/bin/sh
# The scope in the window, played as a player does: with a rifle owned, once
# the opening is over a click takes the mouse and a right-click looks through
# the scope. The screenshot must show the world in the lens and solid black
# round it (no seams). Needs xdotool; without it the test is skipped (77).
# usage: scope.sh LONGSHOT CHECK_SCREENSHOT [CLICK_AT]
game=$1
check=$2
click_at=${3:-16}
command -v xdotool >/dev/null || { echo "xdotool is not installed"; exit 77; }
rm -f scope.png scope.db scope.scn
printf 'profile set Gun0 int 1\n' > scope.scn
"$game" --headless --profile scope.db --script scope.scn || exit 1
# The opening runs on game time, which a slow build (the sanitizers, a busy
# machine) draws out: the clicks come well after it, CLICK_AT seconds in.
xvfb-run -a -s '-screen 0 1280x720x24' sh -c "
  '$game' --profile scope.db --scene GamePlay --level 0 --screenshot scope.png --seconds $((click_at + 4)) &
  sleep $click_at; xdotool mousemove 640 320 click 1; sleep 0.5; xdotool click 3; wait" || exit 1
"$check" --scope scope.png
