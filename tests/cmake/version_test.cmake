# The version read from the changelog's newest entry, for every form a Debian version
# takes: an epoch, a revision, a binNMU's suffix, ~ and +; and its time. Run with cmake -P.
set(cases
    "1.0.0|1.0.0|1.0.0|1.0.0"
    "1:1.0.1-2+b1|1:1.0.1-2+b1|1.0.1|1.0.1"
    "1.0.1-2|1.0.1-2|1.0.1|1.0.1"
    "2.0~rc1-1|2.0~rc1-1|2.0~rc1|2.0"
    "1.2.3+dfsg-4~bpo12+1|1.2.3+dfsg-4~bpo12+1|1.2.3+dfsg|1.2.3"
    "3:4.5.6.7-1.1|3:4.5.6.7-1.1|4.5.6.7|4.5.6.7"
    "1.0-rc1-3|1.0-rc1-3|1.0-rc1|1.0")
set(TRAVOLK_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/version-test-changelog)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 version)
    list(GET case 1 whole)
    list(GET case 2 upstream)
    list(GET case 3 numbers)
    file(WRITE ${TRAVOLK_CHANGELOG} "travolk (${version}) unstable; urgency=medium\n\n  * A release.\n\n"
         " -- A Maintainer <maintainer@example.org>  Tue, 08 Dec 2026 12:00:00 +0000\n")
    include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Version.cmake)
    set(got "${TRAVOLK_VERSION}|${TRAVOLK_UPSTREAM_VERSION}|${TRAVOLK_VERSION_NUMBERS}|${TRAVOLK_RELEASE_DATE}")
    set(wanted "${whole}|${upstream}|${numbers}|2026-12-08")
    if(NOT got STREQUAL wanted)
        message(SEND_ERROR "${version}: ${got}, not ${wanted}")
    endif()
endforeach()
# the entry's time in seconds since 1970, as date(1) reads it, across zones, leap days and
# the turn of a year
set(times
    "Tue, 08 Dec 2026 12:00:00 +0000|1796731200"
    "Thu, 01 Jan 1970 00:00:00 +0000|0"
    "Thu, 29 Feb 2024 23:59:59 -0530|1709270999"
    "Wed, 01 Mar 2000 01:30:00 +0200|951867000"
    "Fri, 31 Dec 2027 22:15:00 +1345|1830241800")
unset(ENV{SOURCE_DATE_EPOCH})
foreach(case IN LISTS times)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 date)
    list(GET case 1 wanted)
    file(WRITE ${TRAVOLK_CHANGELOG} "travolk (1.0.0) unstable; urgency=medium\n\n  * A release.\n\n"
         " -- A Maintainer <maintainer@example.org>  ${date}\n")
    include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Version.cmake)
    if(NOT TRAVOLK_SOURCE_DATE_EPOCH STREQUAL wanted)
        message(SEND_ERROR "${date}: ${TRAVOLK_SOURCE_DATE_EPOCH}, not ${wanted}")
    endif()
endforeach()
file(REMOVE ${TRAVOLK_CHANGELOG})
