#pragma once

#include <QByteArray>
#include <QStringView>

namespace norvex {

// Text in the 8-bit Windows-1252 code page, or where it stopped: the index (in UTF-16
// units) of the first character the code page cannot hold.
struct Windows1252Text {
    QByteArray bytes;
    qsizetype unencodableAt = -1;

    bool ok() const { return unencodableAt < 0; }
};

// Byte for byte, with no byte-order mark; the result holds bytes only when every
// character fits.
Windows1252Text EncodeWindows1252(QStringView text);

} // namespace norvex
