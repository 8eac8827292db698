// Tests for the application icon: the embedded sizes are what the painter draws, the window
// icon offers each of them, and every size shows a red chip with a dark spade on a clear ground.
#include "appicon.h"
#include "platform/art/pictures.h"
#include "platform/art/windowicon.h"
#include "resourcenames.h"

#include <QIcon>
#include <QImage>
#include <QtTest>

#include <algorithm>
#include <cmath>

using velmora::resourcenames::DesktopIconSizes;
using velmora::resourcenames::WindowIconSizes;

namespace {

QImage premultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestAppIcon : public QObject {
    Q_OBJECT

private slots:
    void embeddedIconIsWhatIsPainted_data();
    void embeddedIconIsWhatIsPainted();
    void windowIconOffersTheEmbeddedSizes();
    void showsAChipWithASpade_data();
    void showsAChipWithASpade();
    void tooSmallGivesNull();
};

void TestAppIcon::embeddedIconIsWhatIsPainted_data() {
    QTest::addColumn<int>("size");
    for (const int size : WindowIconSizes)
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestAppIcon::embeddedIconIsWhatIsPainted() {
    QFETCH(int, size);
    const QImage painted = premultiplied(velmora::paintAppIcon(size));
    const QImage embedded =
        premultiplied(velmora::pictureImage(QStringLiteral("appicon%1").arg(size)));
    QCOMPARE(embedded.size(), QSize(size, size));
    QVERIFY(embedded == painted);
}

// Each embedded size is offered as it is, so the window system never gets a scaled copy where
// a size was drawn for it.
void TestAppIcon::windowIconOffersTheEmbeddedSizes() {
    const QIcon icon = velmora::applicationIcon();
    QList<QSize> expected;
    for (const int size : WindowIconSizes)
        expected << QSize(size, size);
    QList<QSize> offered = icon.availableSizes();
    std::sort(offered.begin(), offered.end(),
              [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    QCOMPARE(offered, expected);
    for (const int size : WindowIconSizes) {
        const QImage shown = premultiplied(icon.pixmap(QSize(size, size)).toImage());
        QVERIFY2(shown == premultiplied(velmora::paintAppIcon(size)),
                 qPrintable(QString::number(size)));
    }
}

// At every size, installed or embedded: transparent corners, a dark spade on a light centre,
// and round it a red chip with white inserts.
void TestAppIcon::showsAChipWithASpade_data() {
    QTest::addColumn<int>("size");
    for (const int size : DesktopIconSizes)
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestAppIcon::showsAChipWithASpade() {
    QFETCH(int, size);
    const QImage icon = velmora::paintAppIcon(size).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(size, size));
    const auto at = [&](double fx, double fy) {
        return icon.pixelColor(int(fx * size), int(fy * size));
    };
    for (const QColor corner : {at(0, 0), at(0.99, 0), at(0, 0.99), at(0.99, 0.99)})
        QCOMPARE(corner.alpha(), 0);
    const QColor spade = at(0.5, 0.5);
    QVERIFY2(spade.alpha() == 255 && spade.lightness() < 70, qPrintable(spade.name()));

    // Over the centre, ink and cream; over the ring around it, chip red and white inserts.
    int ink = 0, cream = 0, middle = 0, red = 0, white = 0, ring = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double r = std::hypot((x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5);
            const QColor c = icon.pixelColor(x, y);
            if (r < 0.25) {
                ++middle;
                ink += c.lightness() < 70;
                cream += c.lightness() > 200;
            } else if (r > 0.34 && r < 0.44) {
                ++ring;
                red += (c.hue() < 10 || c.hue() > 345) && c.saturation() > 150;
                white += c.lightness() > 200;
            }
        }
    const auto share = [](int part, int whole) {
        return QStringLiteral("%1 of %2").arg(part).arg(whole).toUtf8();
    };
    QVERIFY2(ink > middle / 5, share(ink, middle).constData());
    QVERIFY2(cream > middle / 6, share(cream, middle).constData());
    QVERIFY2(red > ring * 2 / 5, share(red, ring).constData());
    QVERIFY2(white > ring / 10, share(white, ring).constData());
}

void TestAppIcon::tooSmallGivesNull() {
    QVERIFY(velmora::paintAppIcon(15).isNull());
    QVERIFY(velmora::paintAppIcon(0).isNull());
    QVERIFY(velmora::paintAppIcon(-16).isNull());
}

QTEST_MAIN(TestAppIcon)
#include "tst_windowicon.moc"
