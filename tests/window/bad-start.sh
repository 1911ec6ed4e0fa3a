#!/usr/bin/env bash
# The real app, when it cannot run, says why and ends with a failure status.
# Usage: bad-start.sh <build folder>
set -euo pipefail
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$1/dorplet" "$copy"
export QT_QPA_PLATFORM=offscreen

# expect <status> <text> [<setting>...]
expect() {
    local status=0
    timeout 120 "$copy/dorplet" --home "$copy/home" --service http://127.0.0.1:1/ --screen 480x320 "${@:3}" \
        2>"$copy/said" || status=$?
    if ((status != $1)) || ! grep -q -- "$2" "$copy/said"; then
        echo "Expected status $1 and \"$2\", but got status $status and:" >&2
        cat "$copy/said" >&2
        exit 1
    fi
}

expect 2 --volume --volume 11
DISPLAY= QT_QPA_PLATFORM=xcb expect 1 "no display"
expect 1 "package is damaged"

cp -r "$1/package" "$copy"

# holder <file>: the process that holds the lock of the storage, as the lock file names it.
holder() {
    head -n 1 "$copy/home/storage/dorplet.lock" 2>/dev/null
}

# start: another copy that runs, in the background; waits until it holds the storage.
start() {
    "$copy/dorplet" --home "$copy/home" --service http://127.0.0.1:1/ --screen 480x320 2>/dev/null &
    running=$!
    local deadline=$((SECONDS + 120))
    until [[ $(holder) == "$running" ]]; do
        if ((SECONDS > deadline)) || ! kill -0 "$running" 2>/dev/null; then
            echo "The copy that was started does not hold the storage." >&2
            exit 1
        fi
        sleep 0.1
    done
}

# One copy to a storage; the lock of one that was killed is taken over.
start
expect 1 "already running with the storage in $copy/home/storage"
[[ $(holder) == "$running" ]]
kill -KILL "$running"
wait "$running" || true
start
kill "$running"
wait "$running" || true

truncate --size 100 "$copy/package/data/clips/SplashLogosFC.svg"
expect 1 "package is damaged.*SplashLogosFC"
