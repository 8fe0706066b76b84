# The release history in packaging/changelog (Debian's format): its newest entry gives the
# package revision and the release date, and must be of the version in CMakeLists.txt.
#   VP_DEBIAN_REVISION  the part after the hyphen: 1 in 1.0-1
#   VP_RELEASE_DATE     the entry's date as YYYY-MM-DD
set(VP_CHANGELOG ${CMAKE_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VP_CHANGELOG})
file(STRINGS ${VP_CHANGELOG} vp_changelog_head LIMIT_COUNT 1)
if(NOT vp_changelog_head MATCHES "^vandpoker \\(([^)-]+)-([^)]+)\\)")
    message(FATAL_ERROR "${VP_CHANGELOG}: the first line names no version: ${vp_changelog_head}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${VP_CHANGELOG} starts with version ${CMAKE_MATCH_1}, CMakeLists.txt "
                        "says ${PROJECT_VERSION}: add an entry for the new version")
endif()
set(VP_DEBIAN_REVISION ${CMAKE_MATCH_2})

# The trailer of the newest entry: " -- Name <mail>  Fri, 18 Dec 2026 17:30:00 +0000".
file(STRINGS ${VP_CHANGELOG} vp_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT vp_trailer MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${VP_CHANGELOG}: the newest entry has no date: ${vp_trailer}")
endif()
# Two digits each: 100 + the number, less its first digit.
set(vp_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND vp_months ${CMAKE_MATCH_2} vp_month)
math(EXPR vp_month "${vp_month} + 101")
math(EXPR vp_day "${CMAKE_MATCH_1} + 100")
string(SUBSTRING ${vp_month} 1 2 vp_month)
string(SUBSTRING ${vp_day} 1 2 vp_day)
set(VP_RELEASE_DATE "${CMAKE_MATCH_3}-${vp_month}-${vp_day}")
