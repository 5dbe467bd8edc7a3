// The saved file's encoding: every character Windows-1252 holds becomes its byte, every
// other one stops the save with a message that names it and its line.
#include "ui/table/PageText.h"
#include "ui/table/TableFileBytes.h"
#include "ui/table/Windows1252.h"

#include <QStringDecoder>
#include <QTest>

using namespace norvex;
using namespace Qt::StringLiterals;

class Windows1252Test : public QObject {
    Q_OBJECT

private slots:
    // Checked against Qt's own Windows-1252 codec where Qt was built with one.
    void everyByteAgreesWithTheSystemCodec()
    {
        QStringDecoder decoder("windows-1252");
        if (!decoder.isValid())
            QSKIP("this Qt has no Windows-1252 codec to compare with");
        int defined = 0;
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            const QString decoded = decoder.decode(QByteArrayView(&c, 1));
            const bool undefined = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
            if (undefined)
                continue;
            QCOMPARE(decoded.size(), 1);
            const Windows1252Text encoded = EncodeWindows1252(decoded);
            QVERIFY2(encoded.ok(), qPrintable(QString::number(byte, 16)));
            QCOMPARE(encoded.bytes, QByteArray(1, c));
            ++defined;
        }
        QCOMPARE(defined, 251);
    }

    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("unencodableAt");

        QTest::newRow("ascii table line") << u"0.000    0.250"_s << QByteArray("0.000    0.250") << -1;
        QTest::newRow("latin-1 accents") << u"Trés Léger"_s << QByteArray("Tr\xE9s L\xE9ger") << -1;
        QTest::newRow("high block") << u"€ œ Ÿ – ™"_s << QByteArray("\x80 \x9C \x9F \x96 \x99") << -1;
        QTest::newRow("no byte-order mark, nul kept") << QString(QChar(0)) << QByteArray(1, '\0') << -1;
        QTest::newRow("empty") << QString() << QByteArray() << -1;
        QTest::newRow("undefined byte 0x81 as U+0081") << u"ab\u0081"_s << QByteArray() << 2;
        QTest::newRow("C1 control U+009D") << u"\u009D"_s << QByteArray() << 0;
        QTest::newRow("outside Latin-1") << u"0.1∑"_s << QByteArray() << 3;
        QTest::newRow("surrogate pair") << u"x😀"_s << QByteArray() << 1;
    }

    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(int, unencodableAt);
        const Windows1252Text encoded = EncodeWindows1252(text);
        QCOMPARE(encoded.unencodableAt, unencodableAt);
        QCOMPARE(encoded.bytes, bytes);
    }

    void fileBytes_data()
    {
        QTest::addColumn<QString>("pageText");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal");

        QTest::newRow("lines get CR LF, last one included")
            << u"0.000    0.250\n0.010    0.240\n"_s << QByteArray("0.000    0.250\r\n0.010    0.240\r\n") << QString();
        QTest::newRow("no line end added") << u"a\nb"_s << QByteArray("a\r\nb") << QString();
        QTest::newRow("empty lines kept") << u"\n\na\n"_s << QByteArray("\r\n\r\na\r\n") << QString();
        QTest::newRow("nothing but empty lines refused")
            << u"\n\n"_s << QByteArray() << u"La page est vide : il n'y a rien à enregistrer."_s;
        QTest::newRow("line number of the first bad character")
            << u"a\nb\nc∑ d∑"_s << QByteArray()
            << u"Le caractère « ∑ » (U+2211) de la ligne 3 ne peut pas être enregistré en Windows-1252."_s;
        QTest::newRow("invisible character named by its code point")
            << u"0.000\u200B"_s << QByteArray()
            << u"Le caractère « \u200B » (U+200B) de la ligne 1 ne peut pas être enregistré en Windows-1252."_s;
        QTest::newRow("character outside the BMP whole")
            << u"\n\nT 😀"_s << QByteArray()
            << u"Le caractère « 😀 » (U+1F600) de la ligne 3 ne peut pas être enregistré en Windows-1252."_s;
    }

    void fileBytes()
    {
        QFETCH(QString, pageText);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        const FileBytes file = FileBytesFromPage(pageText);
        QCOMPARE(file.message(), refusal);
        QCOMPARE(file.failed(), !refusal.isEmpty());
        QCOMPARE(file.value(), bytes);
    }

    void pageTextFromTable()
    {
        QCOMPARE(PageTextFromTable("0.000    0.250\r\n0.010    0.240\r\n"), u"0.000    0.250\n0.010    0.240\n"_s);
        QCOMPARE(PageTextFromTable("S4: Site Trés Meuble"), u"S4: Site Trés Meuble"_s);
    }
};

QTEST_GUILESS_MAIN(Windows1252Test)
#include "Windows1252Test.moc"
