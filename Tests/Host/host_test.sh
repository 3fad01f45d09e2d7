#!/bin/bash
# Runs the game's programs as players would. Usage: host_test.sh CASE GAME DRIVE SERVER SCREENS
set -euo pipefail

# The README's recipe for two players takes 127.0.0.1, so that case has a network, and processes, of its own.
if [[ $1 == TwoPlayersFromTheReadmeSeeEachOtherWalk && -z ${LV_OWN_NETWORK-} ]]; then
    LV_OWN_NETWORK=1 exec unshare --map-root-user --net --pid --fork --kill-child --mount-proc "$0" "$@"
fi

game=$2
drive=$3
server=$4
screens=$5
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
    if [[ -s $work/display.log ]]; then echo "The display server said:" && cat "$work/display.log"; fi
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
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/display.log" &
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
    eventually grep -q onKeyPressed "$work/lanternvale/lanternvale.log"

    kill -TERM $pid
    wait $pid || fail "the game ended with code $?"
    grep -q "item count" "$work/lanternvale/lanternvale.log" || fail "the tables read are not in the log"
    if grep -q "item count\|onKeyPressed" "$log"; then fail "informational lines reached the terminal"; fi
}

# Without a sound card the game plays on, and only its own line says so.
PlaysOnWithoutSound() {
    start_display
    SDL_AUDIODRIVER=alsa "$game" --login-host 127.255.0.1 >"$log" 2>&1 &
    local pid=$!
    eventually find_window
    kill -TERM $pid
    wait $pid || fail "the game ended with code $?"
    if grep -q "^ALSA lib" "$log"; then fail "the sound library wrote to the terminal"; fi
    grep -q "^warning: Playing without sound" "$log" || fail "the game did not say that it plays without sound"
}

declare -A to from windows
answer=

# Plays the window through its pipes as the player NAME.
open_player() {
    local name=$1
    windows[$name]=$2
    exec {to[$name]}>"$work/$2.in" {from[$name]}<"$work/$2.out"
}

# Gives the player a command and leaves its answer in $answer. Any refusal fails the test.
ask() {
    local name=$1
    shift
    echo "$*" >&"${to[$name]}"
    IFS= read -r -t 60 -u "${from[$name]}" answer || fail "$name did not answer \"$*\""
    [[ $(jq -r .ok <<<"$answer") == true ]] || fail "$name could not $*: $answer"
}

# Ends the player as a person would, by closing its input, and requires a clean end.
stop_player() {
    local code=$work/${windows[$1]}.code
    exec {to[$1]}>&- {from[$1]}<&-
    eventually test -s "$code"
    [[ $(<"$code") == 0 ]] || fail "$1 ended with code $(<"$code")"
}

# From the login screen to the world, as a new account with a new character.
enter_world() {
    local player=$1 name=$2 race=$3 country=$4
    ask "$player" tap Login/loginbk/inputname
    ask "$player" type "$player"
    ask "$player" tap Login/loginbk/inputpassword
    ask "$player" type secret
    ask "$player" tap Login/loginbk/go
    ask "$player" wait Zone/bg/hintbk/hintlogin
    ask "$player" tap Zone/bg/hintbk/hintlogin
    ask "$player" wait CreateRole/go
    ask "$player" tap "CreateRole/raceimgblock/$race"
    ask "$player" tap "CreateRole/countryblock/$country"
    ask "$player" tap CreateRole/nameblock/inputname
    ask "$player" type "$name"
    ask "$player" tap CreateRole/go
    ask "$player" wait SelectRole/bg/rolebk/roles/0/name
    ask "$player" tap SelectRole/bg/go
    ask "$player" wait Main/headlead/name
}

# Sets x and y to the top middle of the name over a head in the player's last dump; false if it is not drawn.
find_name() {
    read -r x y < <(jq -r --arg name "$1" \
        '.labels[] | select(.text == $name) | .rect | "\(.[0] + .[2] / 2 | round) \(.[1] + .[3] | round)"' \
        <<<"$answer") || return 1
}

# Lets the player's game run a tenth of a second, then looks for the name.
sees() {
    ask "$1" frames 6
    ask "$1" dump
    find_name "$2"
}

# Sets dx and dy to where the second name is drawn from the first on the player's screen.
offset() {
    ask "$1" dump
    find_name "$2" || return 1
    local from_x=$x from_y=$y
    find_name "$3" || return 1
    dx=$((x - from_x)) dy=$((y - from_y))
}

near() {
    (((($1) - ($2)) ** 2 <= ($3) ** 2))
}

# True once both players, playing on, agree on where Oswin stands from Tamsin, and that is within a tile of X across.
agree_where_oswin_is() {
    local tile=64 seen_x seen_y
    ask tamsin frames 6
    ask oswin frames 6
    offset tamsin Tamsin Oswin && seen_x=$dx seen_y=$dy && offset oswin Tamsin Oswin || return 1
    near "$seen_x" "$dx" 2 && near "$seen_y" "$dy" 2 && near "$dx" "$1" "$tile"
}

# Types the README's recipe for two players into a fresh terminal. Its ./run.sh there is what run.sh does after the
# build, on the programs under test, and each window it opens is a `drive` with the same options, played through the
# pipes named after the window's state folder.
type_recipe() {
    local source recipe
    source=$(cd "$(dirname "$0")/../.." && pwd)
    recipe=$(awk '/^### Two players/ { found = 1 } found && /^    / { print substr($0, 5); code = 1; next }
                  code { exit }' "$source/README.md")
    [[ -n $recipe ]] || fail "the README has no recipe for two players"

    mkdir "$work/bin" "$work/terminal"
    ln -s "$server" "$work/bin/lanternvale-server"
    cat >"$work/bin/lanternvale" <<'EOF'
#!/bin/bash
state=$XDG_STATE_HOME/lanternvale
for ((i = 1; i < $#; i++)); do
    j=$((i + 1))
    [[ ${!i} == --state-dir ]] && state=${!j}
done
[[ " $* " == *" --state-dir "* ]] || set -- "$@" --state-dir "$state"
name=$(basename "$state")
mkfifo "$work/$name.in" "$work/$name.out"
echo "$name" >>"$work/windows"
"$drive" "$@" <"$work/$name.in" >"$work/$name.out"
echo $? >"$work/$name.code"
EOF
    chmod +x "$work/bin/lanternvale"
    printf '#!/bin/bash\nexec %q %q "$@"\n' "$source/scripts/play.sh" "$work/bin" >"$work/terminal/run.sh"
    chmod +x "$work/terminal/run.sh"

    export work drive
    (cd "$work/terminal" && HOME=$work && eval "$recipe") >>"$log" 2>&1 &
    terminal=$!
}

both_windows_open() {
    [[ -f $work/windows && $(wc -l <"$work/windows") == 2 ]]
}

server_stopped() {
    ! pgrep -f "$work/bin/lanternvale-server" >/dev/null
}

TwoPlayersFromTheReadmeSeeEachOtherWalk() {
    ip link set lo up
    type_recipe
    eventually both_windows_open
    eventually grep -qF "Listening on 127.0.0.1:" "$log"
    local first second
    { read -r first && read -r second; } <"$work/windows"
    [[ $first != "$second" ]] || fail "both windows keep their state in $first"
    open_player tamsin "$first"
    open_player oswin "$second"

    enter_world tamsin Tamsin wizard_g horde
    enter_world oswin Oswin warrior_b alliance
    eventually sees tamsin Oswin
    eventually sees oswin Tamsin

    # Oswin walks by a tap on the ground to the right of his feet, which are below his name, and Tamsin sees him go.
    offset tamsin Tamsin Oswin || fail "Tamsin no longer sees both names"
    local before=$dx
    ask oswin dump
    find_name Oswin || fail "Oswin no longer sees his name"
    ask oswin tap $((x + 200)) $((y - 150))
    eventually agree_where_oswin_is $((before + 200))

    for player in tamsin oswin; do ask "$player" shot "$screens/two_players_seen_by_$player.png"; done
    for player in tamsin oswin; do stop_player "$player"; done
    wait "$terminal" || fail "the recipe's last line ended with code $?"
    eventually server_stopped
    if grep -q '^error: ' "$log"; then fail "an error was logged"; fi
}

"$1"
