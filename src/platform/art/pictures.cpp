// The suite's pictures: painted at build time and embedded as raw pixels, so showing one needs
// neither painting nor decoding.
#include "platform/art/pictures.h"

#include "paintings.h"
#include "resourcenames.h"

#include <QCoreApplication>
#include <QHash>
#include <QPixmapCache>
#include <QResource>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

// The pictures live in the velmora_resources library; naming its initialiser here makes the
// linker keep them in every program that shows one. It must be outside any namespace.
static void initPictureResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(velmora_first_frame);
        Q_INIT_RESOURCE(velmora_pictures);
        return true;
    }();
    (void)done;
}

// The backgrounds at 2x, a resource set of their own that only a dense screen or a zoom needs.
static void initDensePictureResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(velmora_pictures_2x);
        return true;
    }();
    (void)done;
}

namespace velmora {

namespace {

constexpr qint64 HeaderBytes = 16; // "VPIX", width, height, format
constexpr std::uint32_t MaxSide = 4096;

// The largest symbol painted on request.
constexpr int MaxSymbolSide = 1024;

QHash<QString, QPixmap>& cache() {
    static QHash<QString, QPixmap> pixmaps;
    return pixmaps;
}

// Which name each cached pixmap was made for.
QHash<qint64, QString>& names() {
    static QHash<qint64, QString> byKey;
    return byKey;
}

// Pixmaps must go before the application does; a static destructor would run too late.
void dropCache() {
    cache().clear();
    names().clear();
}

bool isSlotSymbol(const QString& key) {
    return std::any_of(std::begin(resourcenames::SlotSymbols), std::end(resourcenames::SlotSymbols),
                       [&key](const char* name) { return key == QLatin1String(name); });
}

} // namespace

QImage pictureImage(const QString& name) {
    initPictureResources();
    if (name.contains(QLatin1Char('@')))
        initDensePictureResources();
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
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied &&
         format != QImage::Format_RGB888))
        return QImage();
    // RGB888 rows (a background at its window's size) are padded to 4 bytes.
    const qint64 rowBytes =
        format == QImage::Format_RGB888 ? (qint64(width) * 3 + 3) / 4 * 4 : qint64(width) * 4;
    if (size != HeaderBytes + rowBytes * height)
        return QImage();
    const uchar* pixels = data + HeaderBytes;
    const QImage view(pixels, int(width), int(height), int(rowBytes), QImage::Format(format));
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
    names().insert(pixmap.cacheKey(), key);
    return pixmap;
}

QString pictureName(const QPixmap& pixmap) {
    return pixmap.isNull() ? QString() : names().value(pixmap.cacheKey());
}

QImage pictureImageAt(const QString& name, double density) {
    if (density > 1) {
        const QImage dense = pictureImage(name + QStringLiteral("@2x"));
        if (!dense.isNull())
            return dense;
    }
    return pictureImage(name);
}

QPixmap symbolPicture(const QString& name, const QSize& pixels, qreal ratio) {
    const QString key = name.toLower();
    if (!isSlotSymbol(key) || pixels.isEmpty() || pixels.width() > MaxSymbolSide ||
        pixels.height() > MaxSymbolSide || !(ratio > 0))
        return QPixmap();
    const QString cacheKey = QStringLiteral("velmora-symbol/%1/%2x%3/%4")
                                 .arg(key)
                                 .arg(pixels.width())
                                 .arg(pixels.height())
                                 .arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(cacheKey, &pixmap))
        return pixmap;
    // Symbols are 32 units square; the painter gives whole pixels, and a label that is not
    // square gets the symbol stretched as the label would stretch it.
    QImage image = paintPicture(key, std::max(pixels.width(), pixels.height()) / 32.0);
    if (image.isNull())
        return QPixmap();
    if (image.size() != pixels)
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(cacheKey, pixmap);
    return pixmap;
}

} // namespace velmora
