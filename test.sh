#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test. Arguments go to ctest: ./test.sh -R Mail
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages
build sanitize
ctest --preset sanitize --parallel "$(nproc)" "$@"
