#!/usr/bin/env bash
# Keeps the source folders layered: a file may include the game's own headers only from
# its own folder or from folders below it. The order, from the ground up; folders joined by
# "+" are one layer (the card table and the player's progress call each other):
layers=(engine data core sound gui frame effects game+progress screens extras app)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
declare -A rank
for i in "${!layers[@]}"; do
  IFS=+ read -r -a together <<<"${layers[$i]}"
  for folder in "${together[@]}"; do rank[$folder]=$i; done
done

status=0
while IFS= read -r file; do
  folder=${file#"$root/src/"}
  folder=${folder%%/*}
  if [ -z "${rank[$folder]+x}" ]; then
    echo "$file: the folder src/$folder has no place in the layer order"
    status=1
    continue
  fi
  while IFS=: read -r line target; do
    to=${target%%/*}
    if [ -z "${rank[$to]+x}" ]; then
      echo "${file#"$root/"}:$line: includes $target from a folder outside the layer order"
      status=1
    elif [ "${rank[$to]}" -gt "${rank[$folder]}" ]; then
      echo "${file#"$root/"}:$line: $folder/ includes $target, a layer above it"
      status=1
    fi
  done < <(grep -n -o -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+/[^"]+"' "$file" |
           sed -E 's/^([0-9]+):.*"([^"]+)"$/\1:\2/')
done < <(find "$root/src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

[ $status -eq 0 ] && echo "layers: every include points down (${layers[*]})"
exit $status
