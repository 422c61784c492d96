# cmake -DSITE=DIR -DPAGE=FILE -DTEMPLATE=FILE -DGAME_FILES=LIST -P SiteStamp.cmake: the
# site's last step. Writes DIR/index.html from PAGE with the size and hash of each of the
# game's files (LIST), which
# the page holds them to; then DIR/service-worker.js from TEMPLATE with every file of the
# site it keeps and its hash, which it fetches them by, its cache named from them all.

# "sha256-" and a file's SHA-256 in base64, as a page's integrity is written
function(travolk_integrity file variable)
    file(SHA256 ${file} hex)
    set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    set(encoded "")
    # ten groups of three bytes make four letters each; the last two bytes three and a pad
    foreach(start RANGE 0 60 6)
        string(SUBSTRING ${hex} ${start} 6 group)
        string(LENGTH ${group} digits)
        math(EXPR value "0x${group} << (24 - 4 * ${digits})")
        math(EXPR letters "(4 * ${digits} + 5) / 6")
        foreach(index RANGE 1 ${letters})
            math(EXPR letter "(${value} >> (24 - 6 * ${index})) & 63")
            string(SUBSTRING ${alphabet} ${letter} 1 character)
            string(APPEND encoded ${character})
        endforeach()
    endforeach()
    set(${variable} "sha256-${encoded}=" PARENT_SCOPE)
endfunction()

set(TRAVOLK_GAME_FILES "")
list(TRANSFORM GAME_FILES REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE quoted)
list(JOIN quoted ", " TRAVOLK_GAME_FILE_NAMES)
foreach(file IN LISTS GAME_FILES)
    file(SIZE ${SITE}/${file} size)
    travolk_integrity(${SITE}/${file} integrity)
    string(APPEND TRAVOLK_GAME_FILES "<meta name=\"travolk-file\" content=\"${file} ${size} ${integrity}\">\n")
endforeach()
configure_file(${PAGE} ${SITE}/index.html @ONLY)

file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service-worker.js)
list(FILTER files EXCLUDE REGEX "^licences/")
list(SORT files)
set(content "")
set(TRAVOLK_SITE_FILES "")
foreach(file IN LISTS files)
    travolk_integrity(${SITE}/${file} integrity)
    string(APPEND content "${file} ${integrity}\n")
    string(APPEND TRAVOLK_SITE_FILES "\n    [\"${file}\", \"${integrity}\"],")
endforeach()
string(SHA256 TRAVOLK_BUILD_HASH "${content}")
string(SUBSTRING ${TRAVOLK_BUILD_HASH} 0 16 TRAVOLK_BUILD_HASH)
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
