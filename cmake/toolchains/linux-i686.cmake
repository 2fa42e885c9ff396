# SPDX-License-Identifier: GPL-3.0-or-later
# 32-bit x86 Linux with Debian's cross compiler, linked statically and run
# under qemu-user. (The project adds -msse2 -mfpmath=sse for this processor.)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386)
