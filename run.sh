#!/usr/bin/env bash
# Installs what is missing, builds, starts the local server and opens the game. Arguments go to the game; with
# --login-host HOST, or LANTERNVALE_LOGIN_HOST set, no server is started.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
    cd "$root"
    source scripts/common.sh
    install_packages
    build release game lanternvale-server content
)
exec "$root/scripts/play.sh" "$root/build/release/bin" "$@"
