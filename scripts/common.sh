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

# build PRESET [TARGET...], with every core unless CMAKE_BUILD_PARALLEL_LEVEL bounds the jobs.
build() (
    local preset=$1
    shift
    take_turn "$preset"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
)
