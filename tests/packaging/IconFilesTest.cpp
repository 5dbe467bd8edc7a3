// The icon files that the package installs: each a square PNG of its folder's size, with
// the picture inside and nothing but transparency outside its rounded square; and the Windows
// icon file, holding the same pictures.
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

namespace {

const QList<int> IconSizes{16, 32, 48, 64, 128, 256};

QImage IconPng(int size)
{
    return QImage(QDir(QStringLiteral(NORVEX_ICON_DIR)).filePath(QStringLiteral("%1/norvex.png").arg(size)));
}

} // namespace

class IconFilesTest : public QObject {
    Q_OBJECT

private slots:
    void iconFiles_data()
    {
        QTest::addColumn<int>("size");
        for (int size : IconSizes)
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    void iconFiles()
    {
        QFETCH(int, size);
        const QImage image = IconPng(size);
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        const int last = size - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QVERIFY2(image.pixelColor(corner).alpha() == 0,
                     qPrintable(QStringLiteral("%1 at %2, %3")
                                    .arg(image.pixelColor(corner).name(QColor::HexArgb))
                                    .arg(corner.x())
                                    .arg(corner.y())));
        QCOMPARE(image.pixelColor(size / 2, size / 2).alpha(), 255);
    }

    // Read the way Windows reads it: a header, a directory of entries, each entry's bytes where
    // its offset says, 0 standing for 256 pixels.
    void windowsIconFile()
    {
        QFile file(QDir(QStringLiteral(NORVEX_ICON_DIR)).filePath(QStringLiteral("norvex.ico")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QDataStream in(bytes);
        in.setByteOrder(QDataStream::LittleEndian);
        quint16 reserved, type, count;
        in >> reserved >> type >> count;
        QCOMPARE(reserved, 0);
        QCOMPARE(type, 1);
        QCOMPARE(count, IconSizes.size());
        for (int size : IconSizes) {
            quint8 width, height, colours, zero;
            quint16 planes, bits;
            quint32 length, offset;
            in >> width >> height >> colours >> zero >> planes >> bits >> length >> offset;
            QCOMPARE(width == 0 ? 256 : width, size);
            QCOMPARE(height == 0 ? 256 : height, size);
            QCOMPARE(bits, 32);
            QVERIFY(qsizetype(offset) + qsizetype(length) <= bytes.size());
            const QImage image = QImage::fromData(bytes.mid(offset, length), "PNG");
            QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), IconPng(size).convertToFormat(QImage::Format_ARGB32));
        }
    }
};

QTEST_GUILESS_MAIN(IconFilesTest)
#include "IconFilesTest.moc"
