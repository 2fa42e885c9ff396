# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogues are what a refresh from the sources makes of them: no
# message missing, none left over. Run as:
#   cmake -DLUPDATE=<lupdate> -DSOURCES=<src/window> -DCATALOGUES=<translations>
#         -DWORK=<scratch folder> -P catalogues.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB catalogues "${CATALOGUES}/*.ts")
file(COPY ${catalogues} DESTINATION "${WORK}")
file(GLOB copies "${WORK}/*.ts")
file(GLOB_RECURSE sources "${SOURCES}/*.cpp" "${SOURCES}/*.h")
# The same options as the update_translations target.
execute_process(COMMAND "${LUPDATE}" -silent -no-obsolete -locations none ${sources} -ts ${copies}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status})")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../common/difference.cmake)
set(stale "")
set(differences "")
foreach(catalogue IN LISTS catalogues)
    get_filename_component(name "${catalogue}" NAME)
    file(READ "${catalogue}" before)
    file(READ "${WORK}/${name}" after)
    if(NOT before STREQUAL after)
        list(APPEND stale "${name}")
        zelmora_difference("${catalogue}" "${WORK}/${name}" difference)
        string(APPEND differences "${difference}")
    endif()
endforeach()
if(stale)
    # lupdate also writes some characters its own way (a typed no-break
    # space as &#xa0;), which is a difference with nothing to translate.
    message(FATAL_ERROR "Out of date with the sources: ${stale}. What a refresh changes:\n"
        "${differences}Run: cmake --build <build> --target update_translations, then translate "
        "what it marks unfinished, if anything: lupdate also rewrites what it normalises, such "
        "as a typed no-break space, which it writes as &#xa0;.")
endif()
message(STATUS "all catalogues are current")
