# cmake -DSITE=DIR -DPAGE=FILE -DPAGE_SCRIPT=MODULE -DSTYLE=CSS -DCONTEXT_SCRIPT=JS
# -DTEMPLATE=FILE -DGAME_FILES=LIST -P SiteStamp.cmake: the site's last step. Writes
# DIR/index.html from PAGE with its style (CSS) and its one inline script (JS), their hashes
# for its policy, and the preloads of the game's files (LIST), their sizes and hashes,
# which the browser holds them to, and of the modules the page's script (MODULE) imports;
# then DIR/service-worker.js from TEMPLATE with every file of the site it keeps and its
# hash, which it fetches them by, its cache named from them all.

cmake_policy(SET CMP0057 NEW)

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

# The page names what it needs, so that the browser asks for it with the page's first bytes:
# the game's files, each with its size (for the progress) and the integrity the browser
# holds it to, and the modules its script imports (the editor's are imported at its first
# Edit, and left out).
set(TRAVOLK_PRELOADS "")
list(TRANSFORM GAME_FILES REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE quoted)
list(JOIN quoted ", " TRAVOLK_GAME_FILE_NAMES)
foreach(file IN LISTS GAME_FILES)
    file(SIZE ${SITE}/${file} size)
    travolk_integrity(${SITE}/${file} integrity)
    if(file MATCHES "[.]js$")
        set(kind "as=\"script\"")
    else()
        set(kind "as=\"fetch\" crossorigin")
    endif()
    string(APPEND TRAVOLK_PRELOADS
        "<link rel=\"preload\" href=\"${file}\" ${kind} integrity=\"${integrity}\" data-size=\"${size}\">\n")
endforeach()
# the modules a module imports as it starts (import or export ... from "./file.js"; not
# an import(...) made later), each by its place in the site
set(modules ${PAGE_SCRIPT})
set(index 0)
list(LENGTH modules count)
while(index LESS count)
    list(GET modules ${index} module)
    file(READ ${SITE}/${module} code)
    get_filename_component(folder ${SITE}/${module} DIRECTORY)
    string(REGEX MATCHALL "(^|[;}\n])(import|export)[^;(\"]*from ?\"[.][.]?/[^\"]+\"" imports "${code}")
    foreach(line IN LISTS imports)
        string(REGEX REPLACE ".*\"([^\"]+)\"$" "\\1" imported "${line}")
        get_filename_component(imported ${folder}/${imported} ABSOLUTE)
        file(RELATIVE_PATH imported ${SITE} ${imported})
        if(NOT imported IN_LIST modules)
            list(APPEND modules ${imported})
        endif()
    endforeach()
    math(EXPR index "${index} + 1")
    list(LENGTH modules count)
endwhile()
foreach(module IN LISTS modules)
    string(APPEND TRAVOLK_PRELOADS "<link rel=\"modulepreload\" href=\"${module}\">\n")
endforeach()
file(READ ${STYLE} style)
set(TRAVOLK_STYLE "<style>${style}</style>")
travolk_integrity(${STYLE} TRAVOLK_STYLE_HASH)
file(READ ${CONTEXT_SCRIPT} script)
set(TRAVOLK_CONTEXT_SCRIPT "<script>${script}</script>")
travolk_integrity(${CONTEXT_SCRIPT} TRAVOLK_CONTEXT_HASH)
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
