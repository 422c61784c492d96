# One language's catalog (CATALOG, its LANGUAGE code) against the template the sources
# give (TEMPLATE): every text translated, none fuzzy, each %d and %s of a text in its
# translation; and its texts merged into the desktop entry (DESKTOP) and the metainfo
# (METAINFO) as a desktop of that language shows them.
execute_process(COMMAND msgfmt --check --statistics -o /dev/null ${CATALOG}
    RESULT_VARIABLE status ERROR_VARIABLE said)
if(NOT status EQUAL 0 OR NOT said MATCHES "^[0-9]+ translated messages?\\.\n$")
    message(FATAL_ERROR "${CATALOG} is not complete and sound:\n${said}")
endif()
execute_process(COMMAND msgcmp ${CATALOG} ${TEMPLATE} RESULT_VARIABLE status ERROR_VARIABLE said)
if(NOT status EQUAL 0)
    # the template's texts that it lacks, as the template has them
    execute_process(COMMAND msgmerge --quiet --no-fuzzy-matching --no-location ${CATALOG} ${TEMPLATE}
        COMMAND msgattrib --untranslated --no-obsolete OUTPUT_VARIABLE lacking)
    string(APPEND said "${lacking}")
    message(FATAL_ERROR "${CATALOG} lacks texts of the sources:\n${said}")
endif()
file(READ ${DESKTOP} entry)
foreach(key Name GenericName Comment Keywords)
    if(NOT entry MATCHES "\n${key}\\[${LANGUAGE}\\]=[^\n]")
        message(FATAL_ERROR "${DESKTOP} has no ${key}[${LANGUAGE}]")
    endif()
endforeach()
file(READ ${METAINFO} metainfo)
# (pt_BR; or pt-BR as newer gettext writes it, with a script where the language has two:
# zh-Hans-CN)
string(REPLACE "_" "([_-][A-Z][a-z][a-z][a-z])?[_-]" language_tag "${LANGUAGE}")
string(REGEX MATCHALL "xml:lang=\"${language_tag}\"" translated "${metainfo}")
list(LENGTH translated count)
# the summary and the description's three paragraphs
if(count LESS 4)
    message(FATAL_ERROR "${METAINFO} has ${count} texts in ${LANGUAGE}")
endif()
