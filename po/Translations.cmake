# What the desktop build (po/) and the browser's (web/) share of the translations.

# travolk_languages(VARIABLE): the languages with a catalog, po/LINGUAS (de, pt_BR, ...)
function(travolk_languages variable)
    file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS languages REGEX "^[^#]")
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
    set(${variable} ${languages} PARENT_SCOPE)
endfunction()

# travolk_page_template(OUTPUT): the page's texts for the translators' template: what its
# script says (marked t, tn and toTranslate; a %s, %d or %% in them is a printf's, which
# each translation must have too), what the game tells a player, which the page says
# (marked ToSay in src/core/Saying.cpp), and the texts of its HTML (PageTexts.cmake)
function(travolk_page_template output)
    find_program(TRAVOLK_XGETTEXT xgettext REQUIRED)
    find_program(TRAVOLK_MSGCAT msgcat REQUIRED)
    file(GLOB_RECURSE modules CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/web/*.js)
    list(TRANSFORM modules PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE module_files)
    set(parts ${output}.parts)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${parts}
        COMMAND ${TRAVOLK_XGETTEXT} --from-code=UTF-8 --language=JavaScript --keyword= --keyword=t
            --keyword=toTranslate --keyword=tn:1,2 --flag=t:1:javascript-format --flag=tn:1:javascript-format
            --flag=tn:2:javascript-format --sort-by-file -o ${parts}/script.pot ${modules}
        COMMAND ${TRAVOLK_XGETTEXT} --from-code=UTF-8 --language=C++ --keyword= --keyword=ToSay:2
            --flag=ToSay:2:c-format -o ${parts}/sayings.pot src/core/Saying.cpp
        COMMAND ${CMAKE_COMMAND} -DPAGE=web/index.html.in -DOUTPUT=${parts}/html.pot
            -P ${CMAKE_SOURCE_DIR}/po/PageTexts.cmake
        COMMAND ${TRAVOLK_MSGCAT} --use-first -o ${output} ${parts}/html.pot ${parts}/script.pot ${parts}/sayings.pot
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        DEPENDS ${module_files} ${CMAKE_SOURCE_DIR}/src/core/Saying.cpp ${CMAKE_SOURCE_DIR}/web/index.html.in
            ${CMAKE_SOURCE_DIR}/po/PageTexts.cmake
        COMMENT "Making the page's part of the translators' template")
endfunction()
