# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that click the real window at its controls' middles,
# as the layout table has them (form1centres.cpp).

# read_centres COMMAND...: runs the form1_centres program (through COMMAND's
# first words, such as wine) and fills `centre`, control name to "x y"; fails
# unless all seven controls are listed.
read_centres() {
    declare -gA centre=()
    local name x y
    while read -r name x y; do
        centre[$name]="$x ${y%$'\r'}"
    done < <(timeout 60 "$@" 2>/dev/null)
    [[ ${#centre[@]} -eq 7 ]]
}

# click WINDOW CONTROL: a click of the first mouse button on CONTROL.
click() {
    # shellcheck disable=SC2086 # a centre is two numbers
    xdotool mousemove --window "$1" ${centre[$2]} click 1
}
