# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the releases from CHANGELOG (Debian's format), the one place where a
# version, its date and its notes are written. Sets in the caller's scope:
#   ZELMORA_CHANGELOG_VERSION   the newest release's version
#   ZELMORA_RELEASE_DATE        its date, as YYYY-MM-DD
#   ZELMORA_METAINFO_RELEASES   every release as AppStream <release> elements
# A list item ends without a full stop, as AppStream's style asks.
macro(zelmora_append_item)
    if(item)
        string(REGEX REPLACE "\\.$" "" item "${item}")
        string(APPEND items "          <li>${item}</li>\n")
    endif()
endmacro()

function(zelmora_read_changelog path)
    # Read as a list of lines, with the text's semicolons (a list's
    # separator in CMake) held as a placeholder until the end.
    file(READ "${path}" content)
    string(REPLACE ";" "@SEMICOLON@" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(releases "")
    set(version "")
    set(items "")
    set(item "")
    set(newest_version "")
    set(newest_date "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\)")
            set(version "${CMAKE_MATCH_1}")
            set(items "")
        elseif(line MATCHES "^  \\* (.*)$")
            set(next_item "${CMAKE_MATCH_1}")
            zelmora_append_item()
            set(item "${next_item}")
        elseif(line MATCHES "^    +(.*)$")
            string(APPEND item " ${CMAKE_MATCH_1}")
        elseif(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
            set(day "${CMAKE_MATCH_1}")
            set(month_name "${CMAKE_MATCH_2}")
            set(year "${CMAKE_MATCH_3}")
            zelmora_append_item()
            set(item "")
            list(FIND months "${month_name}" month)
            math(EXPR month "${month} + 1")
            foreach(field month day)
                string(LENGTH "${${field}}" length)
                if(length EQUAL 1)
                    set(${field} "0${${field}}")
                endif()
            endforeach()
            set(date "${year}-${month}-${day}")
            if(NOT newest_version)
                set(newest_version "${version}")
                set(newest_date "${date}")
            endif()
            string(REPLACE "&" "&amp;" items "${items}")
            string(REPLACE "<li>" "@LI@" items "${items}")
            string(REPLACE "</li>" "@/LI@" items "${items}")
            string(REPLACE "<" "&lt;" items "${items}")
            string(REPLACE ">" "&gt;" items "${items}")
            string(REPLACE "@LI@" "<li>" items "${items}")
            string(REPLACE "@/LI@" "</li>" items "${items}")
            string(APPEND releases
                "    <release version=\"${version}\" date=\"${date}\">\n"
                "      <description>\n"
                "        <p>What is new in Zelmora ${version}:</p>\n"
                "        <ul>\n${items}        </ul>\n"
                "      </description>\n"
                "    </release>\n")
        endif()
    endforeach()
    if(NOT newest_version)
        message(FATAL_ERROR "${path} holds no release")
    endif()
    set(ZELMORA_CHANGELOG_VERSION "${newest_version}" PARENT_SCOPE)
    set(ZELMORA_RELEASE_DATE "${newest_date}" PARENT_SCOPE)
    string(REGEX REPLACE "\n$" "" releases "${releases}")
    string(REPLACE "@SEMICOLON@" ";" releases "${releases}")
    set(ZELMORA_METAINFO_RELEASES "${releases}" PARENT_SCOPE)
endfunction()
