# Run by CPack once it has packed the zip (CPACK_PACKAGE_FILES, from the files staged in
# CPACK_TEMPORARY_DIRECTORY): packs it again, so that the same files always give the same
# zip. CPack's own carries each file's change and access times, which no build can set,
# and its times in the local zone; this one carries the files' names in order, their
# modes (made the same whatever the umask) and contents, each dated CPACK_TRAVOLK_DATE in UTC.
set(staged ${CPACK_TEMPORARY_DIRECTORY})
file(GLOB_RECURSE files RELATIVE ${staged} ${staged}/*)
list(SORT files)
string(REPLACE ";" "\n" names "${files}")
file(WRITE ${staged}.names "${names}\n")
execute_process(COMMAND chmod -R u=rwX,go=rX ${staged} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find ${staged} -exec touch -h -d @${CPACK_TRAVOLK_DATE} {} + COMMAND_ERROR_IS_FATAL ANY)
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
    file(REMOVE ${zip})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${CPACK_TRAVOLK_ZIP} -X -D -q -9 ${zip} -@
        WORKING_DIRECTORY ${staged}
        INPUT_FILE ${staged}.names
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
