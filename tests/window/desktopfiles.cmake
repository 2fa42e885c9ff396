# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream metainfo: valid, and in every language
# of the program's catalogues. Made here from data/ as data/CMakeLists.txt
# makes them, so that an edit is checked before the next build. Run as:
#   cmake -DDATA=<data> -DCHANGELOG=<CHANGELOG> -DAPP_ID=<id> -DHOMEPAGE_URL=<url>
#         -DSCREENSHOT_URL=<url> -DWORK=<scratch folder> -DLANGUAGES=<a,b,...>
#         [-DDESKTOP_FILE_VALIDATE=<tool>] [-DAPPSTREAMCLI=<tool>] -P desktopfiles.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Changelog.cmake)
zelmora_read_changelog("${CHANGELOG}")
set(ZELMORA_APP_ID "${APP_ID}")
set(PROJECT_HOMEPAGE_URL "${HOMEPAGE_URL}")
set(ZELMORA_SCREENSHOT_URL "${SCREENSHOT_URL}")
set(DESKTOP "${WORK}/${APP_ID}.desktop")
set(METAINFO "${WORK}/${APP_ID}.metainfo.xml")
configure_file("${DATA}/${APP_ID}.desktop" "${DESKTOP}" @ONLY)
configure_file("${DATA}/${APP_ID}.metainfo.xml.in" "${METAINFO}" @ONLY)
set(failures "")

if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${DESKTOP}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0 OR NOT output STREQUAL "")
        list(APPEND failures "desktop-file-validate: ${output}")
    endif()
endif()
if(APPSTREAMCLI)
    execute_process(COMMAND ${APPSTREAMCLI} validate --pedantic --no-net ${METAINFO}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        list(APPEND failures "appstreamcli validate: ${output}")
    endif()
endif()

# Every language but English, the language of the sources, in each text.
file(READ "${DESKTOP}" desktop)
file(READ "${METAINFO}" metainfo)
# The program's description, not the release notes after it.
string(FIND "${metainfo}" "</description>" end)
string(SUBSTRING "${metainfo}" 0 ${end} description)
string(REGEX MATCHALL "<p>" paragraphs "${description}")
list(LENGTH paragraphs paragraph_count)
string(REPLACE "," ";" languages "${LANGUAGES}")
list(REMOVE_ITEM languages en)
foreach(language IN LISTS languages)
    # The name is the same in every language.
    foreach(key GenericName Comment Keywords)
        if(NOT desktop MATCHES "\n${key}\\[${language}\\]=[^\n]")
            list(APPEND failures "desktop entry: no ${key}[${language}]")
        endif()
    endforeach()
    foreach(element name summary caption)
        if(NOT metainfo MATCHES "<${element} xml:lang=\"${language}\">[^<]")
            list(APPEND failures "metainfo: no <${element} xml:lang=\"${language}\">")
        endif()
    endforeach()
    string(REGEX MATCHALL "<p xml:lang=\"${language}\">[^<]" translated "${description}")
    list(LENGTH translated translated_count)
    if(NOT translated_count EQUAL paragraph_count)
        list(APPEND failures
            "metainfo: ${translated_count} of ${paragraph_count} paragraphs in ${language}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n" failures)
    message(FATAL_ERROR "${failures}")
endif()
list(LENGTH languages count)
message(STATUS "desktop entry and metainfo valid, in ${count} languages besides English")
