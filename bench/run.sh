#!/usr/bin/env bash
# Installs what is missing, builds the release, and prints its measures beside their baselines and goals.
# Arguments choose among them: bench/run.sh start frames idle memory growth download
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" libxdamage-dev >&2
build release build-release measure >&2

unset WAYLAND_DISPLAY QT_QPA_PLATFORM
xvfb-run --auto-servernum --server-args='-screen 0 1920x1080x24' build-release/measure "$@"
