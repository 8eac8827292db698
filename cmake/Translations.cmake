# The catalogues: every resources/translations/<language>/*.ts compiled by lrelease into one
# translations/velmora_<language>.qm beside the programs (where a build finds it) and installed
# under share/velmora-casino/translations (where the installed programs find it, relative to
# themselves). `scripts/translations update` brings the .ts files up to the code.
find_program(VELMORA_LRELEASE lrelease HINTS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/bin REQUIRED)
find_program(VELMORA_LUPDATE lupdate HINTS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/bin)

set(VELMORA_LANGUAGES de fr es)
set(velmora_catalogues)
foreach(language ${VELMORA_LANGUAGES})
    file(GLOB parts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/translations/${language}/*.ts)
    if(NOT parts)
        continue()
    endif()
    set(qm ${PROJECT_BINARY_DIR}/translations/velmora_${language}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/translations
        COMMAND ${VELMORA_LRELEASE} -silent -nounfinished -removeidentical ${parts} -qm ${qm}
        DEPENDS ${parts}
        COMMENT "Compiling the ${language} catalogue"
        VERBATIM)
    list(APPEND velmora_catalogues ${qm})
endforeach()
add_custom_target(velmora_translations ALL DEPENDS ${velmora_catalogues})
install(FILES ${velmora_catalogues} DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora-casino/translations)
