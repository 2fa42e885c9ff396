// SPDX-License-Identifier: GPL-3.0-or-later
// The library that refusedplatform.cpp needs.
int neededFunction()
{
    return 0;
}
