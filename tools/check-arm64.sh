#!/usr/bin/env bash
# Compiles every source of a build for arm64, syntax only, with the flags that the build gave it, so that code which
# compiles only on the machine at hand shows at once. The build's folder is the argument, by default build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

if [[ $(uname -m) == aarch64 ]]; then
    echo "This machine is arm64 itself, so its own build has compiled every source for arm64."
    exit 0
fi
install_packages "${CROSS_PACKAGES[@]}"

readonly build=${1:-build} compiler=aarch64-linux-gnu-g++
readonly commands=$build/compile_commands.json
if [[ ! -f $commands ]]; then
    echo "$commands is missing: build first, as ./test.sh does." >&2
    exit 1
fi
work=$(realpath "$build")/arm64
rm -rf "$work"
mkdir -p "$work/include" "$work/precompiled"

# The cross compiler reads the headers that all architectures share, but not the few that Debian keeps per
# architecture. It gets copies of those that the sources need, not the host's whole folder.
host_headers=/usr/include/$(gcc -print-multiarch)
for header in openssl/configuration.h openssl/opensslconf.h; do
    mkdir -p "$work/include/$(dirname "$header")"
    cp "$host_headers/$header" "$work/include/$header"
done

# A precompiled header is included as its text, since what was compiled of it is for the host's compiler.
while IFS= read -r -d '' header; do
    target=$(basename "$(dirname "$header")" .dir)
    cp "$header" "$work/precompiled/$target.hxx"
done < <(find "$build" -name cmake_pch.hxx -print0)

sources='.[] | select(.file | endswith(".cpp"))'
echo "Compiling $(jq "[$sources] | length" "$commands") sources for arm64"
jq -r "$sources | \"cd \" + (.directory | @sh) + \" && \" + .command" "$commands" |
    sed -E -e "s#&& [^ ]+ #\&\& $compiler -fsyntax-only -idirafter $work/include #" -e 's# -o [^ ]+##' \
        -e 's# -Winvalid-pch##' -e "s#-include [^ ]*/([^/ ]+)\\.dir/cmake_pch\\.hxx#-include $work/precompiled/\\1.hxx#" |
    xargs -d '\n' -P "$(nproc)" -I{} sh -c '{}' || {
    echo "Some sources do not compile for arm64." >&2
    exit 1
}
echo "Every source compiles for arm64."
