#!/usr/bin/env bash
# Installs what is missing, builds the programs (not the tests), and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh velvane-posters posterctl patcher4 template_package
if [ -x build/bin/velvane-posters ]; then
  exec build/bin/velvane-posters "$@"
fi
exec build/bin/posterctl --help
