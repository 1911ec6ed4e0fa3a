#!/usr/bin/env bash
# Starts the real app with the sample service and clicks from its first start to an activity.
# Usage, with a display: first-start.sh <build folder>
set -euo pipefail
build=$1
home=$(mktemp -d)
log=$home/documents/dorplet_zov/log.txt
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT

fail() {
    echo "$1" >&2
    tail -n 30 "$log" >&2 || true
    exit 1
}

# retry <command>...: until it succeeds, for at most three minutes.
retry() {
    local deadline=$((SECONDS + 180))
    until "$@"; do
        ((SECONDS < deadline)) || fail "Gave up on: $*"
        [[ -z ${app-} ]] || kill -0 "$app" || fail "The app has ended."
        sleep 0.25
    done
}

reached() {
    grep -qsP "Tracking: $1\t" "$log"
}

# In stage units, of which this screen shows two to a pixel.
click() {
    xdotool mousemove --window "$window" $(($1 / 2)) $(($2 / 2)) click 1
}

# click_to <state> <x> <y> [<seconds>]: one attempt, as a control may still be on its way in.
click_to() {
    reached "$1" && return
    click "$2" "$3"
    sleep "${4-2}"
    reached "$1"
}

"$build/sample-service" --port 0 >"$home/service" &
retry grep -qs http "$home/service"

mkdir -p "$(dirname "$log")"
"$build/dorplet" --home "$home" --service "$(grep -o 'http.*' "$home/service")" --screen 960x640 --language en-GB \
    --platform android --camera none &
app=$!

retry reached /bg/main_screen/first_time_update/
retry reached /bg/main_screen/
[[ -s $home/storage/data/activities.dat ]] || fail "The catalogue was not stored."
window=$(xdotool search --onlyvisible --name "Tinker Loom")

retry click_to /bg/maker/location/ 1380 900
retry click_to /bg/maker/duration/ 1688 1126
retry click_to /bg/maker/generator/ 1660 1111
retry click_to /bg/maker/animation/ 1660 1111 8
retry reached '/bg/maker/activity/[^/]+/'

# Home through the menu; from there the back key ends the app.
go_home() {
    click 1840 70
    sleep 2
    click 960 330
    sleep 4
    grep Tracking "$log" | tail -n 1 | grep -qP '/bg/main_screen/\t'
}
retry go_home
xdotool windowfocus --sync "$window" key Escape
wait "$app" || fail "The app ended with status $?."
! grep -P '^\[(WARNING|ERROR|FATAL)\]' "$log" || fail "The app logged a problem."
