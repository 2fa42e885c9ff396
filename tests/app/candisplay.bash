#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/run's decision whether the window can be shown before it starts the
# program, row by row: the environment, the arguments, and the answer.
# Run as: candisplay.bash <scripts/lib/display.bash>
set -uo pipefail
source "$1"
failures=0
# name | DISPLAY | WAYLAND_DISPLAY | QT_QPA_PLATFORM | arguments | can show (yes/no)
rows=(
    "nothing at all||||-|no"
    "an X display|:0|||-|yes"
    "a Wayland display||wayland-0||-|yes"
    "offscreen without a display|||offscreen|-|yes"
    "offscreen with options|||offscreen:enable_fonts|-|yes"
    "minimal|||minimal|-|yes"
    "offscreen after another platform|||wayland;offscreen|-|yes"
    "xcb without a display|||xcb|-|no"
    "wayland without a display|||wayland|-|no"
    "-platform offscreen||||-platform offscreen|yes"
    "--platform offscreen||||--platform offscreen|yes"
    "-platform xcb wins over offscreen|||offscreen|-platform xcb|no"
    "-display without DISPLAY||||-display :0|yes"
)
for row in "${rows[@]}"; do
    IFS='|' read -r name display wayland platform arguments expected <<<"$row"
    [[ $arguments == - ]] && arguments=""
    # shellcheck disable=SC2086 # the arguments are split as a shell would
    if env -i PATH="$PATH" DISPLAY="$display" WAYLAND_DISPLAY="$wayland" \
        ${platform:+QT_QPA_PLATFORM="$platform"} \
        bash -c 'source "$0"; zelmora_can_show "$@"' "$1" $arguments; then
        got=yes
    else
        got=no
    fi
    if [[ $got != "$expected" ]]; then
        echo "FAIL: $name: can show is $got, should be $expected"
        failures=$((failures + 1))
    else
        echo "PASS: $name"
    fi
done
exit $((failures > 0))
