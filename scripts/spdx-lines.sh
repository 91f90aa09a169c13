#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every tracked source, script and CMake file begins with the licence line
# "SPDX-License-Identifier: MIT" in its own comment form (// or #), as its
# first line or right after its #! line. Lists the files that lack it and
# fails; with --add, writes the line into them instead.
#
#   scripts/spdx-lines.sh [--add]
# Exit code 77 (skipped) outside a git work tree.
set -euo pipefail
cd "$(dirname "$0")/.."

add=
[ "${1:-}" = --add ] && add=yes
line_text="SPDX-License-Identifier: MIT"

if ! command -v git >/dev/null 2>&1 || ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "SKIPPED: not a git work tree, so there is no list of tracked files"
  exit 77
fi

# The comment that carries the line in FILE, or nothing for files that are
# neither source, script nor CMake (layouts, pictures, data, documents).
comment_of() {
  local name=${1##*/}
  name=${name%.in}  # a template is the kind of file it becomes
  case $name in
    *.c | *.cc | *.cpp | *.h | *.hpp | *.js | *.mjs | *.cjs | *.ts | *.rc) echo "//" ;;
    *.sh | *.bash | *.py | *.cmake | CMakeLists.txt | Makefile | *.mk) echo "#" ;;
    *.*) ;;
    *) [ "$(head -c 2 "$1")" = "#!" ] && echo "#" ;;  # a script without an extension
  esac
  return 0
}

missing=()
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue  # deleted in the work tree
  comment=$(comment_of "$file")
  [ -n "$comment" ] || continue
  expected="$comment $line_text"
  first=$(sed -n 1p "$file")
  if [ "${first:0:2}" = "#!" ]; then first=$(sed -n 2p "$file"); fi
  [ "$first" = "$expected" ] && continue
  if [ -n "$add" ]; then
    if [ ! -s "$file" ]; then
      echo "$expected" >"$file"
    elif [ "$(head -c 2 "$file")" = "#!" ]; then
      sed -i "1a $expected" "$file"
    else
      sed -i "1i $expected" "$file"
    fi
    echo "added: $file"
  else
    missing+=("$file")
  fi
done < <(git ls-files -z)

if [ ${#missing[@]} -gt 0 ]; then
  echo "These files do not begin with the line '<comment> $line_text':" >&2
  printf '  %s\n' "${missing[@]}" >&2
  echo "scripts/spdx-lines.sh --add writes it into them." >&2
  exit 1
fi
[ -n "$add" ] || echo "every source, script and CMake file carries its licence line"
