// On a screen of two device pixels per pixel (QT_SCALE_FACTOR=2): card faces, slot symbols,
// backgrounds and 3-D labels are drawn for the real pixels, never enlarged from 1x ones.
#include "paintings.h"
#include "platform/art/cardfaces.h"
#include "platform/art/pictures.h"
#include "platform/widgets/backgroundlabel.h"
#include "platform/widgets/label3d.h"
#include "platform/widgets/symbollabel.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

#include <cstdlib>

using namespace velmora;

namespace {

constexpr qreal Ratio = 2;

QImage argb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The largest difference in any channel of any pixel; the sizes must match.
int largestDifference(const QImage& a, const QImage& b) {
    const QImage x = argb(a), y = argb(b);
    if (x.size() != y.size())
        return 256;
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            largest = std::max({largest, std::abs(qRed(p[col]) - qRed(q[col])),
                                std::abs(qGreen(p[col]) - qGreen(q[col])),
                                std::abs(qBlue(p[col]) - qBlue(q[col])),
                                std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
    }
    return largest;
}

// How many 2 x 2 blocks, on the even grid, hold more than one colour. A 1x picture enlarged to
// twice its size has none: each of its pixels became one such block.
int detailedBlocks(const QImage& image) {
    const QImage x = argb(image);
    int count = 0;
    for (int y = 0; y + 1 < x.height(); y += 2)
        for (int col = 0; col + 1 < x.width(); col += 2) {
            const QRgb c = x.pixel(col, y);
            if (x.pixel(col + 1, y) != c || x.pixel(col, y + 1) != c ||
                x.pixel(col + 1, y + 1) != c)
                ++count;
        }
    return count;
}

// What a label with this background shows when `picture` fills it pixel for pixel.
QImage over(const QColor& ground, const QPixmap& picture) {
    QImage expected(picture.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(ground);
    QPainter p(&expected);
    QImage drawn = picture.toImage();
    drawn.setDevicePixelRatio(1);
    p.drawImage(0, 0, drawn);
    p.end();
    return expected;
}

QColor groundOf(const QWidget* w) {
    return w->palette().color(w->backgroundRole());
}

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void screenHasTwoPixelsPerPixel() {
        QWidget window;
        QCOMPARE(window.devicePixelRatioF(), Ratio);
    }

    // The face a table shows is the face painted for the label's pixels: twice its size, and
    // pixel for pixel the same as the face drawn at 2x directly.
    void faceIsDrawnForTheRealPixels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("stretched");
        QTest::newRow("at its own size, as BlackJack shows it")
            << "card7" << QSize(71, 96) << false;
        QTest::newRow("a court card") << "card38" << QSize(71, 96) << false;
        QTest::newRow("the joker") << "card53" << QSize(71, 96) << false;
        QTest::newRow("stretched, as video poker shows it") << "card25" << QSize(80, 104) << true;
        QTest::newRow("a wild deuce, stretched") << "card2hw" << QSize(80, 104) << true;
        QTest::newRow("enlarged by a zoom") << "card40" << QSize(142, 192) << true;
    }
    void faceIsDrawnForTheRealPixels() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, stretched);
        QWidget window;
        auto* label = new SymbolLabel(&window);
        label->setScaledContents(stretched);
        label->setPixmap(cardFace(name));
        label->setGeometry(QRect(QPoint(0, 0), size));
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The label keeps the face it was handed, as any label would.
        QCOMPARE(label->pixmap().cacheKey(), cardFace(name).cacheKey());
        const QImage shown = label->grab().toImage();
        QCOMPARE(shown.size(), size * 2);
        const QPixmap direct = cardFace(name, size * 2, Ratio);
        QCOMPARE(direct.size(), size * 2);
        QCOMPARE(largestDifference(shown, over(groundOf(label), direct)), 0);
        QVERIFY(detailedBlocks(shown) > size.width() * size.height() / 20);
    }

    // The card's rim is one pixel wide at its own size: two device pixels of solid rim, then
    // white, with nothing smeared between them.
    void faceEdgeIsSharp() {
        const QPixmap face = cardFace(QStringLiteral("card9"), QSize(142, 192), Ratio);
        const QImage image = argb(face.toImage());
        const int y = image.height() / 2;
        const QColor rim(60, 60, 66);
        QCOMPARE(image.pixelColor(0, y), rim);
        QCOMPARE(image.pixelColor(1, y), rim);
        QCOMPARE(image.pixelColor(2, y), QColor(Qt::white));
        QCOMPARE(image.pixelColor(image.width() - 2, y), rim);
        QCOMPARE(image.pixelColor(image.width() - 3, y), QColor(Qt::white));
    }

    void symbolIsDrawnForTheRealPixels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("side");
        QTest::newRow("cherry, as the pay table shows it") << "cherry" << 32;
        QTest::newRow("dollar") << "dollar" << 32;
        QTest::newRow("ant, enlarged by a zoom") << "ant" << 48;
    }
    void symbolIsDrawnForTheRealPixels() {
        QFETCH(QString, name);
        QFETCH(int, side);
        QWidget window;
        auto* label = new SymbolLabel(&window);
        label->setScaledContents(true);
        label->setPixmap(picture(name));
        label->setGeometry(0, 0, side, side);
        window.resize(side, side);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QImage shown = label->grab().toImage();
        QCOMPARE(shown.size(), QSize(side, side) * 2);
        const QImage painted = paintPicture(name, side * Ratio / 32.0);
        QCOMPARE(painted.size(), QSize(side, side) * 2);
        QCOMPARE(largestDifference(shown, over(groundOf(label), QPixmap::fromImage(painted))), 0);
        QVERIFY(detailedBlocks(shown) > 20);
    }

    // A background is taken from its copy at two pixels per pixel, reduced once to the label's
    // device pixels when it is much larger.
    void backgroundTakesItsDenserCopy_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("kept");
        QTest::newRow("the main window's beach")
            << "palmbeach" << QSize(620, 418) << QSize(1280, 960);
        QTest::newRow("the about box's small beach")
            << "palmbeach" << QSize(176, 200) << QSize(352, 400);
        QTest::newRow("the slot machine's cream") << "cream" << QSize(336, 350) << QSize(320, 320);
    }
    void backgroundTakesItsDenserCopy() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QSize, kept);
        QWidget window;
        auto* label = new BackgroundLabel(&window, QStringLiteral("Image1"), name, Qt::magenta);
        label->setGeometry(QRect(QPoint(0, 0), size));
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(label->image().size(), kept);
        const QImage shown = label->grab().toImage();
        QCOMPARE(shown.size(), size * 2);
        QVERIFY(detailedBlocks(shown) > size.width() * size.height() / 4);
    }

    void label3DIsDrawnForTheRealPixels() {
        QWidget window;
        auto* label = new Label3D(&window);
        QFont font;
        font.setPixelSize(24);
        font.setBold(true);
        label->setFont(font);
        label->setText(QStringLiteral("VELMORA CASINO"));
        label->setTransparent(false);
        label->setBackground(Qt::darkBlue);
        label->setColor(Qt::green);
        label->setGeometry(0, 0, 260, 36);
        window.resize(260, 36);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shown = label->grab().toImage();
        QCOMPARE(shown.size(), QSize(520, 72));
        QVERIFY(detailedBlocks(shown) > 200);
    }
};

int main(int argc, char** argv) {
    // The whole test on a screen of two device pixels per pixel.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
