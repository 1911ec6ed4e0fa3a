# shellcheck shell=bash
# Shared by run.sh, test.sh and the other entry points, which source it from the project's root.

BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev libqt6opengl6-dev qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
    libcpp-httplib-dev libgtest-dev libgmock-dev zlib1g-dev espeak-ng ffmpeg
    fonts-comfortaa fonts-crosextra-carlito fonts-sil-andika fonts-noto-cjk
)
TEST_PACKAGES=(xvfb xauth xdotool libgl1-mesa-dri curl)
# For the check that every source compiles for arm64.
CROSS_PACKAGES=(g++-aarch64-linux-gnu jq)

# install_packages <Debian package>...: installs those that are missing.
install_packages() {
    if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
        echo "This is not Debian 12, so nothing is installed. The project needs your system's equivalents of:" >&2
        echo "  $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please install, as root: apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> <folder> [<target>...]: without targets, everything.
build() {
    local preset=$1 folder=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
    cmake --build "$folder" ${1:+--target "$@"}
}

# run_tests <folder> [<ctest option>...]
run_tests() {
    ctest --test-dir "$@" --parallel "$(nproc)" --output-on-failure --no-tests=error
}
