# The Debian package, built by ./vp package: CPack's DEB generator over the install rules
# of the Debian layout (VP_DEBIAN_LAYOUT, prefix /usr). CPack rather than debhelper: the
# install rules stay the one description of what is installed, the package builds from
# the same tree as the game, and dpkg-shlibdeps still works out the dependencies.
if(NOT VP_DEBIAN_LAYOUT)
    return()
endif()

set(vp_packaging ${CMAKE_BINARY_DIR}/packaging)

# The copyright file in Debian's machine-readable format, its licence text taken from
# LICENSE: indented by one blank, with a lone "." for each empty line.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE vp_license)
string(FIND "${vp_license}" "Permission is hereby granted" vp_license_start)
string(SUBSTRING "${vp_license}" ${vp_license_start} -1 vp_license)
string(STRIP "${vp_license}" vp_license)
string(REPLACE "\n\n" "\n.\n" vp_license "${vp_license}")
string(REPLACE "\n" "\n " VP_LICENSE_TEXT " ${vp_license}")
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${vp_packaging}/copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE)

# The changelog, compressed without a name or time stamp.
add_custom_command(
    OUTPUT ${vp_packaging}/changelog.Debian.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${VP_CHANGELOG} ${vp_packaging}/changelog.Debian
    COMMAND ${VP_GZIP} -n -9 -f ${vp_packaging}/changelog.Debian
    DEPENDS ${VP_CHANGELOG}
    VERBATIM
)
add_custom_target(debian_changelog ALL DEPENDS ${vp_packaging}/changelog.Debian.gz)

install(FILES ${vp_packaging}/copyright ${vp_packaging}/changelog.Debian.gz
        DESTINATION ${vp_doc_dir})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vandpoker)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vandpoker)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VP_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_CONTACT "The Vandrel Poker developers <developers@vandrel.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "video poker for play money")
set(CPACK_PACKAGE_DESCRIPTION
    "Four games of video poker on one game table: Deuces Wild, Jacks or Better,
Joker Wild and Treasure Trips. Buy credits, set the bet, deal five cards, hold
the ones worth keeping and draw; the paytable pays the final hand. Double Up
gambles a win on a low or high card, and in Treasure Trips three 3s open a
hunt for one of three treasure chests. Nothing is won or lost but play money.

The package also holds vpcalc, which computes the exact value of every hold of
a hand and the return of each paytable under the best play.")
# The libraries come from the binaries; the font is the one the game asks for by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")

set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as Debian strips its programs: the symbols, and the compiler's notes.
install(CODE "
    foreach(program ${vp_tool_dir}/vpcalc ${vp_program_dir}/vandpoker ${vp_program_dir}/vpcoach.so)
        execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${program}\"
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(vp_directory_permissions OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                             WORLD_READ WORLD_EXECUTE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${vp_directory_permissions})
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${vp_directory_permissions})
include(CPack)
