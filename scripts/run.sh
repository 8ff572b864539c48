#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
if [ -x build/bin/velvane-posters ]; then
  exec build/bin/velvane-posters "$@"
fi
exec build/bin/posterctl --help
