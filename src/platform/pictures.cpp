// The suite's pictures: painted at build time, embedded as PNG resources, decoded on first use
// and cached by name (and, for stretched copies, by size).
#include "platform/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <future>
#include <map>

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

bool wantsStretch(const QSize& size) {
    return size.isValid() && !size.isEmpty();
}

QString cacheKey(const QString& key, const QSize& size) {
    return wantsStretch(size) ? key + QStringLiteral("@%1x%2").arg(size.width()).arg(size.height())
                              : key;
}

// Decodes one embedded picture; a null image for a name that has none. Safe on any thread once
// the resources are registered.
QImage decode(const QString& key) {
    const QString path = QStringLiteral(":/PICTURE/") + key;
    if (!QFile::exists(path))
        return QImage();
    return QImage(path, "PNG");
}

QImage stretch(const QImage& image, const QSize& size) {
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// What a worker thread hands back: the picture and, when asked for, a stretched copy.
struct Decoded {
    QImage image;
    QSize size;
    QImage stretched;
};

// Pictures being decoded on a worker thread, by name; picture() waits for them.
std::map<QString, std::future<Decoded>>& pending() {
    static std::map<QString, std::future<Decoded>> images;
    return images;
}

QHash<QString, QPixmap>& cache() {
    static QHash<QString, QPixmap> pixmaps;
    return pixmaps;
}

// Pixmaps must go before the application does; a static destructor would run too late.
void dropCache() {
    for (auto& [name, image] : pending())
        image.wait();
    pending().clear();
    cache().clear();
}

void dropCacheAtExit() {
    static const bool added = [] {
        qAddPostRoutine(dropCache);
        return true;
    }();
    (void)added;
}

// The picture itself, from the cache, from a worker, or decoded here; caches what a worker
// stretched on the way.
QPixmap unstretched(const QString& key) {
    auto& pixmaps = cache();
    if (const auto found = pixmaps.constFind(key); found != pixmaps.constEnd())
        return *found;
    Decoded decoded;
    if (auto started = pending().find(key); started != pending().end()) {
        decoded = started->second.get();
        pending().erase(started);
    } else {
        initPictureResources();
        decoded.image = decode(key);
    }
    if (decoded.image.isNull())
        return QPixmap();
    dropCacheAtExit();
    if (!decoded.stretched.isNull())
        pixmaps.insert(cacheKey(key, decoded.size),
                       QPixmap::fromImage(std::move(decoded.stretched)));
    const QPixmap pixmap = QPixmap::fromImage(std::move(decoded.image));
    pixmaps.insert(key, pixmap);
    return pixmap;
}

} // namespace

QPixmap picture(const QString& name) {
    return unstretched(name.toLower());
}

QPixmap picture(const QString& name, const QSize& size) {
    const QString key = name.toLower();
    const QPixmap whole = unstretched(key);
    if (whole.isNull() || !wantsStretch(size) || whole.size() == size)
        return whole;
    auto& pixmaps = cache();
    const QString sizedKey = cacheKey(key, size);
    if (const auto found = pixmaps.constFind(sizedKey); found != pixmaps.constEnd())
        return *found;
    const QPixmap pixmap = QPixmap::fromImage(stretch(whole.toImage(), size));
    pixmaps.insert(sizedKey, pixmap);
    return pixmap;
}

void prefetchPicture(const QString& name, const QSize& size) {
    const QString key = name.toLower();
    if (cache().contains(key) || pending().count(key))
        return;
    initPictureResources(); // here, not on the worker
    dropCacheAtExit();
    pending().emplace(key, std::async(std::launch::async, [key, size] {
                          Decoded decoded{decode(key), size, QImage()};
                          if (!decoded.image.isNull() && wantsStretch(size) &&
                              decoded.image.size() != size)
                              decoded.stretched = stretch(decoded.image, size);
                          return decoded;
                      }));
}

} // namespace velmora
