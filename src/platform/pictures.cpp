// The suite's pictures: painted at build time and embedded as raw pixels, so showing one needs
// neither painting nor decoding.
#include "platform/pictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QResource>

#include <cstdint>
#include <cstring>

// The pictures live in the velmora_resources library; naming its initialiser here makes the
// linker keep them in every program that shows one. It must be outside any namespace.
static void initPictureResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(velmora_pictures);
        return true;
    }();
    (void)done;
}

namespace velmora {

namespace {

constexpr qint64 HeaderBytes = 16; // "VPIX", width, height, format
constexpr std::uint32_t MaxSide = 4096;

QHash<QString, QPixmap>& cache() {
    static QHash<QString, QPixmap> pixmaps;
    return pixmaps;
}

// Pixmaps must go before the application does; a static destructor would run too late.
void dropCache() {
    cache().clear();
}

} // namespace

QImage pictureImage(const QString& name) {
    initPictureResources();
    const QResource resource(QStringLiteral(":/PICTURE/") + name.toLower());
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QImage();
    const uchar* data = resource.data();
    const qint64 size = resource.size();
    if (!data || size < HeaderBytes || std::memcmp(data, "VPIX", 4) != 0)
        return QImage();
    std::uint32_t header[3];
    std::memcpy(header, data + 4, sizeof header);
    const auto [width, height, format] = header;
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        size != HeaderBytes + qint64(width) * height * 4)
        return QImage();
    const uchar* pixels = data + HeaderBytes;
    const QImage view(pixels, int(width), int(height), int(width) * 4, QImage::Format(format));
    // Images want their rows on 4-byte boundaries; copy in the unlikely case they are not.
    return reinterpret_cast<std::uintptr_t>(pixels) % 4 == 0 ? view : view.copy();
}

QPixmap picture(const QString& name) {
    const QString key = name.toLower();
    auto& pixmaps = cache();
    if (const auto found = pixmaps.constFind(key); found != pixmaps.constEnd())
        return *found;
    const QImage image = pictureImage(key);
    if (image.isNull())
        return QPixmap();
    if (pixmaps.isEmpty())
        qAddPostRoutine(dropCache);
    const QPixmap pixmap = QPixmap::fromImage(image);
    pixmaps.insert(key, pixmap);
    return pixmap;
}

} // namespace velmora
