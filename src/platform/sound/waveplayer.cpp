// WavePlayer: finds the named sound and hands it to the sound engine.
#include "platform/sound/waveplayer.h"

#include "platform/sound/soundengine.h"

#include <QDir>
#include <QFile>
#include <QHash>

// The sounds live in the velmora_resources library; naming its initialiser here makes the
// linker keep them in every program that can play a sound. It must be outside any namespace.
static void initWaveResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(velmora_waves);
        return true;
    }();
    (void)done;
}

namespace velmora {

namespace {

std::shared_ptr<const WaveSound> parseBytes(const QByteArray& bytes) {
    WaveParse parsed = parseWave(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                           static_cast<std::size_t>(bytes.size())));
    if (!parsed.ok())
        return nullptr;
    return std::make_shared<const WaveSound>(std::move(parsed.sound));
}

QString matchEntry(const QDir& dir, const QString& name, QDir::Filters filter) {
    if (name.isEmpty())
        return {};
    const QStringList entries = dir.entryList(filter);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

std::shared_ptr<const WaveSound> fileWave(const QString& fileName) {
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    return parseBytes(file.readAll());
}

} // namespace

WavePlayer::WavePlayer(QObject* parent) : QObject(parent) {}

bool WavePlayer::play() {
    SoundEngine& engine = SoundEngine::instance();
    if (!engine.deviceAvailable())
        return false;
    const std::shared_ptr<const WaveSound> sound =
        whereWave == wwInExe ? waveResource(ResourceType, WaveName) : fileWave(WaveName);
    if (!sound)
        return false;
    return engine.play(sound, options.testFlag(woSync), options.testFlag(woLoop),
                       options.testFlag(woNoStop));
}

void WavePlayer::stopAll() {
    SoundEngine::instance().stopAll();
}

QByteArray waveResourceBytes(const QString& type, const QString& name) {
    initWaveResources();
    const QString typeDir = matchEntry(QDir(QStringLiteral(":/")), type, QDir::Dirs);
    if (typeDir.isEmpty())
        return {};
    const QString path = matchEntry(QDir(typeDir), name, QDir::Files);
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::shared_ptr<const WaveSound> waveResource(const QString& type, const QString& name) {
    // Resources never change while the program runs, so each is read once, misses included.
    static QHash<QString, std::shared_ptr<const WaveSound>> cache;
    const QString key = type.toUpper() + QLatin1Char('/') + name.toUpper();
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return found.value();
    std::shared_ptr<const WaveSound> sound = parseBytes(waveResourceBytes(type, name));
    cache.insert(key, sound);
    return sound;
}

} // namespace velmora
