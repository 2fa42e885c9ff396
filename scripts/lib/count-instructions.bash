# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions per repetition of a command's work, counted by callgrind: the
# command runs at two repetition counts and the difference in instructions is
# divided by the difference in counts, so start-up and exit cancel out. The
# figure is the same on a busy machine as on a quiet one.

# instructions_per_repetition COMMAND... ; the repetition count is appended
# to the command as its last argument.
instructions_per_repetition() {
    local low=2000 high=22000 out total_low total_high
    out=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" "$low" >/dev/null 2>&1
    total_low=$(sed -n 's/^summary: //p' "$out")
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" "$high" >/dev/null 2>&1
    total_high=$(sed -n 's/^summary: //p' "$out")
    rm -f "$out"
    echo $(((total_high - total_low + (high - low) / 2) / (high - low)))
}
