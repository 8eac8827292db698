// Paints every picture of the suite and writes each as a PNG file, <name>.png, into the folder
// given; the build embeds them, so the program never paints them itself.
//
// usage: velmora_picturegen FOLDER
#include "paintings.h"

#include <QDir>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const QString& name : velmora::pictureNames()) {
        QImage image = velmora::paintPicture(name);
        // Straight alpha is what PNG stores; a picture that is opaque all over loses the channel.
        image = image.convertToFormat(QImage::Format_ARGB32);
        bool opaque = true;
        for (int y = 0; y < image.height() && opaque; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width() && opaque; ++x)
                opaque = qAlpha(line[x]) == 255;
        }
        if (opaque)
            image = image.convertToFormat(QImage::Format_RGB32);
        const QString path = folder.filePath(name + QStringLiteral(".png"));
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "velmora_picturegen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
