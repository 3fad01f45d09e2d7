#!/usr/bin/env bash
# scripts/play.sh BIN [ARGUMENT...]: what run.sh does once it has built. Starts the local server of BIN unless the
# arguments or LANTERNVALE_LOGIN_HOST name another, then opens the game of BIN with the arguments.
set -euo pipefail
bin=$1
shift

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
