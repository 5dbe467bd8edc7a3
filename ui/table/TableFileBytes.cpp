#include "ui/table/TableFileBytes.h"

#include "ui/table/Windows1252.h"

#include "engine/PageFile.h"
#include "engine/StaadText.h"

#include <QList>

namespace norvex {
namespace {

// The character at `at`, both halves of a surrogate pair included.
QStringView CharacterAt(QStringView text, qsizetype at)
{
    const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    return text.mid(at, pair ? 2 : 1);
}

QString UnencodableMessage(QStringView text, qsizetype at)
{
    const QStringView character = CharacterAt(text, at);
    const QString codePoint = QString::number(character.toUcs4().front(), 16).toUpper().rightJustified(4, u'0');
    const qsizetype line = text.left(at).count(u'\n') + 1;
    // The code point names characters that show as nothing, such as a zero-width space.
    return QStringLiteral("Le caractère « %1 » (U+%2) de la ligne %3 ne peut pas être enregistré en Windows-1252.")
        .arg(character, codePoint, QString::number(line));
}

// One pass into a buffer of the final size: QByteArray::replace() moved the tail at every
// line and took half of a large save's time.
QByteArray WithCrLf(const QByteArray& lines)
{
    QByteArray result;
    result.reserve(lines.size() + lines.count('\n'));
    qsizetype from = 0;
    for (qsizetype end = lines.indexOf('\n'); end >= 0; from = end + 1, end = lines.indexOf('\n', from)) {
        result.append(lines.constData() + from, end - from);
        result.append("\r\n", 2);
    }
    result.append(lines.constData() + from, lines.size() - from);
    return result;
}

} // namespace

FileBytes FileBytesFromPage(QStringView pageText, TableFormat format)
{
    if (const Result<> hasText = PageHasText(pageText.toUtf8().toStdString()); !hasText.ok())
        return FileBytes::Failed(QString::fromStdString(hasText.message()));
    if (format == TableFormat::Staad) {
        // Plain ASCII once the page has been read as numbers.
        const Result<std::string> staad = StaadFileFromPage(pageText.toUtf8().toStdString());
        if (!staad.ok())
            return FileBytes::Failed(QString::fromStdString(staad.message()));
        return FileBytes(QByteArray::fromStdString(staad.value()));
    }
    Windows1252Text encoded = EncodeWindows1252(pageText);
    if (!encoded.ok())
        return FileBytes::Failed(UnencodableMessage(pageText, encoded.unencodableAt));
    return FileBytes(WithCrLf(encoded.bytes));
}

} // namespace norvex
