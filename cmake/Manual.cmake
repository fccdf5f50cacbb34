# zb_install_manual(PAGE SECTION): installs a manual page compressed, as distributions ship
# them: gzip -9n stores no name and no time, so the same page gives the same bytes.
function(zb_install_manual page section)
    get_filename_component(name ${page} NAME)
    set(plain ${CMAKE_CURRENT_BINARY_DIR}/manual/${name})
    add_custom_command(OUTPUT ${plain}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${page} ${plain}
        COMMAND gzip -9nf ${plain}
        DEPENDS ${page}
        COMMENT "Compressing the manual page ${name}"
        VERBATIM)
    add_custom_target(zb_manual_${name} ALL DEPENDS ${plain}.gz)
    install(FILES ${plain}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
