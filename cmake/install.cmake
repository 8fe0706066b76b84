# The installation: the program beside its pictures and bell in one game folder, a
# launcher that starts it there, and the desktop entry with its icons.
#   cmake --install build --prefix P
# P/lib/vandpoker/    the program, the coach's module vpcoach.so, the 62 card pictures,
#                     bell.wav and VPReadme.txt
# P/bin/vandpoker     the launcher (and P/bin/vpcalc when it is built)
# P/share/applications/vandpoker.desktop, P/share/icons/hicolor/{256x256,48x48}/apps/
if(VP_RULES_ONLY)
    return()
endif()

include(GNUInstallDirs)
set(VP_INSTALL_GAME_DIR "lib/vandpoker" CACHE STRING
    "Game folder under the prefix: the program, its pictures and its bell")

get_property(vp_card_pictures GLOBAL PROPERTY VP_CARD_PICTURES)
get_property(vp_bell GLOBAL PROPERTY VP_BELL)
get_property(vp_icons GLOBAL PROPERTY VP_ICONS)
list(GET vp_icons 0 vp_icon_256)
list(GET vp_icons 1 vp_icon_48)

install(TARGETS vandpoker RUNTIME DESTINATION ${VP_INSTALL_GAME_DIR})
# The program loads the coach's module from its own folder.
install(TARGETS vpcoach LIBRARY DESTINATION ${VP_INSTALL_GAME_DIR})
install(FILES ${vp_card_pictures} ${vp_bell} ${VP_GAME_DIR}/VPReadme.txt
        DESTINATION ${VP_INSTALL_GAME_DIR})
if(TARGET vpcalc)
    install(TARGETS vpcalc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The launcher finds the game folder relative to itself, so the prefix may move.
file(RELATIVE_PATH VP_GAME_DIR_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${VP_INSTALL_GAME_DIR})
configure_file(${CMAKE_SOURCE_DIR}/assets/vandpoker.in ${CMAKE_BINARY_DIR}/assets/vandpoker
               @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/assets/vandpoker DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${vp_icon_256} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME vandpoker.png)
install(FILES ${vp_icon_48} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps
        RENAME vandpoker.png)

# The desktop entry names the launcher and icon by full path, taking the prefix given at
# install time, so that it works for any prefix, on the search path or not.
install(CODE "
    set(VP_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vandpoker\")
    set(VP_ICON \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps/vandpoker.png\")
    set(vp_desktop \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/vandpoker.desktop\")
    message(STATUS \"Installing: \${vp_desktop}\")
    configure_file(\"${CMAKE_SOURCE_DIR}/assets/vandpoker.desktop.in\" \"\${vp_desktop}\" @ONLY)
")
