#!/usr/bin/env bash
# Installs the npm packages package-lock.json pins (npm ci), unless node_modules/ already holds
# the install of this package.json and package-lock.json: npm ci empties node_modules/ first, and
# the formatters' check, the type check and the page's tests each need the packages.
set -euo pipefail
cd "$(dirname "$0")/../.."
stamp=node_modules/.norvex-installed
installed=$(cat package.json package-lock.json | sha256sum)
[ "$(cat "$stamp" 2>/dev/null)" = "$installed" ] && exit 0
npm ci --no-audit --no-fund --loglevel=error
echo "$installed" >"$stamp"
