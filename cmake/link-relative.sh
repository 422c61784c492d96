#!/usr/bin/env bash
# link-relative.sh PREFIX LINK-COMMAND...: runs the link command with every file under
# PREFIX named relative to the folder the link runs in. The Windows linker orders the
# program's imports by the paths of the import libraries it reads, so with absolute paths
# the program would change with the folder the libraries lie in (a path that sorts before
# /usr, where the system's import libraries are, or after it).
set -euo pipefail
prefix=$1
shift
command=()
for argument in "$@"; do
    if [[ "$argument" == "$prefix"/* ]]; then
        argument=$(realpath -s --relative-to=. "$argument")
    fi
    command+=("$argument")
done
exec "${command[@]}"
