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

if [[ -z ${DISPLAY-}${WAYLAND_DISPLAY-}${QT_QPA_PLATFORM-} && $OSTYPE != darwin* ]]; then
    echo "There is no display, so the app takes a tour of its screens off screen."
    (cd "$project" && build dev build journey_tests)
    DORPLET_SCREENSHOTS=1 "$project/build/journey_tests" --gtest_filter='Tour.VisitsEveryScreen' --gtest_brief=1
    echo "The screenshots are in $project/build/screenshots"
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
