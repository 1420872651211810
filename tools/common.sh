# Shared by ./play, ./test and bench/run, which source it.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of tools/packages.txt yourself." >&2
        return
    fi
    local package missing=() sudo=()
    for package in $(sed 's/#.*//' "$root/tools/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    cmake -S "$root" -B "$root/$1" -G Ninja --log-level=WARNING -DDOVRANA_QUICK=OFF "${@:2}" >/dev/null
}

# build FOLDER [TARGET...]
build() {
    ninja -C "$root/$1" -j "$(nproc)" "${@:2}"
}
