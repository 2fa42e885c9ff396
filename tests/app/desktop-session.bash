# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop tests (desktop, wayland-desktop) share, sourced by them:
# the waits, a work folder of the run's own, and the session they start
# around the program. `case` names the run in its failures.

# shellcheck source=scripts/lib/on-exit.bash
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/on-exit.bash"

fail() {
    echo "$(basename "$0") $case: $*" >&2
    [[ -s ${work:-}/stderr ]] && { echo "the program's stderr:" >&2; cat "$work/stderr" >&2; }
    exit 1
}
# within SECONDS COMMAND...: runs COMMAND until it succeeds, for SECONDS at most.
within() {
    local tries=$(($1 * 10))
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
gone() { ! kill -0 "$1" 2>/dev/null; }
seconds_since() { awk -v from="$1" -v to="$EPOCHREALTIME" 'BEGIN { printf "%.2f", to - from }'; }

work=$(mktemp -d)
on_exit "rm -rf '$work'"
chmod 755 "$work"
mkdir -m 700 "$work/runtime"
# Nothing of the caller's session: the program meets only this desktop.
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM \
    DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY NO_AT_BRIDGE
export XDG_RUNTIME_DIR=$work/runtime HOME=$work

# start_session_bus: a session bus, its process in `session_bus`.
start_session_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/session" \
        >"$work/dbus.log" 2>&1 &
    session_bus=$!
    on_exit "kill $session_bus 2>/dev/null || true"
    within 15 test -s "$work/session" || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/session")
    export DBUS_SESSION_BUS_ADDRESS
}

# start_accessibility_bus LAUNCHER: at-spi2-core's accessibility bus, started
# by its launcher with a screen reader's status on; its address in `address`,
# its daemon's processes (dbus-daemon, or dbus-broker under its launcher) in
# `a11y_daemons`, which stall_a11y_bus stops and resume_a11y_bus resumes.
start_accessibility_bus() {
    "$1" --launch-immediately --screen-reader=1 >"$work/launcher.log" 2>&1 &
    local launcher=$!
    on_exit "kill $launcher 2>/dev/null || true"
    # Asked only once the launcher holds its name: asked before, the session
    # bus would start a launcher of its own.
    within 15 launcher_ready || fail "the accessibility bus launcher did not start"
    within 15 has_a11y_address || fail "the accessibility bus did not start"
    address=$(a11y_address)
    mapfile -t a11y_daemons < <(pgrep -P "$launcher" || true)
    [[ ${#a11y_daemons[@]} -gt 0 ]] || fail "no accessibility bus daemon under the launcher"
    mapfile -t -O "${#a11y_daemons[@]}" a11y_daemons \
        < <(pgrep -P "$(IFS=,; echo "${a11y_daemons[*]}")" || true)
    on_exit resume_a11y_bus
}
launcher_ready() {
    [[ $(gdbus call --session --timeout 2 --dest org.freedesktop.DBus \
        --object-path /org/freedesktop/DBus --method org.freedesktop.DBus.NameHasOwner \
        org.a11y.Bus 2>/dev/null) == "(true,)" ]]
}
a11y_address() {
    gdbus call --session --timeout 2 --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress 2>/dev/null | sed -n "s/^('\(.*\)',)$/\1/p"
}
has_a11y_address() { [[ -n $(a11y_address) ]]; }
stall_a11y_bus() { kill -STOP "${a11y_daemons[@]}"; }
resume_a11y_bus() { kill -CONT "${a11y_daemons[@]}" 2>/dev/null || true; }
