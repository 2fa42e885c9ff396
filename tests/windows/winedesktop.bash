# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that use the Windows program under wine as a person
# would: in a virtual X server with a window manager, with real keys, the
# fields read back through the clipboard, which wine shares with X.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/xvfb.bash"

# start_wine_desktop WINE: a virtual X server, openbox and a session of WINE
# (the project's wine, cmake/toolchains/wine), all ended when the script exits.
start_wine_desktop() {
    start_xvfb 1024x768x24 || return 1
    openbox --sm-disable >/dev/null 2>&1 &
    on_exit "kill $! 2>/dev/null || true"
    "$1" --new-session || { echo "$(basename "$0"): wine did not start" >&2; return 1; }
    on_exit "'$1' --end-session"
}

# clipboard_after KEYS...: prints what the clipboard holds once the keys have
# copied something into it, within 10 s; fails, saying so, if nothing came.
clipboard_after() {
    local text
    xclip -selection clipboard </dev/null >/dev/null 2>&1
    xdotool key "$@"
    for _ in $(seq 100); do
        text=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r') || true
        [[ -n $text ]] && { printf '%s\n' "$text"; return 0; }
        sleep 0.1
    done
    echo "$(basename "$0"): nothing reached the clipboard after $*" >&2
    return 1
}
