// Finds the painter of a picture by its name: a background, a slot symbol, or the application
// icon at a given size.
#include "paintings.h"

#include "appicon.h"
#include "backgrounds.h"
#include "slotsymbols.h"

namespace velmora {

namespace {

struct Painting {
    const char* name;
    QImage (*paint)();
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

} // namespace

QImage paintPicture(const QString& name) {
    const QString key = name.toLower();
    for (const Painting& painting : Paintings)
        if (key == QLatin1String(painting.name))
            return painting.paint();
    if (const int size = appIconSize(key); size <= MaxIconSide)
        return paintAppIcon(size);
    return QImage();
}

} // namespace velmora
