# The installation: the program, its pictures, bell and readme, a launcher that starts it
# in a game folder, vpcalc, the desktop entry with its icons, the AppStream data and the
# manual pages.
#   cmake --install build --prefix P
# The default layout keeps the game in one folder that may move with its prefix:
#   P/lib/vandpoker/    the program, the coach's module vpcoach.so, the 62 card pictures,
#                       bell.wav and VPReadme.txt
#   P/bin/vandpoker     the launcher (and P/bin/vpcalc when it is built)
# VP_DEBIAN_LAYOUT installs a game for all users as Debian lays games out (the package):
#   P/games/vandpoker                the launcher; the player's files are always kept in
#                                    the per-user folder ($XDG_DATA_HOME/vandpoker)
#   P/bin/vpcalc                     an analysis tool with a section-1 manual, not a game
#   P/lib/games/vandpoker/vandpoker  the program, and beside it the coach's vpcoach.so
#   P/share/games/vandpoker/         the pictures, the bell, the screenshot, and a link to
#   P/share/doc/vandpoker/           the readme, beside the copyright and the changelog
# The launcher names the folder of the pictures, bell and readme to the program, which finds
# them there when its working folder does not hold them.
# Both: P/share/applications/ID.desktop, P/share/metainfo/ID.metainfo.xml,
# P/share/icons/hicolor/{48x48,128x128,256x256,scalable}/apps/, P/share/man/man{1,6}/.
include(GNUInstallDirs)
option(VP_DEBIAN_LAYOUT "Install as a game for all users in the Debian layout" OFF)
set(VP_INSTALL_GAME_DIR "lib/vandpoker" CACHE STRING
    "Default layout: the game folder under the prefix, the program with its pictures and bell")
# The name that the desktop entry, the AppStream data and the software centres share.
set(VP_APP_ID "org.vandrel.vandpoker")
# Where the project publishes its pages and screenshot; .example names nobody's server.
set(VP_WEB_HOME "https://vandrel.example/vandpoker" CACHE STRING
    "The project's web page, where the AppStream data finds the screenshot")

if(VP_DEBIAN_LAYOUT)
    set(vp_launcher_dir games)
    set(vp_tool_dir ${CMAKE_INSTALL_BINDIR})
    set(vp_program_dir lib/games/vandpoker)
    set(vp_data_dir ${CMAKE_INSTALL_DATADIR}/games/vandpoker)
    set(VP_ALWAYS_PER_USER yes)
else()
    set(vp_launcher_dir ${CMAKE_INSTALL_BINDIR})
    set(vp_tool_dir ${CMAKE_INSTALL_BINDIR})
    set(vp_program_dir ${VP_INSTALL_GAME_DIR})
    set(vp_data_dir ${VP_INSTALL_GAME_DIR})
    set(VP_ALWAYS_PER_USER no)
endif()

get_property(vp_card_pictures GLOBAL PROPERTY VP_CARD_PICTURES)
get_property(vp_bell GLOBAL PROPERTY VP_BELL)
get_property(vp_icons GLOBAL PROPERTY VP_ICONS)

install(TARGETS vandpoker RUNTIME DESTINATION ${vp_program_dir})
# The program loads the coach's module from its own folder.
install(TARGETS vpcoach LIBRARY DESTINATION ${vp_program_dir})
install(FILES ${vp_card_pictures} ${vp_bell} DESTINATION ${vp_data_dir})
if(VP_DEBIAN_LAYOUT)
    # The readme is documentation; the game folder links to it.
    set(vp_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/vandpoker)
    install(FILES ${VP_GAME_DIR}/VPReadme.txt DESTINATION ${vp_doc_dir})
    file(RELATIVE_PATH vp_readme_link /${vp_data_dir} /${vp_doc_dir}/VPReadme.txt)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/assets)
    file(CREATE_LINK ${vp_readme_link} ${CMAKE_BINARY_DIR}/assets/VPReadme.txt SYMBOLIC)
    install(FILES ${CMAKE_BINARY_DIR}/assets/VPReadme.txt DESTINATION ${vp_data_dir})
else()
    install(FILES ${VP_GAME_DIR}/VPReadme.txt DESTINATION ${vp_data_dir})
endif()
if(TARGET vpcalc)
    install(TARGETS vpcalc RUNTIME DESTINATION ${vp_tool_dir})
endif()

# The launcher finds the program and its files relative to itself, so the prefix may move.
file(RELATIVE_PATH VP_PROGRAM_DIR_FROM_BIN /${vp_launcher_dir} /${vp_program_dir})
file(RELATIVE_PATH VP_DATA_DIR_FROM_BIN /${vp_launcher_dir} /${vp_data_dir})
configure_file(${CMAKE_SOURCE_DIR}/assets/vandpoker.in ${CMAKE_BINARY_DIR}/assets/vandpoker
               @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/assets/vandpoker DESTINATION ${vp_launcher_dir})

set(vp_icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(vp_icon_sizes 48x48 128x128 256x256 scalable)
foreach(icon size IN ZIP_LISTS vp_icons vp_icon_sizes)
    get_filename_component(extension ${icon} LAST_EXT)
    install(FILES ${icon} DESTINATION ${vp_icon_theme}/${size}/apps
            RENAME vandpoker${extension})
endforeach()

# The desktop entry names the launcher by full path, taking the prefix given at install
# time, so that it works for any prefix, on the search path or not. Its icon comes from
# the icon theme where the desktop looks for one (/usr, /usr/local), else by full path.
install(CODE "
    set(VP_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${vp_launcher_dir}/vandpoker\")
    if(CMAKE_INSTALL_PREFIX MATCHES \"^/usr(/local)?/?$\")
        set(VP_ICON vandpoker)
    else()
        set(VP_ICON \"\${CMAKE_INSTALL_PREFIX}/${vp_icon_theme}/256x256/apps/vandpoker.png\")
    endif()
    set(vp_desktop \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${VP_APP_ID}.desktop\")
    message(STATUS \"Installing: \${vp_desktop}\")
    configure_file(\"${CMAKE_SOURCE_DIR}/assets/vandpoker.desktop.in\" \"\${vp_desktop}\" @ONLY)
")

include(${CMAKE_CURRENT_LIST_DIR}/metainfo.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/manpages.cmake)
