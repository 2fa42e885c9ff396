# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need a virtual X server.

source "$(dirname "${BASH_SOURCE[0]}")/on-exit.bash"

# start_xvfb SCREEN: starts Xvfb on a free display with the screen geometry
# given (such as 1024x768x24), waits until it accepts clients, and exports
# DISPLAY. The server is stopped when the script exits, however it exits.
# Fails, naming the script, if the server does not start.

start_xvfb() {
    local displayfile
    displayfile=$(mktemp)
    # Xvfb picks a free display and writes its number once it accepts clients.
    # It never resets: a reset, when the last client leaves (a script's probe
    # with xprop), drops a client that connects meanwhile, and clears the
    # root window's properties.
    Xvfb -displayfd 3 -screen 0 "$1" -br -noreset -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
    zelmora_xvfb_pid=$!
    on_exit "kill $zelmora_xvfb_pid 2>/dev/null || true; rm -f '$displayfile'"
    for _ in $(seq 100); do
        [[ -s $displayfile ]] && break
        kill -0 "$zelmora_xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ ! -s $displayfile ]]; then
        echo "$(basename "$0"): Xvfb did not start" >&2
        return 1
    fi
    DISPLAY=:$(head -n 1 "$displayfile")
    export DISPLAY
}

# find_window NAME SECONDS: prints the id of the first visible window whose
# name matches the regular expression NAME, within SECONDS. xdotool's own
# wait (--sync) gives up on the whole search with an X error when a window
# goes away while it looks, as wine's do at start, so each look is a new one.
find_window() {
    local id deadline=$((SECONDS + $2))
    while ((SECONDS < deadline)); do
        id=$(timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.2
    done
    return 1
}

stop_xvfb() {
    kill "$zelmora_xvfb_pid" 2>/dev/null || true
    unset DISPLAY
}
