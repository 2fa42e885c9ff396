# SPDX-License-Identifier: GPL-3.0-or-later
# What the program says while the toolkit starts, where it cannot: a platform
# plugin that does not exist, or one that exists and fails to load, in one
# line naming the plugins there are, with exit status 1; and, where it can,
# the toolkit's messages passed on rather than swallowed.
# Run as: cmake -DPROGRAM=<zelmora> -DWORK=<scratch folder> -P startupmessages.cmake
cmake_minimum_required(VERSION 3.25)

function(expect_one_line description pattern)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY ${ARGN} ${PROGRAM}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 30)
    string(REGEX MATCHALL "\n" newlines "${errors}")
    list(LENGTH newlines lines)
    if(NOT status STREQUAL "1" OR NOT lines EQUAL 1 OR NOT output STREQUAL ""
            OR NOT errors MATCHES "${pattern}")
        message(FATAL_ERROR "${description}: status ${status}, stderr:\n${errors}")
    endif()
    message(STATUS "${description}: ${errors}")
endfunction()

# The plugins that exist are named; offscreen and xcb are among them on
# every desktop build of the toolkit.
set(installed "the platform plugins installed are: [^\n]*offscreen[^\n]*xcb")

expect_one_line("a plugin that does not exist"
    "^zelmora: there is no Qt platform plugin \"nosuchplugin\" \\(QT_QPA_PLATFORM=nosuchplugin\\); ${installed}"
    QT_QPA_PLATFORM=nosuchplugin DISPLAY=:79)

# The X11 plugin with a library it needs made unloadable, as when a user
# install lacks one.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(TOUCH "${WORK}/libQt6XcbQpa.so.6")
expect_one_line("a plugin that fails to load"
    "^zelmora: the Qt platform plugin \"xcb\" is installed but could not be loaded; .*${installed}"
    QT_QPA_PLATFORM=xcb DISPLAY=:79 LD_LIBRARY_PATH=${WORK})

# A program that starts: what the toolkit says while it starts (here, its
# plugin loader's notes) still comes out. It runs until stopped: coreutils'
# timeout ends it after 5 seconds (and kills it 5 later if need be), so that
# nothing is left running; CMake's own timeout can leave it behind.
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{QT_DEBUG_PLUGINS} 1)
execute_process(COMMAND timeout --kill-after=5 5 ${PROGRAM}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 30)
if(NOT errors MATCHES "qt.core.plugin.factoryloader: checking directory path \"[^\"]*/platforms\"")
    message(FATAL_ERROR "the toolkit's start-up messages were not passed on: ${status}, stderr:\n${errors}")
endif()
if(errors MATCHES "zelmora: ")
    message(FATAL_ERROR "a program that started said it could not: ${errors}")
endif()
message(STATUS "start-up messages passed on, then stopped: ${status}")
