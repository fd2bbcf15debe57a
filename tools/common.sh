# What ./play, ./test and .ci/run share. Source it; it leaves the caller's working folder alone.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { echo "kavrelon: $*" >&2; }

is_installed() { dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed; }

# install_packages [EXTRA...]: makes sure of the packages of tools/packages.txt and of those given.
install_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(awk '!/^#/ && NF { print $1 }' "$ROOT/tools/packages.txt")
    wanted+=("$@")

    if ! command -v apt-get >/dev/null; then
        say "this system has no apt. If the build fails, install the equivalents of these Debian packages:"
        echo "  ${wanted[*]}" >&2
        return
    fi

    for package in "${wanted[@]}"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            say "packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}"
            return 1
        fi
        apt=(sudo "${apt[@]}")
    fi
    say "installing ${missing[*]}"
    # One unreachable third-party source fails the update, yet the install may well succeed.
    "${apt[@]}" update || say "could not refresh every package list; trying with those at hand"
    # --no-remove: rather fail than replace anything that the machine already has.
    "${apt[@]}" install -y --no-install-recommends --no-remove "${missing[@]}"
}

# build PRESET TARGET...: builds into build/PRESET.
build() {
    local preset=$1
    shift
    [[ -f $ROOT/build/$preset/build.ninja ]] || cmake -S "$ROOT" --preset "$preset"
    cmake --build "$ROOT/build/$preset" --target "$@"
}
