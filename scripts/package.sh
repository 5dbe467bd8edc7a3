#!/usr/bin/env bash
# Builds the Debian package of Norvex into build/ and checks its control data and contents, then
# holds it and its desktop entry to Debian's own checkers, lintian and desktop-file-validate.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${NORVEX_BUILD_DIR:-build}"
scripts/install-deps.sh lintian desktop-file-utils
scripts/build.sh

rm -f "$build"/norvex_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/norvex_*.deb)

dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

fail() { echo "package check: $*" >&2; exit 1; }
depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6widgets6 libqt6printsupport6 libqcustomplot2.1-qt6 qt6-translations-l10n fonts-liberation; do
    grep -q "$package" <<<"$depends" || fail "Depends lacks $package"
done
contents=$(dpkg-deb --contents "$deb")
for file in ./usr/bin/norvex ./usr/bin/norvex-table ./usr/share/applications/norvex.desktop \
        ./usr/share/icons/hicolor/256x256/apps/norvex.png ./usr/share/doc/norvex/copyright \
        ./usr/share/doc/norvex/changelog.gz ./usr/share/man/man1/norvex.1.gz ./usr/share/man/man1/norvex-table.1.gz; do
    grep -q " $file\$" <<<"$contents" || fail "missing $file"
done

report=$(desktop-file-validate packaging/norvex.desktop 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"

# Every error and warning fails, but the maintainer's address: the project has no mailbox yet.
lintian --version
findings=$(lintian --fail-on none --tag-display-limit 0 "$deb")
echo "$findings"
unexpected=$(grep -E '^[EW]: ' <<<"$findings" | grep -vE '^E: norvex: bogus-mail-host Maintainer norvex@localhost$' || true)
[ -z "$unexpected" ] || fail "lintian: $unexpected"
echo "package check: $deb is complete"
