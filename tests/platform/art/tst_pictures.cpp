// Tests for the pictures: names, sizes, caching, that the embedded ones are what the painters
// draw, and that each shows its subject.
#include "paintings.h"
#include "platform/art/pictures.h"
#include "resourcenames.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <iterator>

using velmora::picture;
using velmora::resourcenames::Pictures;
using velmora::resourcenames::SlotSymbols;

namespace {

// Mean colour of the pixels in a small square, weighted by their coverage.
QColor meanColour(const QImage& image, const QRect& area) {
    // The channel sums are weighted by alpha and divided by the total alpha at the end, so a
    // half-covered edge pixel counts half and the transparent ground around a symbol does not
    // darken its colour.
    double r = 0, g = 0, b = 0, a = 0;
    // An area reaching over the edge is cut to the image. One wholly outside becomes an empty
    // rectangle, the loops do not run and the total coverage stays zero.
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.redF() * c.alphaF();
            g += c.greenF() * c.alphaF();
            b += c.blueF() * c.alphaF();
            a += c.alphaF();
        }
    // Nothing covered means there is no colour to average and a division by zero below. The
    // transparent result has alpha 0, while any other result is fully opaque, which
    // showsItsColours uses to tell the two apart.
    if (a == 0)
        return QColor(Qt::transparent);
    return QColor::fromRgbF(float(r / a), float(g / a), float(b / a));
}

// Hues lie on a circle of 360 degrees, so the shorter way round counts: 355 against an expected 0
// gives d = 355 and a distance of min(355, 5) = 5. Qt reports the hue of a grey as -1, which lands
// only 1 away from red, so callers must check saturation as well.
int hueDistance(int hue, int expected) {
    const int d = std::abs(hue - expected) % 360;
    return std::min(d, 360 - d);
}

// One fixed 32-bit format with plain, not premultiplied, channels, so pixel values can be compared
// and counted whatever format the pixmap uses.
QImage imageOf(const QString& name) {
    return picture(name).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot with a matching _data function
// once for each row it adds. The column names and types given to addColumn must match those in
// QFETCH. Two routes are compared throughout: picture, pictureImage and symbolPicture hand out
// what the program shows, while paintPicture draws the same subject afresh.
class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void imageIsAViewOfTheEmbeddedPixels_data();
    void imageIsAViewOfTheEmbeddedPixels();
    void embeddedPictureIsWhatIsPainted_data();
    void embeddedPictureIsWhatIsPainted();
    void paintsByName_data();
    void paintsByName();
    void resolvesWithItsSize_data();
    void resolvesWithItsSize();
    void samePictureForEverySpelling_data();
    void samePictureForEverySpelling();
    void madeAtWindowSizeIsTheStretchedPicture();
    void differentNamesDifferentPictures();
    void unknownNameGivesNull_data();
    void unknownNameGivesNull();
    void isNotFlat_data();
    void isNotFlat();
    void showsItsColours_data();
    void showsItsColours();
    void symbolStandsOnTransparentGround_data();
    void symbolStandsOnTransparentGround();
    void symbolMainColour_data();
    void symbolMainColour();
    void creamTilesWithoutSeam();
    void denserCopyIsTheSamePicture_data();
    void denserCopyIsTheSamePicture();
    void pictureForDensity_data();
    void pictureForDensity();
    void symbolPaintedForItsPixels_data();
    void symbolPaintedForItsPixels();
    void symbolRefusals_data();
    void symbolRefusals();
};

// The image is a view of the program's own embedded pixels: the same pixels as the pixmap,
// never copied, and read-only, so a change to it stays private.
void TestPictures::imageIsAViewOfTheEmbeddedPixels_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("opaque background") << "palmbeach";
    QTest::newRow("tile") << "Cream";
    QTest::newRow("translucent symbol") << "cherry";
}

void TestPictures::imageIsAViewOfTheEmbeddedPixels() {
    QFETCH(QString, name);
    const QImage first = velmora::pictureImage(name);
    const QImage second = velmora::pictureImage(name.toUpper());
    QVERIFY(!first.isNull());
    // Equal addresses, not just equal pixels: both spellings must lead to the same memory.
    // constBits is needed here, because bits would detach the image and give it a copy of its own.
    QCOMPARE(first.constBits(), second.constBits());
    // The pixmap may hold its pixels in another format, and QImage's comparison treats images of
    // different formats as unequal, so it is first brought to the format of the view.
    QVERIFY(first == picture(name).toImage().convertToFormat(first.format()));

    // Copying a QImage shares its pixels until one side is written to. setPixel must therefore
    // move this copy to new memory, and a fresh request must still see the old pixel.
    QImage changed = first;
    changed.setPixel(0, 0, qRgb(1, 2, 3));
    QVERIFY(changed.constBits() != first.constBits());
    QCOMPARE(velmora::pictureImage(name).pixel(0, 0), first.pixel(0, 0));
    QVERIFY(velmora::pictureImage(QStringLiteral("nonsense")).isNull());
}

// The build paints the pictures once and embeds them; what the program shows must be exactly
// what the painters draw today, translucent edges and all.
void TestPictures::embeddedPictureIsWhatIsPainted_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : Pictures)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestPictures::embeddedPictureIsWhatIsPainted() {
    QFETCH(QString, name);
    // Both sides are brought to premultiplied pixels before comparing. There a fully transparent
    // pixel is all zeros, so a leftover colour that nobody can see makes no difference, while
    // partly covered edges still have to match exactly.
    const QImage painted =
        velmora::paintPicture(name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage shown =
        picture(name).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown.size(), painted.size());
    QVERIFY(shown == painted);
}

// The build names an icon by its size; any other spelling of a size must not pass for one.
void TestPictures::paintsByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // It has to be written out as 0 x 0: a default QSize is -1 x -1 and would never equal the size
    // of a null image.
    const QSize none(0, 0); // a null image's
    QTest::newRow("icon, mixed case") << "AppIcon24" << QSize(24, 24);
    QTest::newRow("icon, leading zero") << "appicon016" << none;
    QTest::newRow("icon too small") << "appicon8" << none;
    QTest::newRow("icon too large") << "appicon4097" << none;
    // A ratio multiplies the picture's own size: 640 x 480 at 2x is 1280 x 960, and a 32 pixel
    // symbol at 3x is 96 x 96. The suffix ignores case like the rest of the name.
    QTest::newRow("background at 2x") << "palmbeach@2x" << QSize(1280, 960);
    QTest::newRow("tile at 2x") << "Cream@2X" << QSize(320, 320);
    QTest::newRow("symbol at 3x") << "cherry@3x" << QSize(96, 96);
    // The plain name already means one pixel per pixel, so 1x is refused rather than taken as a
    // second spelling of the same picture.
    QTest::newRow("ratio written as 1x") << "palmbeach@1x" << none;
    QTest::newRow("ratio too large") << "palmbeach@5x" << none;
    QTest::newRow("ratio with a leading zero") << "palmbeach@02x" << none;
    QTest::newRow("ratio missing") << "palmbeach@" << none;
    // An icon carries its size in its name, so a ratio on top of it is refused.
    QTest::newRow("icon at a ratio") << "appicon32@2x" << none;
}

void TestPictures::paintsByName() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage painted = velmora::paintPicture(name);
    QCOMPARE(painted.size(), size);
}

void TestPictures::resolvesWithItsSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("palmbeach") << "palmbeach" << QSize(640, 480);
    QTest::newRow("seacoast") << "seacoast" << QSize(640, 480);
    QTest::newRow("seascape") << "seascape" << QSize(640, 480);
    QTest::newRow("cream") << "cream" << QSize(160, 160);
    // Qt Test stores a char pointer streamed into a row as a QString, so these names fit the
    // column without a conversion.
    for (const char* symbol : SlotSymbols)
        QTest::newRow(symbol) << symbol << QSize(32, 32);
    QTest::newRow("upper case") << "SEASCAPE" << QSize(640, 480);
    QTest::newRow("mixed case") << "PalmBeach" << QSize(640, 480);
    QTest::newRow("mixed case symbol") << "Dollar" << QSize(32, 32);
    QTest::newRow("palmbeach at 2x") << "palmbeach@2x" << QSize(1280, 960);
    QTest::newRow("seacoast at 2x") << "SeaCoast@2x" << QSize(1280, 960);
    QTest::newRow("seascape at 2x") << "seascape@2x" << QSize(1280, 960);
    QTest::newRow("cream at 2x") << "cream@2x" << QSize(320, 320);
}

void TestPictures::resolvesWithItsSize() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QPixmap pixmap = picture(name);
    QVERIFY(!pixmap.isNull());
    // QPixmap's size is in its own pixels, so a 2x copy must report the doubled numbers here.
    QCOMPARE(pixmap.size(), size);
}

void TestPictures::samePictureForEverySpelling_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("asked twice") << "seacoast"
                                 << "seacoast";
    QTest::newRow("upper after lower") << "cream"
                                       << "CREAM";
    QTest::newRow("lower after mixed") << "ChIcK"
                                       << "chick";
    QTest::newRow("symbol") << "star"
                            << "Star";
}

void TestPictures::samePictureForEverySpelling() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Only the key is kept, so the first pixmap handed out is already gone when the second is
    // asked for. A match shows that the picture itself outlives its callers: one made anew would
    // have a new key even with the same pixels.
    const qint64 key = picture(first).cacheKey();
    QCOMPARE(picture(second).cacheKey(), key);
}

// Two names leading to one pixmap would insert the same key twice and leave the set smaller than
// the list. Several null pixmaps would show up the same way, as they share one key.
void TestPictures::differentNamesDifferentPictures() {
    QSet<qint64> keys;
    for (const char* name : Pictures)
        keys.insert(picture(name).cacheKey());
    QCOMPARE(keys.size(), qsizetype(std::size(Pictures)));
}

void TestPictures::unknownNameGivesNull_data() {
    QTest::addColumn<QString>("name");
    // Near misses of real names: case is ignored but nothing else is, so a beginning, a plural or
    // a leading space does not match, and a path must not reach other resources.
    QTest::newRow("empty") << "";
    QTest::newRow("card face") << "card7";
    QTest::newRow("prefix") << "palm";
    QTest::newRow("plural") << "cherries";
    QTest::newRow("padded") << " star";
    QTest::newRow("another resource") << "../WAVE/WINNO";
}

void TestPictures::unknownNameGivesNull() {
    QFETCH(QString, name);
    QVERIFY(picture(name).isNull());
}

void TestPictures::isNotFlat_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimumColours");
    // The minimum is low for the number of pixels: 5000 colours among the 640 x 480 = 307200 of a
    // background is under 2 %, and 20 among the 1024 of a symbol is about the same.
    QTest::newRow("palmbeach") << "palmbeach" << 5000;
    QTest::newRow("seacoast") << "seacoast" << 5000;
    QTest::newRow("seascape") << "seascape" << 5000;
    QTest::newRow("cream") << "cream" << 40;
    for (const char* symbol : SlotSymbols)
        QTest::newRow(symbol) << symbol << 20;
}

void TestPictures::isNotFlat() {
    QFETCH(QString, name);
    QFETCH(int, minimumColours);
    const QImage image = imageOf(name);
    // The alpha is part of the value, so the same colour at two degrees of coverage counts as two.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() >= minimumColours, qPrintable(QString::number(colours.size())));
}

// Spots where each picture must show a given colour: hue within a tolerance, and saturated
// enough to be that colour rather than grey.
void TestPictures::showsItsColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<double>("minimumSaturation");
    // Points are in the picture's own pixels and hues in degrees. This row accepts 190 to 230; a
    // row around 0 with a tolerance of 15 accepts 345 to 359 as well as 0 to 15.
    QTest::newRow("palm beach sky") << "palmbeach" << QPoint(320, 6) << 210 << 20 << 0.4;
    QTest::newRow("palm beach sea") << "palmbeach" << QPoint(330, 280) << 190 << 25 << 0.4;
    QTest::newRow("palm beach sand") << "palmbeach" << QPoint(400, 450) << 40 << 15 << 0.2;
    QTest::newRow("sea coast sky") << "seacoast" << QPoint(600, 12) << 215 << 20 << 0.4;
    QTest::newRow("sea coast sea") << "seacoast" << QPoint(570, 250) << 205 << 25 << 0.4;
    QTest::newRow("sea coast cliff") << "seacoast" << QPoint(100, 250) << 30 << 20 << 0.1;
    QTest::newRow("seascape sky") << "seascape" << QPoint(320, 8) << 215 << 20 << 0.4;
    QTest::newRow("seascape sea") << "seascape" << QPoint(150, 430) << 215 << 20 << 0.5;
    QTest::newRow("cherry fruit") << "cherry" << QPoint(9, 24) << 0 << 15 << 0.6;
    QTest::newRow("cherry leaf") << "cherry" << QPoint(26, 4) << 105 << 30 << 0.5;
    QTest::newRow("face") << "face" << QPoint(16, 16) << 50 << 12 << 0.6;
    QTest::newRow("star centre") << "star" << QPoint(16, 16) << 0 << 15 << 0.6;
    QTest::newRow("ant abdomen") << "ant" << QPoint(25, 16) << 180 << 15 << 0.5;
    QTest::newRow("chick head") << "chick" << QPoint(13, 12) << 50 << 12 << 0.6;
    QTest::newRow("chick beak") << "chick" << QPoint(4, 12) << 30 << 12 << 0.6;
    QTest::newRow("dollar bar") << "dollar" << QPoint(16, 4) << 225 << 20 << 0.5;
}

void TestPictures::showsItsColours() {
    QFETCH(QString, name);
    QFETCH(QPoint, at);
    QFETCH(int, hue);
    QFETCH(int, tolerance);
    QFETCH(double, minimumSaturation);
    const QImage image = imageOf(name);
    // Backgrounds are averaged over a few pixels, so one ripple or speck cannot decide.
    const int spread = image.width() > 32 ? 3 : 0;
    // A QRect with both corners on one point is one pixel, so a spread of 3 makes a square of 7 x
    // 7 = 49 pixels. A symbol is judged by the single pixel.
    const QColor colour =
        meanColour(image, QRect(at, at).adjusted(-spread, -spread, spread, spread));
    // This fails only where the whole spot is transparent, and there a hue would mean nothing.
    QVERIFY2(colour.alpha() == 255, qPrintable(colour.name(QColor::HexArgb)));
    QVERIFY2(hueDistance(colour.hue(), hue) <= tolerance, qPrintable(colour.name()));
    // Needed besides the hue: a grey has hue -1 and would pass every row that expects red.
    QVERIFY2(colour.saturationF() >= minimumSaturation, qPrintable(colour.name()));
}

void TestPictures::symbolStandsOnTransparentGround_data() {
    QTest::addColumn<QString>("name");
    for (const char* symbol : SlotSymbols)
        QTest::newRow(symbol) << symbol;
}

void TestPictures::symbolStandsOnTransparentGround() {
    QFETCH(QString, name);
    const QImage image = imageOf(name);
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    // ...and fills a fair part of its square.
    int solid = 0;
    // Only fully opaque pixels count, each comparison adding 0 or 1; soft edges add nothing. The
    // limit below is 1024 / 6, rounded down to 170 pixels.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            solid += qAlpha(image.pixel(x, y)) == 255;
    QVERIFY2(solid >= 32 * 32 / 6, qPrintable(QString::number(solid)));
}

void TestPictures::symbolMainColour_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("tolerance");
    // The cherry has no row, as its red fruit and green leaf would blend into one mean;
    // showsItsColours checks them spot by spot.
    QTest::newRow("face is yellow") << "face" << 48 << 12;
    QTest::newRow("star is red") << "star" << 0 << 12;
    QTest::newRow("ant is teal") << "ant" << 180 << 15;
    QTest::newRow("chick is yellow") << "chick" << 48 << 12;
    QTest::newRow("dollar is blue") << "dollar" << 225 << 20;
}

void TestPictures::symbolMainColour() {
    QFETCH(QString, name);
    QFETCH(int, hue);
    QFETCH(int, tolerance);
    const QImage image = imageOf(name);
    // The whole square can be averaged because meanColour gives the transparent ground no weight.
    const QColor colour = meanColour(image, image.rect());
    QVERIFY2(hueDistance(colour.hue(), hue) <= tolerance, qPrintable(colour.name()));
    QVERIFY2(colour.saturationF() >= 0.4, qPrintable(colour.name()));
}

// The texture is tiled and stretched: the jump from its last column (row) back to its first
// must be no larger than an ordinary step between neighbours inside it.
void TestPictures::creamTilesWithoutSeam() {
    const QImage image = imageOf("cream");
    const QColor mean = meanColour(image, image.rect());
    // A pale, warm tint: red above green above blue, with even the weakest channel over 170.
    QVERIFY2(mean.red() > mean.green() && mean.green() > mean.blue() && mean.blue() > 170,
             qPrintable(mean.name()));
    auto step = [&](QPoint a, QPoint b) {
        return std::abs(qGray(image.pixel(a)) - qGray(image.pixel(b)));
    };
    // The width serves for both directions, which relies on the tile being square.
    const int n = image.width();
    double inner = 0, seamX = 0, seamY = 0;
    for (int i = 0; i < n; ++i) {
        // The ordinary step is measured across the middle column and the middle row, for n = 160
        // between pixels 80 and 81. That adds two sums of n steps, so halving it below gives one
        // sum comparable with each seam.
        inner += step(QPoint(n / 2, i), QPoint(n / 2 + 1, i)) +
                 step(QPoint(i, n / 2), QPoint(i, n / 2 + 1));
        seamX += step(QPoint(n - 1, i), QPoint(0, i));
        seamY += step(QPoint(i, n - 1), QPoint(i, 0));
    }
    inner /= 2;
    // The extra n allows one more grey level per pixel pair, so a very smooth texture does not
    // fail on rounding. With inner at 160, an average step of 1, the seam may reach 160 * 1.5 +
    // 160 = 400, an average of 2.5.
    QVERIFY2(seamX <= inner * 1.5 + n, qPrintable(QString("%1 vs %2").arg(seamX).arg(inner)));
    QVERIFY2(seamY <= inner * 1.5 + n, qPrintable(QString("%1 vs %2").arg(seamY).arg(inner)));
}

// The copy at two pixels per pixel is the same picture with finer detail: reduced to 1x, each
// pixel comes out close to the picture's own (the fine grain differs, the scene does not).
void TestPictures::denserCopyIsTheSamePicture_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("palmbeach") << "palmbeach";
    QTest::newRow("seacoast") << "seacoast";
    QTest::newRow("seascape") << "seascape";
    QTest::newRow("cream") << "cream";
}

void TestPictures::denserCopyIsTheSamePicture() {
    QFETCH(QString, name);
    const QImage plain = imageOf(name);
    const QImage dense = imageOf(name + QStringLiteral("@2x"));
    // Checked first, because the loop below relies on each plain pixel having its own block of 2 x
    // 2 in the dense copy.
    QCOMPARE(dense.size(), plain.size() * 2);
    double total = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            // Plain pixel (3, 5), for example, is compared with the mean of columns 6 and 7 in
            // rows 10 and 11.
            const QColor reduced = meanColour(dense, QRect(2 * x, 2 * y, 2, 2));
            const QColor own = plain.pixelColor(x, y);
            total += std::abs(reduced.red() - own.red()) + std::abs(reduced.green() - own.green()) +
                     std::abs(reduced.blue() - own.blue());
        }
    // Dividing by three channels as well as by the pixels gives the mean difference per channel on
    // the 0 to 255 scale, so the limit is the same for the small tile and the large backgrounds.
    const double meanDifference = total / (3.0 * plain.width() * plain.height());
    QVERIFY2(meanDifference < 6, qPrintable(QString::number(meanDifference)));
}

// A screen denser than the windows' design (its ratio times the player's zoom above 1) gets
// a background's copy at two pixels per pixel; a symbol has none and stays as it is.
void TestPictures::pictureForDensity_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("density");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1x") << "palmbeach" << 1.0 << QSize(640, 480);
    // The copy is chosen, not scaled to the density: 1.25 yields the full 1280 x 960 and not 800 x
    // 600.
    QTest::newRow("a 125 % zoom") << "palmbeach" << 1.25 << QSize(1280, 960);
    QTest::newRow("2x") << "Seascape" << 2.0 << QSize(1280, 960);
    QTest::newRow("tile at 2x") << "cream" << 2.0 << QSize(320, 320);
    QTest::newRow("symbol at 2x") << "star" << 2.0 << QSize(32, 32);
    QTest::newRow("unknown") << "nonsense" << 2.0 << QSize(0, 0);
}

void TestPictures::pictureForDensity() {
    QFETCH(QString, name);
    QFETCH(double, density);
    QFETCH(QSize, size);
    QCOMPARE(velmora::pictureImageAt(name, density).size(), size);
}

void TestPictures::symbolPaintedForItsPixels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<qreal>("ratio");
    // Sizes are in device pixels and the ratio says how many make one shown pixel: 64 at 2.0 is
    // shown 32 wide, and 96 at 2.0 is shown 48 wide, which is 150 % of 32.
    QTest::newRow("2x") << "cherry" << QSize(64, 64) << 2.0;
    QTest::newRow("125 % at 1x") << "Chick" << QSize(40, 40) << 1.0;
    QTest::newRow("150 % at 2x") << "dollar" << QSize(96, 96) << 2.0;
    QTest::newRow("not square") << "star" << QSize(64, 60) << 2.0;
}

void TestPictures::symbolPaintedForItsPixels() {
    QFETCH(QString, name);
    QFETCH(QSize, pixels);
    QFETCH(qreal, ratio);
    const QPixmap symbol = velmora::symbolPicture(name, pixels, ratio);
    QCOMPARE(symbol.size(), pixels);
    QCOMPARE(symbol.devicePixelRatio(), ratio);
    // The same request must return the kept pixmap, not an equal one painted again.
    QCOMPARE(velmora::symbolPicture(name, pixels, ratio).cacheKey(), symbol.cacheKey());
    // paintPicture takes one scale for both directions, so only a square request has a counterpart
    // to compare with. 40 pixels give 40 / 32 = 1.25, a scale between the whole ratios that names
    // can carry.
    if (pixels.width() == pixels.height()) {
        const QImage painted = velmora::paintPicture(name, pixels.width() / 32.0)
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(symbol.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == painted);
    }
}

void TestPictures::symbolRefusals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("a background") << "palmbeach" << QSize(64, 64);
    QTest::newRow("unknown") << "cherries" << QSize(64, 64);
    QTest::newRow("empty") << "cherry" << QSize(0, 0);
    // At four bytes a pixel this would take 1.6 GB, so it has to be refused rather than attempted.
    QTest::newRow("gigantic") << "cherry" << QSize(20000, 20000);
}

void TestPictures::symbolRefusals() {
    QFETCH(QString, name);
    QFETCH(QSize, pixels);
    // The ratio is a valid one in every row, so a null result comes from the name or the size.
    QVERIFY(velmora::symbolPicture(name, pixels, 2).isNull());
}

// The main window's background made at its size at build time is, pixel for pixel, what the
// window showed when it stretched the picture itself: the player sees no difference.
void TestPictures::madeAtWindowSizeIsTheStretchedPicture() {
    // The target size is part of the name. Going from 640 x 480 to 620 x 418 squeezes the height
    // more than the width, so the proportions are not kept.
    const QImage made = velmora::pictureImage(QStringLiteral("palmbeach-620x418"));
    QCOMPARE(made.size(), QSize(620, 418));
    QCOMPARE(made.format(), QImage::Format_RGB888);
    // The new image starts with undefined pixels. That is fine only because the opaque background
    // is drawn over the whole of it.
    QImage stretched(made.size(), QImage::Format_RGB32);
    QPainter painter(&stretched);
    // Without smooth scaling the painter would pick nearest pixels and the result could not match
    // the picture made at build time.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(stretched.rect(), velmora::pictureImage(QStringLiteral("palmbeach")));
    // Painting has to be finished before the pixels are read for the comparison.
    painter.end();
    // The made picture has three bytes per pixel and the stretched one four, so they need a common
    // format before they can be equal.
    QCOMPARE(made.convertToFormat(QImage::Format_RGB32), stretched);
    // Sizes the loader refuses paint nothing.
    for (const char* name : {"palmbeach-0x380", "palmbeach-564x", "palmbeach-99999x380",
                             "palmbeach@2x-564x380", "nonsense-564x380"})
        QVERIFY2(velmora::paintPicture(QString::fromLatin1(name)).isNull(), name);
}

// Supplies main and the application object that QPixmap needs before any slot runs. The moc file
// is included after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
