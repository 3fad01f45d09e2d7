#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test. Arguments go to ctest: ./test.sh -R Mail
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages
build sanitize
# As many tests at once as there are cores, unless CTEST_PARALLEL_LEVEL says otherwise.
ctest --preset sanitize --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
