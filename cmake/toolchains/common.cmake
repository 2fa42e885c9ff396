# SPDX-License-Identifier: GPL-3.0-or-later
# What every cross build shares: the target's own libraries and headers only
# (the build machine's programs), a static program that needs no copy of the
# target's run-time libraries beside it, run by CMAKE_CROSSCOMPILING_EMULATOR.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
