#!/bin/sh
# The folders are layers: each may include the engine and the folders below it, never one
# above it or beside it. Prints every include that breaks the order and fails if there is one.
#   engine ← state ← services, audio, ui ← rewards ← bike, frontend ← race ← scenes ← app
cd "${1:-.}" || exit 2
status=0
forbid() {  # forbid FOLDER HIGHER...
  dir=$1
  shift
  for up in "$@"; do
    found=$(grep -rnE "#include [\"<]$up/" "$dir" 2>/dev/null)
    if [ -n "$found" ]; then
      echo "$found"
      status=1
    fi
  done
}
forbid engine state services audio ui rewards bike frontend race scenes app
forbid state services audio ui rewards bike frontend race scenes app
forbid services audio ui rewards bike frontend race scenes app
forbid audio services ui rewards bike frontend race scenes app
forbid ui services audio rewards bike frontend race scenes app
forbid rewards bike frontend race scenes app
forbid bike frontend race scenes app
forbid frontend bike race scenes app
forbid race scenes app
forbid scenes app
exit $status
