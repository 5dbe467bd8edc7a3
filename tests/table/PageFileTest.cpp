// The engine's Qt-free page file, which the page in the browser saves with, against the
// window's: the same bytes or the same refusal for every character and for whole pages.
#include "ui/table/TableFileBytes.h"

#include "engine/PageFile.h"

#include <QTest>

using namespace norvex;
using namespace Qt::StringLiterals;

class PageFileTest : public QObject {
    Q_OBJECT

    static void CompareWithWindow(const QString& pageText, TableFormat format)
    {
        const FileBytes window = FileBytesFromPage(pageText, format);
        const Result<std::string> engine = PageFileFromText(pageText.toStdString(), format);
        QCOMPARE(QString::fromStdString(engine.message()), window.message());
        QCOMPARE(QByteArray::fromStdString(engine.ok() ? engine.value() : std::string()), window.value());
    }

private slots:
    // Each character of the basic plane alone, a spread of the others; those up to the
    // ones in use in Europe between two lines too, so that their line is counted.
    void characters()
    {
        for (char32_t c = 0; c <= 0x10FFFF; c += c < 0x10000 ? 1 : 97) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            const QString character = QString::fromUcs4(&c, 1);
            CompareWithWindow(character, TableFormat::Sap);
            if (c < 0x3000)
                CompareWithWindow(u"0.000    0.250\n"_s + character + u"\n"_s, TableFormat::Sap);
        }
    }

    void pages_data()
    {
        QTest::addColumn<QString>("pageText");
        QTest::newRow("table") << u"0.000    0.250\n0.010    0.240\n"_s;
        QTest::newRow("no last line end") << u"a\nb"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("blank lines") << u"\n\n\n"_s;
        QTest::newRow("CR kept as typed") << u"1 2\r\n3 4"_s;
        QTest::newRow("accents") << u"S4: Site Trés Meuble\nLéger € œ"_s;
        QTest::newRow("refused on line 3") << u"a\nb\nc∑ d∑"_s;
        QTest::newRow("not a pair for STAAD") << u"0.1 0.2\nfin\n"_s;
        QTest::newRow("a number too long for STAAD") << u"0.1 0.2000000000000000000000001\n"_s;
        QTest::newRow("a negative period") << u"0.0 0.2\n-0.5 0.100\n"_s;
    }

    void pages()
    {
        QFETCH(QString, pageText);
        CompareWithWindow(pageText, TableFormat::Sap);
        CompareWithWindow(pageText, TableFormat::Staad);
    }
};

QTEST_GUILESS_MAIN(PageFileTest)
#include "PageFileTest.moc"
