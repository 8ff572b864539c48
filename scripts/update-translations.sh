#!/usr/bin/env bash
# Extracts every text the player sees from src/ into translations/velvane_<language>.ts, one
# file per language the program ships. Translations already made are kept; texts no longer in
# the code are dropped. No line numbers are written, so moving code does not change the files.
# Fails when lupdate has anything to say (a text it could not extract, say).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || bash scripts/deps.sh
languages=(de fr es nl pt_BR pl it)
mkdir -p translations
for language in "${languages[@]}"; do
  said=$("$lupdate" -silent -no-obsolete -locations none -source-language en \
    -target-language "$language" src -ts "translations/velvane_${language}.ts" 2>&1)
  if [ -n "$said" ]; then
    printf '%s\n' "$said" >&2
    exit 1
  fi
done
echo "Updated translations/velvane_{$(IFS=,; echo "${languages[*]}")}.ts"
