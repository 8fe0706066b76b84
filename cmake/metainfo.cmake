# The AppStream data of the software centres, and the screenshot it shows: a table painted
# off screen by packaging/makeshot.cpp in the game folder, where it finds the card pictures.
include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)

add_executable(makeshot ${CMAKE_SOURCE_DIR}/packaging/makeshot.cpp)
target_link_libraries(makeshot PRIVATE vpui)
set(VP_SCREENSHOT ${CMAKE_BINARY_DIR}/images/screenshot.png)
get_property(vp_shot_pictures GLOBAL PROPERTY VP_CARD_PICTURES)
get_property(vp_shot_bell GLOBAL PROPERTY VP_BELL)
add_custom_command(
    OUTPUT ${VP_SCREENSHOT}
    COMMAND makeshot ${VP_SCREENSHOT}
    DEPENDS makeshot ${vp_shot_pictures} ${vp_shot_bell}
    WORKING_DIRECTORY ${VP_GAME_DIR}
    COMMENT "Painting the screenshot"
    VERBATIM
)
add_custom_target(screenshot ALL DEPENDS ${VP_SCREENSHOT})
install(FILES ${VP_SCREENSHOT} DESTINATION ${vp_data_dir})

# Configured at install time, so that the screenshot's path follows the prefix given there.
install(CODE "
    set(PROJECT_VERSION ${PROJECT_VERSION})
    set(VP_APP_ID ${VP_APP_ID})
    set(VP_WEB_HOME ${VP_WEB_HOME})
    set(VP_RELEASE_DATE ${VP_RELEASE_DATE})
    set(VP_SCREENSHOT_FILE \"\${CMAKE_INSTALL_PREFIX}/${vp_data_dir}/screenshot.png\")
    set(vp_metainfo \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/metainfo/${VP_APP_ID}.metainfo.xml\")
    message(STATUS \"Installing: \${vp_metainfo}\")
    configure_file(\"${CMAKE_SOURCE_DIR}/assets/vandpoker.metainfo.xml.in\" \"\${vp_metainfo}\" @ONLY)
")
