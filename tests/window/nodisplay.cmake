# SPDX-License-Identifier: GPL-3.0-or-later
# The program without any display: one plain line on stderr, exit status 1,
# no crash. Run as: cmake -DPROGRAM=<zelmora> -P nodisplay.cmake
cmake_minimum_required(VERSION 3.25)
foreach(case "xcb|DISPLAY=:79" "xcb|" "|DISPLAY=:79")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 platform)
    list(GET case 1 display)
    set(environment --unset=WAYLAND_DISPLAY --unset=DISPLAY --unset=QT_QPA_PLATFORM)
    if(platform)
        list(APPEND environment QT_QPA_PLATFORM=${platform})
    endif()
    if(display)
        list(APPEND environment ${display})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${PROGRAM}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 30)
    string(REGEX MATCHALL "\n" newlines "${errors}")
    list(LENGTH newlines lines)
    if(NOT status STREQUAL "1" OR NOT lines EQUAL 1 OR NOT output STREQUAL ""
            OR NOT errors MATCHES "^zelmora: cannot open a display .*desktop program")
        message(FATAL_ERROR "with ${environment}: status ${status}, stderr:\n${errors}")
    endif()
    message(STATUS "${environment}: ${errors}")
endforeach()
