#!/usr/bin/env bash
# Installs what is missing, builds the release, runs the benchmarks, prints them as a table and writes build/bench.json.
# Arguments go to the benchmark program: ./bench.sh --benchmark_filter=Crowd
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages
build release lanternvale-bench

# The idle figure opens the game's window; without a display it gets a virtual one.
run=(build/release/bin/lanternvale-bench --out build/bench.json "$@")
if [[ -n ${DISPLAY-} ]]; then "${run[@]}"; else xvfb-run -a -s '-screen 0 1280x800x24' "${run[@]}"; fi
