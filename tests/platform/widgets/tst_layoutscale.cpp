// Tests of the layout scale: the screen's pixels per inch, the per-window scale-up rule and the
// player's zoom.
#include "platform/widgets/layoutscale.h"

#include <QTest>
#include <cmath>

using namespace velmora;

// Feeds LayoutScale fixed design and screen numbers and checks the factor, the scale-up flag and
// the rounding that come out. The factor is screen ppi over design ppi, multiplied by upFactor
// when the scaled window is narrower than the threshold and the screen is wide enough. compute()
// works from its arguments, and forWindow() is then held to the same answers for the current
// screen. The overrides and the zoom are static and outlive a test, so a test that sets them puts
// them back.
class TestLayoutScale : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void pixels_data();
    void pixels();
    void fontAndRect();
    void forWindowUsesTheScreen();
    void playerZoom_data();
    void playerZoom();
};

void TestLayoutScale::compute_data() {
    QTest::addColumn<int>("designPpi");
    QTest::addColumn<int>("designWidth");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<double>("upFactor");
    QTest::addColumn<int>("screenPpi");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("scaledUp");

    // A 120-ppi poker window (640 wide) on a 96-ppi screen shrinks to 512, under 570.
    QTest::newRow("poker, 640 screen") << 120 << 640 << 570 << 1.18 << 96 << 640 << 0.8 << false;
    // The window shrinks to 512 here as well, yet 700 is still too narrow a screen for the rule.
    // At 800 it applies: 0.8 * 1.18 = 0.944.
    QTest::newRow("poker, 700 screen") << 120 << 640 << 570 << 1.18 << 96 << 700 << 0.8 << false;
    QTest::newRow("poker, 800 screen")
        << 120 << 640 << 570 << 1.18 << 96 << 800 << 0.8 * 1.18 << true;
    QTest::newRow("poker at its own ppi")
        << 120 << 640 << 570 << 1.18 << 120 << 800 << 1.0 << false;
    // 712 * 0.8 = 569.6 rounds to 570: not narrower than 570.
    QTest::newRow("poker, rounds to threshold")
        << 120 << 712 << 570 << 1.18 << 96 << 800 << 0.8 << false;
    // No width is below a threshold of 0, so 0 switches the rule off.
    QTest::newRow("no rule") << 120 << 640 << 0 << 1.18 << 96 << 800 << 0.8 << false;
    // The main window: 96-ppi design, 564 wide, below 590 grows by 110/100.
    QTest::newRow("main, 640 screen") << 96 << 564 << 590 << 1.1 << 96 << 640 << 1.0 << false;
    QTest::newRow("main, 800 screen") << 96 << 564 << 590 << 1.1 << 96 << 800 << 1.1 << true;
    // 120 / 96 = 1.25 makes the window 705 wide, already past 590, so it does not grow further.
    QTest::newRow("main, 120-ppi screen") << 96 << 564 << 590 << 1.1 << 120 << 800 << 1.25 << false;
}

void TestLayoutScale::compute() {
    QFETCH(int, designPpi);
    QFETCH(int, designWidth);
    QFETCH(int, threshold);
    QFETCH(double, upFactor);
    QFETCH(int, screenPpi);
    QFETCH(int, screenWidth);
    QFETCH(double, factor);
    QFETCH(bool, scaledUp);

    const LayoutScale s =
        LayoutScale::compute(designPpi, designWidth, threshold, upFactor, screenPpi, screenWidth);
    // QCOMPARE allows doubles a tiny relative difference, so products such as 0.8 * 1.18 need not
    // match to the last bit.
    QCOMPARE(s.factor(), factor);
    QCOMPARE(s.scaledUp(), scaledUp);
}

// Design pixels are rounded to the nearest screen pixel.
void TestLayoutScale::pixels_data() {
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("screen");
    QTest::newRow("0.8: 110") << 640 << 110 << 88;
    // 14.4 must go down and 5.6, two rows on, must go up to 6, which rules out both rounding up
    // and cutting off.
    QTest::newRow("0.8: 18 -> 14.4") << 640 << 18 << 14;
    QTest::newRow("0.8: 13 -> 10.4") << 640 << 13 << 10;
    QTest::newRow("0.8: 7 -> 5.6") << 640 << 7 << 6;
    QTest::newRow("0.944: 116 -> 109.5") << 800 << 116 << 110;
    QTest::newRow("0.944: 640 -> 604.2") << 800 << 640 << 604;
    QTest::newRow("0.944: 0") << 800 << 0 << 0;
}

void TestLayoutScale::pixels() {
    QFETCH(int, screenWidth);
    QFETCH(int, design);
    QFETCH(int, screen);
    // The screen width alone picks the factor: 640 leaves 0.8, 800 brings the rule in for 0.944.
    const LayoutScale s = LayoutScale::compute(120, 640, 570, 1.18, 96, screenWidth);
    QCOMPARE(s(design), screen);
}

void TestLayoutScale::fontAndRect() {
    // Threshold 0 keeps the factor at 0.8 although the screen is 800 wide.
    const LayoutScale s = LayoutScale::compute(120, 640, 0, 1.0, 96, 800);
    QCOMPARE(s.rect(10, 25, 110, 18), QRect(8, 20, 88, 14));
    const QFont f = s.font(QFont(), 15, true, false);
    QCOMPARE(f.pixelSize(), 12);
    QVERIFY(f.bold());
    QVERIFY(!f.italic());
    // 1 * 0.8 rounds to 1, the smallest pixel size a QFont accepts.
    const QFont tiny = s.font(QFont(), 1, false, true);
    QCOMPARE(tiny.pixelSize(), 1);
    QVERIFY(tiny.italic());
}

// forWindow reads the screen; tests may set its width.
void TestLayoutScale::forWindowUsesTheScreen() {
    const int ppi = LayoutScale::screenPpi();
    QVERIFY(ppi > 0);
    // One width on each side of the rule's screen limit; the ppi is the machine's own, so the
    // expected scale is computed, not written down.
    for (int width : {640, 800}) {
        LayoutScale::setScreenWidthOverride(width);
        QCOMPARE(LayoutScale::screenWidth(), width);
        const LayoutScale expected = LayoutScale::compute(96, 564, 590, 1.1, ppi, width);
        const LayoutScale s = LayoutScale::forWindow(96, 564, 590, 1.1);
        QCOMPARE(s.factor(), expected.factor());
        QCOMPARE(s.scaledUp(), expected.scaledUp());
    }
    // Zero removes the override, and the primary screen's width counts again.
    LayoutScale::setScreenWidthOverride(0);
    QCOMPARE(LayoutScale::screenWidth(), QGuiApplication::primaryScreen()->geometry().width());
}

// The player's zoom multiplies the screen's scale of every window built after it is set, and
// leaves the scale-up rule as the screen alone decides it; a zoom out of range counts as 1.
void TestLayoutScale::playerZoom_data() {
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("applied");
    QTest::newRow("125 %, rule on") << 800 << 1.25 << 1.25;
    QTest::newRow("200 %, rule on") << 800 << 2.0 << 2.0;
    QTest::newRow("150 %, rule off") << 640 << 1.5 << 1.5;
    QTest::newRow("too small") << 800 << 0.1 << 1.0;
    QTest::newRow("too large") << 800 << 40.0 << 1.0;
    // Each comparison with NaN is false, so a test for "too small or too large" alone would let it
    // through.
    QTest::newRow("not a number") << 800 << std::nan("") << 1.0;
}

void TestLayoutScale::playerZoom() {
    QFETCH(int, screenWidth);
    QFETCH(double, zoom);
    QFETCH(double, applied);
    LayoutScale::setScreenWidthOverride(screenWidth);
    const LayoutScale screen =
        LayoutScale::compute(96, 564, 590, 1.1, LayoutScale::screenPpi(), screenWidth);
    LayoutScale::setPlayerZoom(zoom);
    const LayoutScale zoomed = LayoutScale::forWindow(96, 564, 590, 1.1);
    // Both settings go back before the checks, because a failing QCOMPARE returns at once. The
    // zoom() check below also shows that a scale keeps the zoom it was built with.
    LayoutScale::setPlayerZoom(1);
    LayoutScale::setScreenWidthOverride(0);
    QCOMPARE(zoomed.factor(), screen.factor() * applied);
    QCOMPARE(zoomed.zoom(), applied);
    // The rule looks at the width without zoom: at 96 ppi, 564 is under 590 and grows, though 564
    // * 1.25 = 705 would not.
    QCOMPARE(zoomed.scaledUp(), screen.scaledUp());
    QCOMPARE(LayoutScale::forWindow(96, 564, 590, 1.1).zoom(), 1.0);
    // A test's fixed factor stands as it is.
    LayoutScale::setPlayerZoom(zoom);
    // The override wins over the zoom still set above: 0.9, not 0.9 times the zoom.
    LayoutScale::setFactorOverride(0.9);
    const LayoutScale fixed = LayoutScale::forWindow(96, 564, 590, 1.1);
    LayoutScale::setFactorOverride(0);
    LayoutScale::setPlayerZoom(1);
    QCOMPARE(fixed.factor(), 0.9);
}

QTEST_MAIN(TestLayoutScale)
#include "tst_layoutscale.moc"
