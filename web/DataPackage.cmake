# cmake -DPACKAGER=FILE -DSITE=DIR -DDATA=NAME -DRES=DIR -DOUTPUT=FILE -P DataPackage.cmake: packs
# the run folder's res/ into DIR/NAME, and writes to OUTPUT the script that loads it
# into the game's files (the game is linked with it before its own code). The package is
# made in the site under its own name, so no build folder enters the script, and it is
# known by its content's hash instead of the random identifier the packager may give it:
# the same files give the same site.
execute_process(COMMAND ${PACKAGER} ${DATA} --from-emcc --export-name=Module --no-node --preload ${RES}@/res
    WORKING_DIRECTORY ${SITE}
    OUTPUT_VARIABLE code
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Packing ${RES} failed")
endif()
file(SHA256 ${SITE}/${DATA} hash)
string(REGEX REPLACE "\"package_uuid\": *\"[^\"]*\"" "\"package_uuid\": \"sha256-${hash}\"" code "${code}")
file(WRITE ${OUTPUT} "${code}")
