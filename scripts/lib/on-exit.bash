# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that must clean up after themselves.

# on_exit COMMAND: runs COMMAND when the script exits, after those added
# before it, whether the script ends well or not.
zelmora_exit_commands=()
on_exit() {
    zelmora_exit_commands+=("$1")
    trap zelmora_run_exit_commands EXIT
}
zelmora_run_exit_commands() {
    local command
    for command in "${zelmora_exit_commands[@]}"; do
        eval "$command" || true
    done
}
