# The newest entry of the Debian changelog is the one definition of the version: the
# game's --version, the man pages, the metainfo, the Windows zip and the page take it
# from here. Any Debian version: [EPOCH:]UPSTREAM[-REVISION], with ~ and + where Debian
# allows them.
#   TRAVOLK_VERSION           the whole version, as "1:1.0.1-2+b1"
#   TRAVOLK_UPSTREAM_VERSION  without the epoch and the revision, as "1.0.1"
#   TRAVOLK_VERSION_NUMBERS   the numbers it starts with, as CMake's project() takes them
#   TRAVOLK_RELEASE_DATE      its date, as "2026-12-08"
#   TRAVOLK_SOURCE_DATE_EPOCH its time in seconds since 1970 (UTC), the time every build
#                             artefact is dated with; SOURCE_DATE_EPOCH, when set, holds
# TRAVOLK_CHANGELOG names another changelog (the tests'). Run as a script (cmake -P), it
# prints TRAVOLK_SOURCE_DATE_EPOCH, with which the scripts date what they build.
if(NOT TRAVOLK_CHANGELOG)
    set(TRAVOLK_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TRAVOLK_CHANGELOG})
    endif()
endif()
file(STRINGS ${TRAVOLK_CHANGELOG} entry_lines REGEX "^travolk |^ -- " LIMIT_COUNT 2)
list(GET entry_lines 0 heading)
list(GET entry_lines 1 trailer)
if(NOT heading MATCHES "^travolk \\(([0-9]+:)?([0-9][A-Za-z0-9.+~-]*)\\) ")
    message(FATAL_ERROR "The changelog's newest entry has no Debian version: ${heading}")
endif()
set(TRAVOLK_VERSION ${CMAKE_MATCH_1}${CMAKE_MATCH_2})
# the revision follows the last hyphen; an upstream version without one has none
string(REGEX REPLACE "-[A-Za-z0-9.+~]+$" "" TRAVOLK_UPSTREAM_VERSION "${CMAKE_MATCH_2}")
string(REGEX MATCH "^[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?(\\.[0-9]+)?" TRAVOLK_VERSION_NUMBERS "${TRAVOLK_UPSTREAM_VERSION}")
if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-][0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "The changelog's newest entry has no date: ${trailer}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
math(EXPR day_seconds "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
set(zone_hours ${CMAKE_MATCH_7})
set(zone_minutes ${CMAKE_MATCH_8})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
if(month LESS 10)
    set(month 0${month})
endif()
set(TRAVOLK_RELEASE_DATE ${year}-${month}-${day})
# the time in UTC: the days from 1970-01-01 to the date (counted in years that start in
# March, so that February's length ends a year), its time of day, less the zone's offset
set(march_year ${year})
if(month LESS_EQUAL 2)
    math(EXPR march_year "${year} - 1")
endif()
math(EXPR year_day "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
math(EXPR era_year "${march_year} % 400")
math(EXPR days "${march_year} / 400 * 146097 + ${era_year} * 365 + ${era_year} / 4 - ${era_year} / 100 + ${year_day} - 719468")
if(zone_hours MATCHES "^-")
    math(EXPR zone_seconds "${zone_hours} * 3600 - ${zone_minutes} * 60")
else()
    math(EXPR zone_seconds "${zone_hours} * 3600 + ${zone_minutes} * 60")
endif()
math(EXPR TRAVOLK_SOURCE_DATE_EPOCH "${days} * 86400 + ${day_seconds} - ${zone_seconds}")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(TRAVOLK_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
endif()
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${TRAVOLK_SOURCE_DATE_EPOCH})
endif()
