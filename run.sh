#!/usr/bin/env bash
# Installs what is missing, builds, and opens the app with the sample service behind it.
# Arguments go to the app: ./run.sh --help
set -euo pipefail
project=$(dirname "$(readlink -f "$0")")
source "$project/tools/setup.sh"

install_packages "${BUILD_PACKAGES[@]}"
(cd "$project" && build dev build dorplet sample-service sample_catalogue)

if [[ " $* " == *" --help "* ]]; then
    exec "$project/build/dorplet" --help
fi
# The app reads all its settings before it does anything, so with --help after them it checks them and stops there.
"$project/build/dorplet" "$@" --help >/dev/null || exit

# value_of <setting> <argument>...: what the arguments set the setting to, the last time, in either form.
value_of() {
    local name=$1 value=
    shift
    while (($#)); do
        case $1 in
        "$name") value=${2-} ;;
        "$name"=*) value=${1#*=} ;;
        esac
        shift
    done
    echo "$value"
}

if [[ -z ${DISPLAY-}${WAYLAND_DISPLAY-}${QT_QPA_PLATFORM-} && $OSTYPE != darwin* ]]; then
    echo "There is no display, so the app takes a tour of its screens off screen, with --screen and --language."
    (cd "$project" && build dev build journey_tests)
    DORPLET_TOUR_SCREEN=$(value_of --screen "$@") DORPLET_TOUR_LANGUAGE=$(value_of --language "$@") \
        DORPLET_SCREENSHOTS=1 "$project/build/journey_tests" --gtest_filter='Tour.VisitsEveryScreen' --gtest_brief=1
    folder=$(ls -dt "$project"/build/screenshots/tour-*/ | head -n 1)
    echo "The screenshots are in ${folder%/}"
    exit
fi

"$project/build/sample-service" &
service=$!
trap 'kill "$service" 2>/dev/null || true' EXIT

# Until the service listens, or has given up because another one has the port.
while kill -0 "$service" 2>/dev/null && ! (: </dev/tcp/127.0.0.1/8741) 2>/dev/null; do
    sleep 0.05
done

"$project/build/dorplet" "$@"
