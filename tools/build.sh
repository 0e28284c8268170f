# shellcheck shell=bash
# What ./play, ./test and .ci/run share. Progress goes to standard error, so that standard output is the program's own.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# listed_packages GROUP_PATTERN: the lines "package why" of those groups.
listed_packages() {
    sed -nE "s/^($1) +//p" "$root/tools/packages.txt"
}

installed_packages() {
    # shellcheck disable=SC2046 # one word for each package
    { dpkg-query -W -f '${db:Status-Status} ${Package}\n' $(listed_packages '[a-z]+' | cut -d' ' -f1) 2>/dev/null || true; } |
        sed -n 's/^installed //p'
}

is_debian() {
    grep -qx 'ID=debian' /etc/os-release 2>/dev/null
}

# need_packages GROUP_PATTERN: installs those that are missing. Elsewhere than on Debian it can only name them.
need_packages() {
    local missing names as_root=()
    missing=$(listed_packages "$1" | awk -v have=" $(installed_packages | tr '\n' ' ')" '!index(have, " " $1 " ")')
    [[ -n $missing ]] || return 0

    if ! is_debian; then
        if [[ $1 != play || ! -x $root/build/release/bin/simmerstreet ]]; then
            printf 'This is not Debian, so nothing is installed for you. The build needs the like of:\n%s\n\n' "$missing" >&2
        fi
        return 0
    fi

    printf 'Installing what is missing:\n%s\n\n' "$missing" >&2
    mapfile -t names < <(cut -d' ' -f1 <<<"$missing")
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${names[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    # One broken source among the user's own should not stop us while the packages can still be had.
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=300 "${names[@]}" >&2 </dev/null
}

# build PRESET TARGET: with SIMMER_WERROR=ON in the environment, warnings are errors.
build() {
    local folder=$root/build/$1 wanted
    mkdir -p "$folder"
    (
        flock 9
        # Parts of the build depend on what is installed, so new packages mean configuring again.
        wanted="${SIMMER_WERROR:-OFF} $(installed_packages)"
        # Elsewhere than on Debian we cannot tell what is new, so all but a plain start configure every time.
        is_debian || [[ $2 == simmerstreet ]] || rm -f "$folder/configured-for"
        if [[ ! -f $folder/build.ninja || $wanted != "$(cat "$folder/configured-for" 2>/dev/null)" ]]; then
            cmake -S "$root" --preset "$1" -DSIMMER_WERROR="${SIMMER_WERROR:-OFF}" || exit
            printf '%s' "$wanted" >"$folder/configured-for"
        fi
        cmake --build "$folder" --target "$2" 9>&-
    ) 9>"$folder/lock" >&2 </dev/null
}
