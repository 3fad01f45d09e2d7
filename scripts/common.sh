# Shared by run.sh, test.sh, bench.sh and fuzz.sh, which source it from the repository's root.

# Scripts that run at once, such as two ./run.sh for two players, take turns at each job: install, or build a preset.
take_turn() {
    mkdir -p build
    exec {turn}>>"build/.$1.lock"
    flock --nonblock "$turn" || {
        echo "Waiting for another script, which holds build/.$1.lock"
        flock "$turn"
    }
}

install_packages() (
    take_turn install
    local package missing=() sudo=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed" ]] || missing+=("$package")
    done < <(grep -vE '^(#|$)' packages.txt)
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
)

# build PRESET [TARGET...], with every core unless CMAKE_BUILD_PARALLEL_LEVEL bounds the jobs. The steps go to
# build/PRESET.log; the terminal gets one line, the count of steps done on a terminal, and the log's end on a failure.
build() (
    set -o pipefail
    local preset=$1 log=build/$1.log
    shift
    take_turn "$preset"
    echo "Building $preset${1:+ ($*)}; the steps go to $log"
    if ! {
        { [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"; } &&
            cmake --build --preset "$preset" ${1:+--target "$@"}
    } 2>&1 | tee "$log" | show_progress; then
        echo "The build of $preset failed. The end of $log:"
        tail -n 60 "$log"
        return 1
    fi
)

# Shows Ninja's [done/all] on one line of a terminal, and nothing elsewhere.
show_progress() {
    local line
    if [[ ! -t 1 ]]; then
        cat >/dev/null
        return
    fi
    while IFS= read -r line; do
        [[ $line =~ ^\[([0-9]+/[0-9]+)\] ]] && printf '\r  %s steps' "${BASH_REMATCH[1]}"
    done
    printf '\r\e[K'
}
