// Layout scaling: design pixels (at 120 or 96 ppi) to screen pixels, with the scale-up rule.
#pragma once

#include <QFont>
#include <QRect>

namespace velmora {

// One window's scale, fixed once when the window is built. Every position, size and font
// pixel size of the layout goes through it.
class LayoutScale {
public:
    // designPpi: 120 for most windows, 96 for the main window and Slots.
    // designClientWidth: the window's width in design pixels.
    // threshold/upFactor: when the window, scaled to the screen, is narrower than threshold
    // pixels while the screen is wider than 700, it grows by upFactor (0 threshold: no rule).
    static LayoutScale forWindow(int designPpi, int designClientWidth, int threshold = 0,
                                 double upFactor = 1.0);
    // The same with the screen given, for tests.
    static LayoutScale compute(int designPpi, int designClientWidth, int threshold, double upFactor,
                               int screenPpi, int screenWidth);

    double factor() const { return factor_; }
    bool scaledUp() const { return scaledUp_; }
    int operator()(int designPixels) const;
    QRect rect(int x, int y, int w, int h) const;
    QFont font(const QFont& base, int designPixelSize, bool bold = false,
               bool italic = false) const;

    // The screen as the program sees it; tests may pretend another width (0 = real screen).
    static int screenWidth();
    static int screenPpi();
    static void setScreenWidthOverride(int width);
    // Every window built from now on gets exactly this factor (0 = the screen's), for tests
    // that check a layout at several sizes.
    static void setFactorOverride(double factor);

    // The player's zoom (Options > Size), 1 for 100 %: every window built from now on is that
    // much larger, on top of the screen's scale. A zoom outside MinZoom..MaxZoom is taken as 1.
    static constexpr double MinZoom = 0.5;
    static constexpr double MaxZoom = 4.0;
    static void setPlayerZoom(double zoom);
    static double playerZoom();
    // The zoom this window was built with, a part of factor(). A picture that keeps its own
    // pixel size whatever the screen (a card face) still grows with the player's zoom.
    double zoom() const { return zoom_; }

private:
    double factor_ = 1.0;
    double zoom_ = 1.0;
    bool scaledUp_ = false;
};

// The suite's text face before any size is set: the same on every machine the project installs.
QFont suiteFont();

} // namespace velmora
