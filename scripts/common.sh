# What ./play, ./test and ./bench share. Everything here writes to standard error.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libbullet-dev nlohmann-json3-dev libfmt-dev libglm-dev libcli11-dev
    libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libstb-dev libopenal-dev
    libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libgtest-dev libgmock-dev libbenchmark-dev
)

fail() {
    echo "$*" >&2
    exit 2
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing.
require() {
    command -v dpkg-query >/dev/null || fail "This needs Debian 12, with these packages: $*"
    local installed package missing=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    [[ $(. /etc/os-release && echo "$ID") == debian ]] || fail "Please install these packages: ${missing[*]}"
    echo "Installing ${missing[*]}" >&2
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET: makes build/PRESET, or brings it up to date with the files that exist.
configure() {
    require "${packages[@]}"
    if [[ $root/build/$1/build.ninja -nt $root/CMakePresets.json ]]; then
        local output
        output=$(ninja -C "$root/build/$1" --quiet build.ninja) || fail "$output"
    else
        cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null
    fi
}

# build PRESET TARGET...: says nothing when all is up to date.
build() {
    local progress=()
    [[ -t 2 ]] || progress=(--quiet)
    ninja -C "$root/build/$1" -j "$jobs" "${progress[@]}" "${@:2}" | without_idle_messages >&2
}

# Drops the lines that ninja prints whether or not it builds anything: the folder it works in, the check of the
# folders that the build lists by pattern, and that there was nothing to do.
without_idle_messages() {
    grep --line-buffered -v -x -e 'ninja: no work to do\.' -e 'ninja: Entering directory .*' \
        -e '\[[0-9]*/[0-9]*\] Re-checking globbed directories\.\.\.' || true
}

# suites PRESET KIND: the folders that have tests, or benchmarks.
suites() {
    ninja -C "$root/build/$1" -t targets all | sed -n "s/^\([a-z]*\)_$2: phony$/\1/p" | grep -vx all | sort -u
}

# require_suite PRESET KIND FOLDER
require_suite() {
    local known
    known=$(suites "$1" "$2")
    grep -qxF -- "$3" <<<"$known" || fail "There are no $2 for \"$3\". Choose one of:" $known
}
