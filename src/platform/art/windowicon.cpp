// The window icon, over the small icon sizes the build paints and embeds with the pictures.
#include "platform/art/windowicon.h"

#include "platform/art/pictures.h"
#include "resourcenames.h"

#include <QImage>
#include <QPixmap>
#include <QString>

namespace velmora {

QIcon applicationIcon() {
    // The sizes the build embeds; the larger ones are installed for the desktop only, so that
    // the program does not carry them.
    QIcon icon;
    for (const int size : resourcenames::WindowIconSizes) {
        const QImage image = pictureImage(QStringLiteral("appicon%1").arg(size));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace velmora
