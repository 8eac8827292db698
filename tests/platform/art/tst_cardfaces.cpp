// The card faces: every name resolves at its size, case does not matter, faces are cached, a
// face is painted for any pixels asked for, and the four-colour deck colours the suits.
#include "platform/art/cardfaces.h"

#include "common/cardfacenames.h"

#include <QPainter>
#include <QtTest>

using namespace velmora;

namespace {

QColor pixelAt(const QPixmap& face, QPointF logical) {
    const QImage image = face.toImage();
    return image.pixelColor((logical * face.devicePixelRatio()).toPoint());
}

} // namespace

class TestCardFaces : public QObject {
    Q_OBJECT
private slots:
    void everyFaceHasItsSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const QString& name : test::allFaceNames())
            QTest::newRow(qPrintable(name))
                << name << (name.endsWith('w') ? QSize(103, 145) : QSize(71, 96));
    }
    void everyFaceHasItsSize() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QPixmap face = cardFace(name);
        QVERIFY(!face.isNull());
        QCOMPARE(face.deviceIndependentSize().toSize(), size);
        // Painted finer than it is shown, so stretching it to 80 x 104 stays sharp.
        QVERIFY(face.devicePixelRatio() >= 2.0);
        QCOMPARE(face.size(), (QSizeF(size) * face.devicePixelRatio()).toSize());
        // A white card with transparent rounded corners.
        QCOMPARE(pixelAt(face, QPointF(0.2, 0.2)).alpha(), 0);
        QCOMPARE(pixelAt(face, QPointF(size.width() * 0.5, size.height() * 0.97)),
                 QColor(Qt::white));
        QCOMPARE(pixelAt(face, QPointF(size.width() * 0.5, 0.6)).alpha(), 255);
    }

    void namesIgnoreCase_data() {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("CARD7") << "CARD7"
                               << "card7";
        QTest::newRow("Card52") << "Card52"
                                << "card52";
        QTest::newRow("CARD2CW") << "CARD2CW"
                                 << "card2cw";
        QTest::newRow("card2Hw") << "card2Hw"
                                 << "card2hw";
        QTest::newRow("CARD53") << "CARD53"
                                << "card53";
    }
    void namesIgnoreCase() {
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QCOMPARE(cardFace(upper).cacheKey(), cardFace(lower).cacheKey());
    }

    void facesAreCached() {
        for (const QString& name : test::allFaceNames())
            QCOMPARE(cardFace(name).cacheKey(), cardFace(name).cacheKey());
        // The two jokers are the same picture.
        QCOMPARE(cardFace("card53").cacheKey(), cardFace("card54").cacheKey());
    }

    void facesDiffer() {
        // Each of the 52 faces and the four wild deuces is its own picture.
        QSet<QByteArray> seen;
        for (const QString& name : test::allFaceNames()) {
            if (name == "card54")
                continue;
            const QImage image = cardFace(name).toImage();
            const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()),
                                   image.sizeInBytes());
            QVERIFY2(!seen.contains(bytes), qPrintable(name + " repeats another face"));
            seen.insert(bytes);
        }
    }

    void suitColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("red");
        QTest::newRow("ace of clubs") << "card1" << false;
        QTest::newRow("ace of diamonds") << "card14" << true;
        QTest::newRow("ace of hearts") << "card27" << true;
        QTest::newRow("ace of spades") << "card40" << false;
    }
    void suitColours() {
        // The ace's big pip sits in the middle of the card.
        QFETCH(QString, name);
        QFETCH(bool, red);
        const QColor centre = pixelAt(cardFace(name), QPointF(35.5, 44));
        QCOMPARE(centre.red() > 150 && centre.green() < 80, red);
        QCOMPARE(centre.red() < 60 && centre.green() < 60 && centre.blue() < 60, !red);
    }

    // The four-colour deck: clubs green, diamonds blue, hearts red, spades black, on the pips
    // and on the index; the same faces in the usual look keep two colours.
    void fourColourDeck_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPointF>("at"); // on a pip
        QTest::addColumn<bool>("fourColours");
        QTest::addColumn<QColor>("colour");
        const QColor green(0, 118, 46), blue(16, 72, 196), red(206, 22, 34), black(24, 24, 30);
        const QPointF ace(35.5, 44), index(7.55, 20.5), wildIndex(10.9, 31.1);
        QTest::newRow("ace of clubs") << "card1" << ace << true << green;
        QTest::newRow("ace of diamonds") << "card14" << ace << true << blue;
        QTest::newRow("ace of hearts") << "card27" << ace << true << red;
        QTest::newRow("ace of spades") << "card40" << ace << true << black;
        QTest::newRow("seven of clubs, index") << "card7" << index << true << green;
        QTest::newRow("queen of diamonds, index") << "card25" << index << true << blue;
        QTest::newRow("wild deuce of clubs") << "card2cw" << wildIndex << true << green;
        QTest::newRow("wild deuce of diamonds") << "card2dw" << wildIndex << true << blue;
        QTest::newRow("ace of clubs, two colours") << "card1" << ace << false << black;
        QTest::newRow("ace of diamonds, two colours") << "card14" << ace << false << red;
    }
    void fourColourDeck() {
        QFETCH(QString, name);
        QFETCH(QPointF, at);
        QFETCH(bool, fourColours);
        QFETCH(QColor, colour);
        setFourColourFaces(fourColours);
        const QPixmap face = cardFace(name);
        const QPixmap sized = cardFace(name, (face.deviceIndependentSize() * 2).toSize(), 2);
        setFourColourFaces(false);
        QCOMPARE(pixelAt(face, at), colour);
        QCOMPARE(pixelAt(sized, at), colour);
        // Each look is its own picture, and a face of either look is known by its name.
        QCOMPARE(face.cacheKey() == cardFace(name).cacheKey(), !fourColours);
        QCOMPARE(cardFaceName(face), name);
    }

    // A face asked for at a size is painted for exactly those pixels, and kept for the next
    // label that asks.
    void sizedFaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("2x at its own size") << "card7" << QSize(142, 192) << 2.0;
        QTest::newRow("a poker label at 2x") << "card52" << QSize(160, 208) << 2.0;
        QTest::newRow("a 1.25x screen") << "card13" << QSize(89, 120) << 1.25;
        QTest::newRow("a zoomed label at 1x") << "card2sw" << QSize(120, 156) << 1.0;
        QTest::newRow("the second joker") << "CARD54" << QSize(142, 192) << 2.0;
    }
    void sizedFaces() {
        QFETCH(QString, name);
        QFETCH(QSize, pixels);
        QFETCH(qreal, ratio);
        const QPixmap face = cardFace(name, pixels, ratio);
        QCOMPARE(face.size(), pixels);
        QCOMPARE(face.devicePixelRatio(), ratio);
        QCOMPARE(cardFace(name, pixels, ratio).cacheKey(), face.cacheKey());
        // A white card with transparent rounded corners, as at its own size.
        const QImage image = face.toImage();
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(pixels.width() / 2, pixels.height() * 97 / 100),
                 QColor(Qt::white));
        // The face shown at its own size is not this one: that stays the label's picture.
        QVERIFY(cardFaceName(face).isEmpty());
    }

    void sizedFaceRefusals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("unknown name") << "card55" << QSize(142, 192) << 2.0;
        QTest::newRow("empty size") << "card1" << QSize(0, 192) << 2.0;
        QTest::newRow("negative size") << "card1" << QSize(-142, 192) << 2.0;
        QTest::newRow("gigantic") << "card1" << QSize(100000, 100000) << 2.0;
        QTest::newRow("no ratio") << "card1" << QSize(142, 192) << 0.0;
    }
    void sizedFaceRefusals() {
        QFETCH(QString, name);
        QFETCH(QSize, pixels);
        QFETCH(qreal, ratio);
        QVERIFY(cardFace(name, pixels, ratio).isNull());
    }

    void faceSizes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("card1") << "card1" << QSizeF(71, 96);
        QTest::newRow("joker") << "Card54" << QSizeF(71, 96);
        QTest::newRow("wild deuce") << "card2dw" << QSizeF(103, 145);
        QTest::newRow("unknown") << "card0" << QSizeF();
    }
    void faceSizes() {
        QFETCH(QString, name);
        QFETCH(QSizeF, size);
        QCOMPARE(cardFaceSize(name), size);
    }

    void wildDeucesSayWildInRed() {
        // Somewhere across the middle the word is painted in a strong red.
        const QImage image = cardFace("card2sw").toImage();
        const qreal ratio = cardFace("card2sw").devicePixelRatio();
        int redPixels = 0;
        for (int y = int(58 * ratio); y < int(87 * ratio); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 70 && c.blue() < 70)
                    ++redPixels;
            }
        QVERIFY2(redPixels > 1000, qPrintable(QString::number(redPixels)));
    }

    void unknownNamesAreNull_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"", "card", "card0", "card55", "card57", "card07", "card-1",
                                 "card+7", "card2xw", "card2cww", "cards7", "joker", "card 7"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void unknownNamesAreNull() {
        QFETCH(QString, name);
        QVERIFY(cardFace(name).isNull());
    }

    // With VELMORA_CARDSHEET set to a file name, writes every face on one sheet to look at.
    void sheet() {
        const QStringList names = test::allFaceNames();
        const int columns = 13;
        const qreal zoom = 2.0; // shown larger than life, to judge the detail
        const QSize cell(110, 150);
        const int rows = (int(names.size()) + columns - 1) / columns;
        QImage sheet(QSize(columns * cell.width(), rows * cell.height()) * zoom,
                     QImage::Format_ARGB32);
        sheet.fill(QColor(20, 100, 50));
        QPainter p(&sheet);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(zoom, zoom);
        for (int i = 0; i < names.size(); ++i) {
            const QPixmap face = cardFace(names[i]);
            const QPoint at((i % columns) * cell.width() + 4, (i / columns) * cell.height() + 4);
            p.drawPixmap(at, face);
        }
        p.end();
        QCOMPARE(sheet.pixelColor(QPoint(4 + 35, 4 + 20) * zoom), QColor(Qt::white));
        const QString out = qEnvironmentVariable("VELMORA_CARDSHEET");
        if (!out.isEmpty())
            QVERIFY(sheet.save(out));
    }
};

QTEST_MAIN(TestCardFaces)
#include "tst_cardfaces.moc"
