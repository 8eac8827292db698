// Finds the painter of a picture by its name: a background, a slot symbol, or the application
// icon at a given size.
#include "paintings.h"

#include "appicon.h"
#include "backgrounds.h"
#include "slotsymbols.h"

#include <QPainter>
#include <QStringList>

namespace velmora {

namespace {

struct Painting {
    const char* name;
    QImage (*paint)(double ratio);
};

constexpr Painting Paintings[] = {
    {"palmbeach", &painting::paintPalmBeach}, {"seacoast", &painting::paintSeaCoast},
    {"seascape", &painting::paintSeascape},   {"cream", &painting::paintCream},
    {"cherry", &painting::paintCherry},       {"face", &painting::paintFace},
    {"star", &painting::paintStar},           {"ant", &painting::paintAnt},
    {"chick", &painting::paintChick},         {"dollar", &painting::paintDollar},
};

// The largest side the program's picture loader accepts; a slip of the finger in a size must
// not ask for gigabytes.
constexpr int MaxIconSide = 4096;

// N for "appicon<N>" written the one way, without sign or leading zeros; 0 for any other name.
int appIconSize(const QString& name) {
    const QLatin1String prefix("appicon");
    if (!name.startsWith(prefix))
        return 0;
    const QStringView digits = QStringView(name).mid(prefix.size());
    bool ok = false;
    const int size = digits.toInt(&ok);
    return ok && QString::number(size) == digits ? size : 0;
}

// The densest a picture is painted: enough for any screen made, and a slip in a name must not
// ask for gigabytes.
constexpr int MaxRatio = 4;

// The ratio a name asks for with "@<n>x" (n from 2 to MaxRatio, written the one way), taken off
// the name; 1 without it, 0 for a suffix that is not one of those.
int takeRatio(QString& name) {
    const qsizetype at = name.lastIndexOf(QLatin1Char('@'));
    if (at < 0)
        return 1;
    const QStringView suffix = QStringView(name).mid(at + 1);
    int ratio = 0;
    if (suffix.size() == 2 && suffix.endsWith(QLatin1Char('x')) && suffix[0] >= QLatin1Char('2') &&
        suffix[0] <= QLatin1Char('0' + MaxRatio))
        ratio = suffix[0].unicode() - '0';
    name.truncate(at);
    return ratio;
}

// The size a name asks for with "-<w>x<h>" ("palmbeach-620x418"), taken off the name; an empty
// size without it or for a suffix that is not a size the loader accepts.
QSize takeSize(QString& name) {
    const qsizetype dash = name.lastIndexOf(QLatin1Char('-'));
    if (dash < 0)
        return {};
    const QStringList sides = name.mid(dash + 1).split(QLatin1Char('x'));
    bool okWidth = false, okHeight = false;
    const int width = sides.value(0).toInt(&okWidth), height = sides.value(1).toInt(&okHeight);
    if (sides.size() != 2 || !okWidth || !okHeight || width <= 0 || height <= 0 ||
        width > MaxIconSide || height > MaxIconSide)
        return {};
    name.truncate(dash);
    return {width, height};
}

// A background as a window of `size` shows it: the picture drawn over the whole window with
// smooth scaling, as the window's own painter does, done once at build time.
QImage stretched(const QImage& picture, const QSize& size) {
    if (picture.isNull())
        return QImage();
    QImage shown(size, QImage::Format_RGB32);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, size != picture.size());
    painter.drawImage(QRect(QPoint(0, 0), size), picture);
    return shown;
}

} // namespace

QImage paintPicture(const QString& name) {
    QString key = name.toLower();
    if (const QSize size = takeSize(key); !size.isEmpty())
        return key.contains(QLatin1Char('@')) ? QImage() : stretched(paintPicture(key, 1), size);
    const int ratio = takeRatio(key);
    if (ratio == 0)
        return QImage();
    if (const int size = appIconSize(key); size > 0)
        return ratio == 1 && size <= MaxIconSide ? paintAppIcon(size) : QImage();
    return paintPicture(key, ratio);
}

QImage paintPicture(const QString& name, double ratio) {
    if (!(ratio > 0 && ratio <= MaxRatio))
        return QImage();
    const QString key = name.toLower();
    for (const Painting& painting : Paintings)
        if (key == QLatin1String(painting.name))
            return painting.paint(ratio);
    return QImage();
}

} // namespace velmora
