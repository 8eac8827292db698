// The suite's pictures: painted at build time, embedded as PNG resources, decoded on first use
// and cached by name.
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

// Decodes one embedded picture; a null image for a name that has none. Safe on any thread once
// the resources are registered.
QImage decode(const QString& key) {
    const QString path = QStringLiteral(":/PICTURE/") + key;
    if (!QFile::exists(path))
        return QImage();
    return QImage(path, "PNG");
}

// Pictures being decoded on a worker thread, by name; picture() waits for them.
std::map<QString, std::future<QImage>>& pending() {
    static std::map<QString, std::future<QImage>> images;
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

} // namespace

QPixmap picture(const QString& name) {
    const QString key = name.toLower();
    auto& pixmaps = cache();
    const auto found = pixmaps.constFind(key);
    if (found != pixmaps.constEnd())
        return *found;
    QImage image;
    if (auto started = pending().find(key); started != pending().end()) {
        image = started->second.get();
        pending().erase(started);
    } else {
        initPictureResources();
        image = decode(key);
    }
    if (image.isNull())
        return QPixmap();
    dropCacheAtExit();
    const QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmaps.insert(key, pixmap);
    return pixmap;
}

void prefetchPicture(const QString& name) {
    const QString key = name.toLower();
    if (cache().contains(key) || pending().count(key))
        return;
    initPictureResources(); // here, not on the worker
    dropCacheAtExit();
    pending().emplace(key, std::async(std::launch::async, decode, key));
}

} // namespace velmora
