# A desktop install: the program and its word file share a folder of their
# own, PREFIX/lib/tamvory, started through PREFIX/bin/tamvory.
set(app_id example.quinbel.Tamvory)
set(program_dir lib/tamvory)

install(TARGETS tamvory RUNTIME DESTINATION ${program_dir})
install(PROGRAMS resources/desktop/tamvory.sh DESTINATION bin RENAME tamvory)
install(FILES resources/desktop/${app_id}.desktop DESTINATION share/applications)
install(FILES resources/desktop/${app_id}.metainfo.xml DESTINATION share/metainfo)
install(FILES resources/pictures/icon.png
        DESTINATION share/icons/hicolor/48x48/apps RENAME ${app_id}.png)
install(FILES resources/pictures/icon@2x.png
        DESTINATION share/icons/hicolor/96x96/apps RENAME ${app_id}.png)

# The word file holds the player's own words: an install over an earlier one
# keeps it as it is.
install(CODE "
    set(word_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${program_dir}\")
    if(EXISTS \"\${word_dir}/word.SYS\")
        message(STATUS \"Keeping the word file: \${word_dir}/word.SYS\")
    else()
        file(INSTALL \"${CMAKE_CURRENT_SOURCE_DIR}/resources/word.SYS\" DESTINATION \"\${word_dir}\")
    endif()
")
