# Shared by ./run, ./run-tests, bench/run and .ci/run, which source it from the top of the tree.

# ncurses-term describes the terminals that ncurses itself leaves out, PuTTY's among them.
build_packages=(g++ cmake make ninja-build pkg-config libncurses-dev libsdl2-dev ncurses-term
    console-setup-linux hershey-fonts-data)
# acl and attr give the access lists and attributes that a save must keep; the next make the
# disks and shared folders that a save meets; the shells run the programs as their jobs.
test_packages=(libgtest-dev libgmock-dev libx11-dev tmux xvfb xdotool tzdata acl attr
    fusefat dosfstools e2fsprogs python3-fusepy bindfs ntfs-3g btrfs-progs xfsprogs
    zsh mksh fish)

fail() {
    echo "$*" >&2
    exit 1
}

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; the build needs the like of: $*" >&2
        return
    fi
    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    local advice="As root, run: apt-get install ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "Packages are missing, and there is no sudo. $advice"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}. This may take some minutes." >&2
    # On a terminal the package manager shows its own progress; a log gets only its errors.
    local quiet=(-qq) shown=/dev/null
    if [[ -t 2 ]]; then
        quiet=()
        shown=/dev/stderr
    fi
    "${as_root[@]}" apt-get update "${quiet[@]}" </dev/null >"$shown" || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y "${quiet[@]}" --no-install-recommends "${missing[@]}" </dev/null \
        >"$shown" || fail "The packages could not be installed. $advice"
}

# Turns the "[12/345]" or "[ 42%]" lines of a build into one line that counts up, or into dots off a terminal.
show_progress() {
    local line shown=
    while IFS= read -r line; do
        [[ $line =~ ^\[\ *([0-9]+%|[0-9]+/[0-9]+)\]\ (Building|Linking|Generating) ]] || continue
        if [[ -t 2 ]]; then
            printf '\rBuilding ZUV %s ' "${BASH_REMATCH[1]}"
        else
            printf .
        fi
        shown=yes
    done >&2
    [[ -z $shown ]] || echo >&2
}

# build DIRECTORY [CMAKE-OPTION...]: builds quietly, and shows the log only when that fails.
build() {
    local directory=$1 log=$1/build.log
    shift
    mkdir -p "$directory"
    {
        if (($# > 0)) || [[ ! -f $directory/cmake_install.cmake ]]; then
            CMAKE_GENERATOR=Ninja cmake -B "$directory" "$@"
        fi && cmake --build "$directory" --parallel "$(nproc)"
    } 2>&1 </dev/null | tee "$log" | show_progress && return
    tail -n 60 "$log" >&2
    fail "The build failed; the whole log is in $log."
}

# Runs every test of a build directory; further arguments go to CTest. Each test that skipped
# itself is named at the end, with its reason.
run_tests() {
    local status=0
    ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}" ||
        status=$?
    tell_skipped "$1/Testing/Temporary/LastTest.log"
    return "$status"
}

# GoogleTest writes "FILE:LINE: Skipped", the reason on the next line, and later "[  SKIPPED ] NAME".
tell_skipped() {
    [[ -f $1 ]] || return 0
    awk '/: Skipped$/ { getline reason }
         /^\[  SKIPPED \] [^ ]+ \(/ { print "Skipped " $4 ": " reason }' "$1" >&2
}
