# SPDX-License-Identifier: GPL-3.0-or-later
# The options every program and library of this project builds with, as one
# interface target, zelmora_build_options, that each of them links. Nothing
# here reaches code the project only builds for its own use (GoogleTest from
# source, say), and nothing is set for the whole directory tree.
#
# The floating-point options are not here: they are what the number core
# needs to compute right, so they are usage requirements of zelmora_numbers
# itself and reach every program built on it.

# Warnings, and with ZELMORA_WERROR (as CI builds) every warning an error.
add_library(zelmora_warnings INTERFACE)
target_compile_options(zelmora_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    $<$<BOOL:${ZELMORA_WERROR}>:-Werror>)

# Hardened as Debian builds its packages, for native Linux builds: stack
# protector and stack-clash protection, control-flow protection where the
# processor has it, checked string and memory functions in optimised builds
# (the sanitizers bring their own checks), position-independent code, and
# read-only relocations bound at start-up. Build paths are not recorded, so
# that builds from any folder are the same.
add_library(zelmora_hardening INTERFACE)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING)
    include(CheckCXXCompilerFlag)
    target_compile_options(zelmora_hardening INTERFACE
        -fstack-protector-strong -fstack-clash-protection
        "-ffile-prefix-map=${CMAKE_SOURCE_DIR}=." "-ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
    check_cxx_compiler_flag(-fcf-protection ZELMORA_HAS_CF_PROTECTION)
    if(ZELMORA_HAS_CF_PROTECTION)
        target_compile_options(zelmora_hardening INTERFACE -fcf-protection)
    endif()
    if(NOT ZELMORA_SANITIZE AND NOT ZELMORA_FUZZ)
        target_compile_definitions(zelmora_hardening INTERFACE
            $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    endif()
    target_link_options(zelmora_hardening INTERFACE LINKER:-z,relro LINKER:-z,now)
    set_property(TARGET zelmora_hardening PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)
endif()

# AddressSanitizer and UndefinedBehaviorSanitizer in a test build, where any
# report is fatal so that a run with one fails; libFuzzer's coverage on top
# in a fuzzing build.
add_library(zelmora_sanitizers INTERFACE)
if(ZELMORA_SANITIZE OR ZELMORA_FUZZ)
    target_compile_options(zelmora_sanitizers INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(zelmora_sanitizers INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(ZELMORA_FUZZ)
    target_compile_options(zelmora_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()

add_library(zelmora_build_options INTERFACE)
target_link_libraries(zelmora_build_options INTERFACE
    zelmora_warnings zelmora_hardening zelmora_sanitizers)
