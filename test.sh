#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests. Arguments go to ctest: ./test.sh -R Navigator
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build dev build
run_tests build "$@"
