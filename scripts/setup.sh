# shellcheck shell=bash
# What ./play and ./check share. Both take the project's folder as $root.

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: taking it that the like of scripts/packages.txt is installed." >&2
        return
    fi
    local package missing=() as_root=()
    while read -r package; do
        dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done < <(grep '^[a-z]' "${root:?}/scripts/packages.txt")
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# configure FOLDER [OPTION...] leaves a folder that is already configured as it is.
configure() {
    local folder=${root:?}/$1
    shift
    [[ -f $folder/build.ninja || -f $folder/Makefile ]] || cmake -G Ninja -S "$root" -B "$folder" "$@"
}
