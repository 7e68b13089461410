# A desktop install: the programs and the installed word lists share a folder
# of their own, PREFIX/lib/tamvory, and the commands in PREFIX/bin are links to
# them. The programs look for their word lists (word.SYS, word.fr.SYS...)
# beside themselves, which the links do not change. The Debian package puts the commands in /usr/games and the folder
# at /usr/lib/games/tamvory.
set(TAMVORY_COMMAND_DIR bin CACHE STRING "Folder of the commands, below the prefix")
set(TAMVORY_PROGRAM_DIR lib/tamvory CACHE STRING "Folder of the programs and the word lists, below the prefix")
set(app_id com.example.quinbel.tamvory)

# The window tells a Wayland compositor which desktop entry it belongs to.
target_compile_definitions(tamvory PRIVATE TAMVORY_DESKTOP_ID="${app_id}")

set(programs tamvory tamvory-words)
install(TARGETS ${programs} RUNTIME DESTINATION ${TAMVORY_PROGRAM_DIR})
cmake_path(RELATIVE_PATH TAMVORY_PROGRAM_DIR BASE_DIRECTORY ${TAMVORY_COMMAND_DIR}
           OUTPUT_VARIABLE command_to_program)
foreach(program IN LISTS programs)
    install(CODE "
        set(command \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TAMVORY_COMMAND_DIR}/${program}\")
        message(STATUS \"Installing: \${command}\")
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TAMVORY_COMMAND_DIR}\")
        file(CREATE_LINK \"${command_to_program}/${program}\" \"\${command}\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${TAMVORY_COMMAND_DIR}/${program}\")
    ")
endforeach()

install(FILES resources/desktop/${app_id}.desktop DESTINATION share/applications)
install(FILES resources/desktop/${app_id}.metainfo.xml DESTINATION share/metainfo)
install(FILES resources/pictures/icon.png
        DESTINATION share/icons/hicolor/48x48/apps RENAME ${app_id}.png)
install(FILES resources/pictures/icon@2x.png
        DESTINATION share/icons/hicolor/96x96/apps RENAME ${app_id}.png)
install(FILES man/tamvory.6 man/tamvory-words.6 DESTINATION share/man/man6)

# A word list already beside an installed program may hold the player's own
# words: an install over an earlier one keeps it as it is. file(INSTALL) puts
# DESTDIR in front of the folder itself, so only the test for the file that is
# there names it.
foreach(list IN LISTS TAMVORY_WORD_LISTS)
    install(CODE "
        set(word_dir \"\${CMAKE_INSTALL_PREFIX}/${TAMVORY_PROGRAM_DIR}\")
        if(EXISTS \"\$ENV{DESTDIR}\${word_dir}/${list}\")
            message(STATUS \"Keeping the word list: \$ENV{DESTDIR}\${word_dir}/${list}\")
        else()
            file(INSTALL \"${PROJECT_SOURCE_DIR}/resources/${list}\" DESTINATION \"\${word_dir}\")
        endif()
    ")
endforeach()
