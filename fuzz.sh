#!/usr/bin/env bash
# ./fuzz.sh client|files [SECONDS [LIBFUZZER OPTION...]]: fuzzes the client with messages and taps, or its file loaders.
# The corpus and whatever is found stay in build/fuzz/<target>.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

target=${1:?client or files}
seconds=${2:-600}
install_packages
build fuzz "fuzz_$target"

work=$PWD/build/fuzz/$target
mkdir -p "$work/corpus"
if [[ $target == files ]]; then
    # Two small files of each kind from each folder, named by their paths, since folders share file names.
    find build/content -type f -size -48k -not -path '*/.work/*' -not -name '*.mp3' | sort |
        awk '{ kind = $0; sub(/\/[^\/.]*\./, " ", kind) } seen[kind]++ < 2' |
        while read -r file; do cp -f "$file" "$work/corpus/${file//\//_}"; done
    # And what the game's own files never hold.
    cp -f Tests/Fuzz/Seeds/* "$work/corpus"
    options=(-max_len=49152)
else
    options=(-max_len=512 -len_control=0)
fi

# Both keep the client alive between inputs, so leaks are looked for at the end only.
"build/fuzz/bin/fuzz_$target" "$work/corpus" -artifact_prefix="$work/" -max_total_time="$seconds" -timeout=30 \
    -detect_leaks=0 -rss_limit_mb=4096 "${options[@]}" "${@:3}"
