#!/usr/bin/env bash
# The project's run script without a display: it checks its settings as the app does, and takes the screen and the
# language of its tour from them.
# Usage: run-script.sh
set -euo pipefail
project=$(readlink -f "$(dirname "$0")/../..")
said=$(mktemp)
trap 'rm -f "$said"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# expect <status> <text> [<setting>...]
expect() {
    local status=0
    "$project/run.sh" "${@:3}" >"$said" 2>&1 || status=$?
    if ((status != $1)) || ! grep -q -- "$2" "$said"; then
        echo "Expected status $1 and \"$2\" from run.sh ${*:3}, but got status $status and:" >&2
        tail -n 20 "$said" >&2
        exit 1
    fi
}

expect 2 'Unknown setting "--bogus"' --bogus
expect 2 "needs a size" --language de --screen 900
expect 0 "Usage: dorplet" --help

tour=$project/build/screenshots/tour-960x640-de
rm -rf "$tour"
expect 0 "The screenshots are in $tour\$" --screen=960x640 --language de
[[ -s $tour/03-home.png ]] || {
    echo "The tour saved no screenshots in $tour." >&2
    exit 1
}
