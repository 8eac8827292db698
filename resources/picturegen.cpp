// Paints every picture of the suite and writes each, ready to show, into the folder given as
// <name>.pix; the build embeds them uncompressed, so the program neither paints nor decodes.
//
// A .pix file: the bytes "VPIX", then width, height and QImage format as 32-bit numbers in the
// machine's own order, then the rows of pixels, 4 bytes each, without padding. Opaque pictures
// are stored as RGB32, the others as premultiplied ARGB32: the formats pixmaps use as they are.
//
// usage: velmora_picturegen FOLDER
#include "paintings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>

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

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const QString& name : velmora::pictureNames()) {
        QImage image = velmora::paintPicture(name);
        image = image.convertToFormat(opaque(image) ? QImage::Format_RGB32
                                                    : QImage::Format_ARGB32_Premultiplied);
        const QString path = folder.filePath(name + QStringLiteral(".pix"));
        if (!write(path, image)) {
            std::fprintf(stderr, "velmora_picturegen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
