#!/usr/bin/env bash
# The real app, when it cannot run, says why and ends with a failure status; what only seems to stand in its way does
# not keep it from running.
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

lock=$copy/home/storage/dorplet.lock
service=http://127.0.0.1:1/

# holder: the process that the lock file names.
holder() {
    head -n 1 "$lock" 2>/dev/null
}

# until_running <condition>...: waits for the copy that was started, which must not end meanwhile.
until_running() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        if ((SECONDS > deadline)) || ! kill -0 "$running" 2>/dev/null; then
            echo "The copy that was started did not come to: $*" >&2
            cat "$copy/told" >&2
            kill "$running" 2>/dev/null || true
            exit 1
        fi
        sleep 0.1
    done
}

holds_storage() {
    [[ $(holder) == "$running" ]]
}

# launch [<command>...]: another copy that runs in the background, started by the command if one is given.
launch() {
    "$@" "$copy/dorplet" --home "$copy/home" --service "$service" --screen 480x320 2>"$copy/told" &
    running=$!
}

# stop [<signal>]: ends the copy that runs, which must not have ended on its own.
stop() {
    if ! kill -0 "$running" 2>/dev/null; then
        echo "The copy that was started has ended on its own." >&2
        cat "$copy/told" >&2
        exit 1
    fi
    kill -"${1-TERM}" "$running"
    { wait "$running"; } 2>/dev/null || true
}

# One copy to a storage. However a copy ends, what it leaves behind stops no later one, even a lock file of a copy that
# ran on another machine, as a home copied from a backup holds.
launch
until_running holds_storage
expect 1 "already running with the storage in $copy/home/storage"
holds_storage
for signal in KILL TERM; do
    killed=$running
    stop $signal
    printf '%s\n' "$killed" dorplet another-machine 8c9b1f7e3d2a4c5b9e8f7a6b5c4d3e2f >"$lock"
    launch
    until_running holds_storage
done
# Whatever else stands in the lock file's place is cleared away, and what a link there leads to is left as it was.
echo "not ours" >"$copy/outside"
for standing in folder link; do
    stop
    rm -rf "$lock"
    case $standing in
    folder) mkdir -p "$lock/left" ;;
    link) ln -s "$copy/outside" "$lock" ;;
    esac
    launch
    until_running holds_storage
    [[ $(<"$copy/outside") == "not ours" ]] || { echo "The lock was written through a link." >&2; exit 1; }
done
stop

# A storage on a disk that is full, or mounted read-only, still opens on the catalogue that it holds. Each lies on a
# file system of its own, in a mount namespace of the copy's own; the log lies outside it.
if unshare --mount --propagation private true 2>/dev/null; then
    isolated=(unshare --mount --propagation private)
elif unshare --map-root-user --mount --propagation private true 2>/dev/null; then
    isolated=(unshare --map-root-user --mount --propagation private)
else
    echo "No mount namespace can be made, neither as root nor in a user namespace." >&2
    exit 1
fi
log=$copy/home/documents/dorplet_zov/log.txt
mkdir -p "$(dirname "$log")"
"$1/sample-service" --port 0 >"$copy/service" &
serving=$!
trap 'kill "$serving"; rm -rf "$copy"' EXIT
until grep -qs http "$copy/service"; do sleep 0.1; done
service=$(grep -o 'http.*' "$copy/service")

reached() {
    grep -qsP "Tracking: $1\t" "$log"
}

launch
until_running reached /bg/main_screen/
stop
[[ -s $copy/home/storage/data/activities.dat ]]
mv "$copy/home/storage" "$copy/stored"
mkdir "$copy/home/storage"

# holds_lock: whether the copy that runs holds the system's lock on a file.
holds_lock() {
    grep -qP "FLOCK +ADVISORY +WRITE +$running " /proc/locks
}

# warned: whether the copy that ran said so, on its error output and in its log.
warned() {
    grep -q "cannot be locked" "$copy/told" && grep -qP '^\[WARNING\]\t.*cannot be locked' "$log"
}

# fail <what went wrong>: on the disk of the copy that ran.
fail() {
    echo "On a $disk disk $1. It said:" >&2
    cat "$copy/told" >&2
    grep -P '^\[(WARNING|ERROR|FATAL)\]|Tracking' "$log" >&2
    exit 1
}

# Each keeps the lock file that the last copy left, which can be locked without new space or write access, but the
# bare one, on which none can be made.
for disk in full read-only read-only-bare; do
    : >"$log"
    launch "${isolated[@]}" bash -euc '
        mount -t tmpfs -o size=16m tmpfs "$1"
        cp -a "$2/." "$1"
        case $3 in
        full)
            dd if=/dev/zero of="$1/filler" bs=4k 2>/dev/null || true
            ;;
        read-only-bare)
            rm "$1/dorplet.lock"
            ;&
        read-only)
            # A user namespace may not make the file system read-only, only its mount, which writes find the same.
            mount -o remount,ro "$1" 2>/dev/null || mount -o bind,remount,ro "$1"
            ;;
        esac
        exec "${@:4}"' - "$copy/home/storage" "$copy/stored" $disk
    until_running reached /bg/main_screen/
    sleep 3
    locked=$(holds_lock && echo yes || echo no)
    stop
    ! reached /bg/main_screen/first_time_update/ || fail "the catalogue was to be downloaded again"
    grep -q "Could not write" "$log" || fail "every write succeeded"
    if [[ $disk == read-only-bare ]]; then
        { [[ $locked == no ]] && warned; } || fail "nothing was said of the missing lock"
    else
        { [[ $locked == yes ]] && ! grep -q "cannot be locked" "$copy/told" "$log"; } || fail "the storage was not locked"
    fi
done

truncate --size 100 "$copy/package/data/clips/SplashLogosFC.svg"
expect 1 "package is damaged.*SplashLogosFC"
