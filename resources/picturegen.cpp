// Paints every picture of the suite and writes each, ready to show, into the folder given as
// <name>.pix; the build embeds them uncompressed, so the program neither paints nor decodes.
// The small sizes of the application icon go with them, as appicon<size>.pix. With --png it
// writes the application icon instead, appicon<size>.png for each size asked, for the desktop.
//
// A .pix file: the bytes "VPIX", then width, height and QImage format as 32-bit numbers in the
// machine's own order, then the rows of pixels, 4 bytes each, without padding. Opaque pictures
// are stored as RGB32, the others as premultiplied ARGB32: the formats pixmaps use as they are.
//
// usage: velmora_picturegen FOLDER
//        velmora_picturegen --png FOLDER SIZE...
#include "appicon.h"
#include "paintings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

bool opaque(const QImage& image) {
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        for (int x = 0; x < straight.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

bool write(const QString& path, const QImage& image) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const std::uint32_t header[3] = {std::uint32_t(image.width()), std::uint32_t(image.height()),
                                     std::uint32_t(image.format())};
    bool ok = file.write("VPIX", 4) == 4 &&
              file.write(reinterpret_cast<const char*>(header), sizeof header) == sizeof header;
    const qint64 rowBytes = qint64(image.width()) * 4;
    for (int y = 0; ok && y < image.height(); ++y)
        ok =
            file.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) == rowBytes;
    return ok && file.flush();
}

bool writeIconPngs(const QDir& folder, const QStringList& sizes) {
    for (const QString& text : sizes) {
        bool number = false;
        const int size = text.toInt(&number);
        const QImage icon = number ? velmora::paintAppIcon(size) : QImage();
        if (icon.isNull()) {
            std::fprintf(stderr, "velmora_picturegen: no icon of size %s\n", qPrintable(text));
            return false;
        }
        const QString path = folder.filePath(QStringLiteral("appicon%1.png").arg(size));
        if (!icon.save(path, "PNG")) {
            std::fprintf(stderr, "velmora_picturegen: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "--png") == 0) {
        QStringList sizes;
        for (int i = 3; i < argc; ++i)
            sizes << QString::fromLocal8Bit(argv[i]);
        return writeIconPngs(QDir(QString::fromLocal8Bit(argv[2])), sizes) ? 0 : 1;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s FOLDER\n       %s --png FOLDER SIZE...\n", argv[0],
                     argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const auto store = [&folder](const QString& name, QImage image) {
        image = image.convertToFormat(opaque(image) ? QImage::Format_RGB32
                                                    : QImage::Format_ARGB32_Premultiplied);
        const QString path = folder.filePath(name + QStringLiteral(".pix"));
        if (!write(path, image)) {
            std::fprintf(stderr, "velmora_picturegen: cannot write %s\n", qPrintable(path));
            return false;
        }
        return true;
    };
    for (const QString& name : velmora::pictureNames())
        if (!store(name, velmora::paintPicture(name)))
            return 1;
    for (const int size : velmora::embeddedAppIconSizes())
        if (!store(QStringLiteral("appicon%1").arg(size), velmora::paintAppIcon(size)))
            return 1;
    return 0;
}
