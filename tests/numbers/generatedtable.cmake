# SPDX-License-Identifier: GPL-3.0-or-later
# A table in src/numbers is what its generator in tools/ writes today, as its
# header says it was made. Run as:
#   cmake -DPYTHON=<python3> -DTOOL=<tools/make_...py> -DINPUT=<its data file>
#         -DTABLE=<src/numbers/....inc> -DWORK=<scratch folder> -P generatedtable.cmake
# Prints "skipped:" (which ctest takes as a skip) where Python or the data
# file is missing.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../common/difference.cmake)
get_filename_component(table "${TABLE}" NAME)
if(NOT PYTHON)
    message("skipped: no Python 3 here to run ${TOOL}; ${table} is not checked")
    return()
endif()
if(NOT EXISTS "${INPUT}")
    message("skipped: ${INPUT} is missing (scripts/setup --tests installs it); ${table} is not checked")
    return()
endif()
file(MAKE_DIRECTORY "${WORK}")
set(made "${WORK}/${table}")
execute_process(COMMAND "${PYTHON}" "${TOOL}" "${INPUT}" OUTPUT_FILE "${made}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TOOL} failed (${status})")
endif()
file(READ "${TABLE}" kept)
file(READ "${made}" fresh)
if(NOT kept STREQUAL fresh)
    zelmora_difference("${TABLE}" "${made}" difference)
    message(FATAL_ERROR "${table} is not what ${TOOL} writes:\n${difference}")
endif()
message(STATUS "${table} is what ${TOOL} writes")
