# SPDX-License-Identifier: GPL-3.0-or-later
# What the checks that compare a file in the repository with what a tool
# makes of it say when the two differ: the first lines of a unified diff.

# Sets `out` to the first 40 lines of the difference between `kept` and
# `made` (where diff is missing, their names).
function(zelmora_difference kept made out)
    find_program(DIFF diff)
    if(DIFF)
        execute_process(COMMAND "${DIFF}" -u "${kept}" "${made}" COMMAND head -n 40
            OUTPUT_VARIABLE text)
        set(${out} "${text}(the whole of it: diff -u ${kept} ${made})\n" PARENT_SCOPE)
        return()
    endif()
    set(${out} "${made} differs from ${kept}\n" PARENT_SCOPE)
endfunction()
