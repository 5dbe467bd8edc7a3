// Writes the program's icon as PNG files, one folder per size, for the installed icon theme,
// and as one Windows icon file holding every size, for the Windows program's resources.
#include "ui/icon/NorvexIcon.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>
#include <vector>

namespace {

QByteArray PngBytes(const QPixmap& pixmap)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return bytes;
}

// An .ico file whose images are PNG data, which Windows reads since Vista: a header, one
// directory entry per image, then the images.
QByteArray IcoBytes(const std::vector<std::pair<int, QByteArray>>& images)
{
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = 6 + 16 * quint32(images.size());
    for (const auto& [size, png] : images) {
        const quint8 side = size >= 256 ? 0 : quint8(size); // 0 stands for 256
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(png.size()) << offset;
        offset += quint32(png.size());
    }
    for (const auto& image : images)
        out.writeRawData(image.second.constData(), int(image.second.size()));
    return ico;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: norvex-icon-export DIRECTORY SIZE...\n");
        return 2;
    }
    const QIcon icon = norvex::NorvexIcon();
    std::vector<std::pair<int, QByteArray>> icoImages;
    for (int i = 2; i < argc; ++i) {
        const int size = QString(argv[i]).toInt();
        const QString folder = QDir(argv[1]).filePath(QString::number(size));
        const QPixmap pixmap = icon.pixmap(QSize(size, size), 1.0);
        if (size <= 0 || !QDir().mkpath(folder) || !pixmap.save(folder + "/norvex.png")) {
            std::fprintf(stderr, "norvex-icon-export: cannot write the %s px icon\n", argv[i]);
            return 1;
        }
        if (size <= 256)
            icoImages.emplace_back(size, PngBytes(pixmap));
    }
    const QByteArray icoBytes = IcoBytes(icoImages);
    QFile ico(QDir(argv[1]).filePath(QStringLiteral("norvex.ico")));
    if (!ico.open(QIODevice::WriteOnly) || ico.write(icoBytes) != icoBytes.size() || !ico.flush()) {
        std::fprintf(stderr, "norvex-icon-export: cannot write norvex.ico\n");
        return 1;
    }
    return 0;
}
