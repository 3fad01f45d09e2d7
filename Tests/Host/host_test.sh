#!/bin/bash
# Runs the game's program as a player would. Usage: host_test.sh CASE GAME DRIVE
set -euo pipefail

game=$2
drive=$3
work=$(mktemp -d)
log=$work/log
trap 'jobs -p | xargs -r kill; rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_STATE_HOME=$work XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy

# On a display without a session bus, SDL leaves a D-Bus message behind.
echo leak:libdbus >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks:print_suppressions=0

fail() {
    echo "FAILED: $*"
    cat "$log"
    exit 1
}

# Repeats a command until it succeeds, for at most a minute.
eventually() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "never true: $*"
        sleep 0.1
    done
}

# The command must fail with one line that holds the given words.
expect_refusal() {
    local words=$1
    shift
    if "$@" >"$log" 2>&1; then fail "$* should have failed"; fi
    [[ $(wc -l <"$log") == 1 ]] && grep -q "$words" "$log" || fail "$* should have said only: $words"
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$log" &
    eventually test -s "$work/display"
    DISPLAY=:$(<"$work/display")
    export DISPLAY
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Lanternvale$')
}

# Clicks the middle of a widget of the login screen, in a window of the design size.
click() {
    local x y
    read -r x y < <(grep -o "\"$1\",\"rect\":[^]]*" "$work/widgets" |
        awk -F '[[,]' '{ printf "%d %d\n", $3 + $5 / 2, 640 - $4 - $6 / 2 }') || fail "drive does not list $1"
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

ExplainsWhatIsMissing() {
    expect_refusal "no game content" "$game" --content "$work/absent"
    expect_refusal "no display" "$game"
    expect_refusal "OpenGL ES 2" env SDL_VIDEODRIVER=dummy "$game"
    if "$game" --size 960 >"$log" 2>&1; then fail "a size without a height was accepted"; fi
}

TakesInputAndEndsCleanly() {
    echo dump | "$drive" >"$work/widgets" 2>"$log" || fail "drive ended with code $?"
    start_display
    "$game" --login-host 127.255.0.1 --size 480x320 >"$log" 2>&1 &
    local pid=$!
    eventually find_window
    xdotool windowsize "$window" 960 640 windowfocus --sync "$window"

    click Login/loginbk/namebk
    xdotool type Annx
    xdotool key BackSpace
    click Login/loginbk/pswbk
    xdotool type secret
    click Login/loginbk/go
    eventually grep -qs '"un": "Ann"' "$work/lanternvale/settings.json"
    xdotool key Escape
    eventually grep -q onKeyPressed "$log"

    kill -TERM $pid
    wait $pid || fail "the game ended with code $?"
}

"$1"
