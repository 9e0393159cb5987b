# What ./play and ./check share. Sourced, with $root set to the top of the repository.

# Installs what is missing of packages.txt.
install_packages() {
    local wanted missing as_root=()
    mapfile -t wanted < <(grep -Ev '^\s*(#|$)' "$root/packages.txt")

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Pavolia needs the equivalents of: ${wanted[*]}" >&2
        return
    fi

    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -Fxv -f <(
        dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq || echo "Could not refresh the package lists; trying the old ones." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures on first use; after that Ninja knows when to do so again.
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || (cd "$root" && cmake --preset "$preset")
    cmake --build "$root/build/$preset" ${1:+--target "$@"}
}
