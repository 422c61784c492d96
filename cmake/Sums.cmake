# cmake -DDIR=D -DOUTPUT=F -DFILES=GLOBS -P Sums.cmake: the SHA-256 of every file under D
# that the globs (relative to D) find, as sha256sum writes them, in byte order, into F
list(TRANSFORM FILES PREPEND ${DIR}/)
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${DIR} ${FILES})
list(SORT found)
set(sums "")
foreach(file IN LISTS found)
    file(SHA256 ${DIR}/${file} sum)
    string(APPEND sums "${sum}  ${file}\n")
endforeach()
file(WRITE ${OUTPUT} "${sums}")
