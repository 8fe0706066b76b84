# The manual pages, written in scdoc (assets/*.scd) and installed gzip-compressed. gzip -n
# leaves out the name and time, and scdoc dates a page by SOURCE_DATE_EPOCH when it is set,
# so that the same sources give the same pages.
find_program(VP_SCDOC scdoc REQUIRED)
find_program(VP_GZIP gzip REQUIRED)

set(VP_MAN_PAGES)
foreach(page vandpoker.6 vpcalc.1)
    set(source ${CMAKE_BINARY_DIR}/man/${page}.scd)
    set(roff ${CMAKE_BINARY_DIR}/man/${page})
    configure_file(${CMAKE_SOURCE_DIR}/assets/${page}.scd ${source} @ONLY)
    add_custom_command(
        OUTPUT ${roff} ${roff}.gz
        COMMAND sh -c "\"$0\" <\"$1\" >\"$2\"" ${VP_SCDOC} ${source} ${roff}
        COMMAND ${VP_GZIP} -n -9 -k -f ${roff}
        DEPENDS ${source}
        COMMENT "Writing the manual page ${page}"
        VERBATIM
    )
    string(REGEX REPLACE ".*\\." "" section ${page})
    install(FILES ${roff}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
    list(APPEND VP_MAN_PAGES ${roff})
endforeach()
add_custom_target(manpages ALL DEPENDS ${VP_MAN_PAGES})
