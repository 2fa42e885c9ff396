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

# instructions_to_first_paint [NAME=VALUE...] PROGRAM [ARGS...]: the
# instructions from exec to the end of the first QBackingStore::flush, where a
# Widgets program hands its first painted frame to the display server (X11 and
# Wayland alike); callgrind dumps its counts there and the program is then
# ended. The program runs with the variables given and PATH and HOME alone, so
# that nothing of the caller's environment counts. With ZELMORA_PROFILES set
# to a folder, the dump is kept there as NAME.callgrind for callgrind_annotate,
# NAME being ZELMORA_PROFILE_NAME or the program's.
instructions_to_first_paint() {
    local variables=() folder pid total
    while [[ $1 == *=* ]]; do
        variables+=("$1")
        shift
    done
    folder=$(mktemp -d)
    env -i PATH="$PATH" HOME="$HOME" "${variables[@]}" valgrind --tool=callgrind \
        --dump-after='QBackingStore::flush(*' --callgrind-out-file="$folder/profile" \
        "$@" >"$folder/log" 2>&1 &
    pid=$!
    for _ in $(seq 1200); do # two minutes at most
        grep -qs '^totals:' "$folder/profile.1" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    total=$(sed -n 's/^totals: //p' "$folder/profile.1" 2>/dev/null)
    if [[ -z $total ]]; then
        echo "$(basename "$0"): $1 painted nothing under callgrind:" >&2
        tail -n 20 "$folder/log" >&2
        rm -rf "$folder"
        return 1
    fi
    if [[ -n ${ZELMORA_PROFILES:-} ]]; then
        mkdir -p "$ZELMORA_PROFILES"
        cp "$folder/profile.1" "$ZELMORA_PROFILES/${ZELMORA_PROFILE_NAME:-$(basename "$1")}.callgrind"
    fi
    rm -rf "$folder"
    echo "$total"
}
