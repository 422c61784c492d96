# cmake -DSTAGE=<the installed folder> -DOUTPUT=<file> -P InstalledFiles.cmake: what the
# uninstaller removes, written for the installer's script: each file the installer puts in
# place, then each folder, the deepest first (a folder goes only once empty, so nothing a
# player put beside the game is lost).
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)
set(folders ${entries})
list(REMOVE_ITEM folders ${files})
list(SORT folders)
list(REVERSE folders)
set(lines "")
foreach(file IN LISTS files)
    string(REPLACE "/" "\\" file "${file}")
    string(APPEND lines "Delete \"$INSTDIR\\${file}\"\n")
endforeach()
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" folder "${folder}")
    string(APPEND lines "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${OUTPUT} "${lines}")
