# Fails when the catalogues in translations/ are not in step with the texts
# marked in the code: lupdate, run over copies of them as update_translations
# runs it, would change them. The files themselves are left as they are.
#   -DLUPDATE=lupdate -DLUPDATE_ARGUMENTS=its options and sources
#   -DTS_FILES=the catalogues -DWORK=a folder for the copies
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies)
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    configure_file(${ts} ${WORK}/${name} COPYONLY)
    list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -silent ${LUPDATE_ARGUMENTS} -ts ${copies}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${errors}")
endif()
set(stale)
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    file(READ ${ts} kept)
    file(READ ${WORK}/${name} updated)
    if(NOT kept STREQUAL updated)
        list(APPEND stale ${name})
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "not in step with the code: ${stale}; "
                        "run cmake --build build --target update_translations and fill them in")
endif()
