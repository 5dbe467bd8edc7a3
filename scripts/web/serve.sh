#!/usr/bin/env bash
# Serves the built site (scripts/web/build.sh) on 127.0.0.1 and prints its address;
# NORVEX_WEB_PORT picks the port (8021 by default).
set -euo pipefail
cd "$(dirname "$0")/../.."
site="${NORVEX_WEB_BUILD_DIR:-build-web}/site"
if [ ! -f "$site/index.html" ]; then
    echo "Pas de site dans $site : lancez d'abord bash scripts/web/build.sh" >&2
    exit 1
fi
exec node scripts/web/serve.mjs "$site" "${NORVEX_WEB_PORT:-8021}"
