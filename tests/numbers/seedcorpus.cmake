# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzzers' seed corpus is what fuzz/make_corpus.py writes from today's
# character sets: no seed missing or changed, none left over. (The corpus's
# other files, named by libFuzzer with 40 hexadecimal digits, are not seeds.)
# Run as:
#   cmake -DPYTHON=<python3> -DSCRIPT=<fuzz/make_corpus.py> -DCORPUS=<fuzz/corpus>
#         -DWORK=<scratch folder> -P seedcorpus.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT PYTHON)
    message("skipped: no Python 3 here to run ${SCRIPT}; the seed corpus is not checked")
    return()
endif()
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${PYTHON}" "${SCRIPT}" "${WORK}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} failed (${status})")
endif()
set(hex "[0-9a-f]")
set(seed_name "^${hex}${hex}${hex}${hex}${hex}${hex}${hex}${hex}${hex}${hex}${hex}${hex}${hex}${hex}${hex}${hex}$")
file(GLOB made RELATIVE "${WORK}" "${WORK}/*")
file(GLOB kept RELATIVE "${CORPUS}" "${CORPUS}/*")
list(FILTER kept INCLUDE REGEX "${seed_name}")
set(missing ${made})
list(REMOVE_ITEM missing ${kept})
set(left_over ${kept})
list(REMOVE_ITEM left_over ${made})
set(problems "")
if(missing)
    list(JOIN missing " " names)
    string(APPEND problems "\n  missing: ${names}")
endif()
if(left_over)
    list(JOIN left_over " " names)
    string(APPEND problems "\n  left over: ${names}")
endif()
if(problems)
    message(FATAL_ERROR "The seed corpus is out of date with the character sets and the "
        "seeds in ${SCRIPT}:${problems}\nRun ${SCRIPT}, remove the seeds left over, and commit "
        "${CORPUS}.")
endif()
list(LENGTH made count)
message(STATUS "the ${count} seeds in ${CORPUS} are current")
