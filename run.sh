#!/usr/bin/env bash
# Installs what is missing, builds, starts the local server and opens the game. Arguments go to the game; with
# --login-host HOST, or LANTERNVALE_LOGIN_HOST set, no server is started.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
bin=$root/build/release/bin

(
    cd "$root"
    source scripts/common.sh
    install_packages
    build release game lanternvale-server content
)

needs_server() {
    [[ -z ${LANTERNVALE_LOGIN_HOST-} ]] || return 1
    for argument; do
        case $argument in --login-host | --login-host=* | --help | -h | --version) return 1 ;; esac
    done
}

# The server must know the same tables and maps as the game.
start_server() {
    local content=() greeting
    while (($#)); do
        case $1 in --content) content=("$1" "${2-}") ;; --content=*) content=("$1") ;; esac
        shift
    done
    exec 3< <(exec "$bin/lanternvale-server" "${content[@]}")
    server=$!
    trap 'kill "$server" 2>/dev/null || true' EXIT
    # It prints one line once it listens, or says on standard error why it cannot.
    read -r greeting <&3 || exit 1
    echo "$greeting"
}

if needs_server "$@"; then start_server "$@"; fi
"$bin/lanternvale" "$@"
