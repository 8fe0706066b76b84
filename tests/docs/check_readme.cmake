# The opening of README.md, up to its first section, tells a new reader how to reach the
# coach (F2, the main menu's fourth status panel) and vpcalc, in the release tree `build/`
# where the build puts it, and where the package installs it.
#   cmake -DREADME=FILE -DBUILD_DIR=DIR -DVPCALC=PROGRAM -P check_readme.cmake
file(READ ${README} text)
string(FIND "${text}" "\n## " end)
string(SUBSTRING "${text}" 0 ${end} opening)
string(REGEX REPLACE "[ \n]+" " " opening "${opening}")

file(RELATIVE_PATH built ${BUILD_DIR} ${VPCALC})
set(missing "")
foreach(needed "coach" "**F2**" "fourth panel of the main menu's status bar"
               "\"Coach Off\" / \"Coach On\"" "`build/${built}`" "`/usr/bin/vpcalc`"
               "`vpcalc --help`")
    string(FIND "${opening}" "${needed}" found)
    if(found EQUAL -1)
        list(APPEND missing "${needed}")
    endif()
endforeach()
if(missing)
    list(JOIN missing "\n  " lines)
    message(FATAL_ERROR "The README's opening does not name:\n  ${lines}")
endif()
