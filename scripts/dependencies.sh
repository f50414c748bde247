# Sourced by ./play and ./check: the Debian packages that they need, and how the missing ones are installed.

game_packages=(
    g++ make cmake pkg-config
    libsdl2-dev libvorbis-dev librsvg2-dev libcairo2-dev libpango1.0-dev liblz4-dev
    libpugixml-dev libtomlplusplus-dev nlohmann-json3-dev libcli11-dev
    libcurl4-openssl-dev libsodium-dev libzip-dev liblua5.4-dev
    ca-certificates xdg-utils fonts-noto-core fonts-noto-cjk
)

check_packages=(
    libgtest-dev libgmock-dev libssl-dev
    xvfb xdotool x11proto-dev openssl clang-format clang-tidy
)

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. If the build fails, install what Debian calls: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    # One unreachable source need not stop us: the install tells whether anything is really lacking.
    "${as_root[@]}" apt-get update || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
}
