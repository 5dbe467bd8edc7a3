#!/usr/bin/env bash
# Type-checks the page's JavaScript with TypeScript (pinned in package.json): the page and
# what it shares with the worker against the browser's DOM, the service worker against a
# worker's own scope (web/tsconfig.json, web/worker/tsconfig.json), with the numbers the page
# shares with the engine written first (scripts/web/page-boundary.sh). Emits nothing.
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v npm >/dev/null || bash scripts/apt-install.sh nodejs npm
bash scripts/web/npm-ci.sh
bash scripts/web/page-boundary.sh
npx --no-install tsc --noEmit --checkJs -p web/tsconfig.json
npx --no-install tsc --noEmit --checkJs -p web/worker/tsconfig.json
