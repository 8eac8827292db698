// Paints the pictures named on its command line and writes each, ready to show, into the folder
// given as <name>.pix; the build embeds them uncompressed, so the program neither paints nor
// decodes. With --png it writes <name>.png instead, for the desktop's icons. The build's own
// lists of names (resources/CMakeLists.txt) are the only ones: a name no painter knows stops
// the run before anything is written.
//
// A .pix file: the bytes "VPIX", then width, height and QImage format as 32-bit numbers in the
// machine's own order, then the rows of pixels, 4 bytes each, without padding. Opaque pictures
// are stored as RGB32, the others as premultiplied ARGB32: the formats pixmaps use as they are.
// A background made at a window's size ("palmbeach-620x418") is copied onto the window as it is,
// never stretched: it is stored in 3 bytes a pixel (RGB888, each row padded to 4 bytes), a
// quarter fewer pages to read before the window's first frame.
//
// usage: velmora_picturegen [--png] FOLDER NAME...
#include "paintings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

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

bool writePix(const QString& path, QImage image, bool atWindowSize) {
    image = image.convertToFormat(!opaque(image) ? QImage::Format_ARGB32_Premultiplied
                                  : atWindowSize ? QImage::Format_RGB888
                                                 : QImage::Format_RGB32);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const std::uint32_t header[3] = {std::uint32_t(image.width()), std::uint32_t(image.height()),
                                     std::uint32_t(image.format())};
    bool ok = file.write("VPIX", 4) == 4 &&
              file.write(reinterpret_cast<const char*>(header), sizeof header) == sizeof header;
    const qint64 pixelBytes = image.format() == QImage::Format_RGB888 ? 3 : 4;
    const qint64 rowBytes = (qint64(image.width()) * pixelBytes + 3) / 4 * 4;
    const QByteArray padding(int(rowBytes - image.width() * pixelBytes), '\0');
    for (int y = 0; ok && y < image.height(); ++y)
        ok = file.write(reinterpret_cast<const char*>(image.constScanLine(y)),
                        image.width() * pixelBytes) == image.width() * pixelBytes &&
             file.write(padding) == padding.size();
    return ok && file.flush();
}

} // namespace

int main(int argc, char** argv) {
    const bool png = argc > 1 && std::strcmp(argv[1], "--png") == 0;
    const int first = png ? 2 : 1;
    if (argc < first + 2 || argv[first][0] == '-') {
        std::fprintf(stderr, "usage: %s [--png] FOLDER NAME...\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[first]));
    std::vector<std::pair<QString, QImage>> pictures;
    for (int i = first + 1; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        QImage image = velmora::paintPicture(name);
        if (image.isNull()) {
            std::fprintf(stderr, "velmora_picturegen: no picture is called \"%s\"\n", argv[i]);
            return 1;
        }
        pictures.emplace_back(name, std::move(image));
    }
    for (const auto& [name, image] : pictures) {
        const QString path =
            folder.filePath(name + (png ? QStringLiteral(".png") : QStringLiteral(".pix")));
        const bool atWindowSize = name.contains(QLatin1Char('-'));
        if (!(png ? image.save(path, "PNG") : writePix(path, image, atWindowSize))) {
            std::fprintf(stderr, "velmora_picturegen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
