// The building blocks of the landscapes: a seeded scatter, surface texture, soft blobs, clouds,
// rocks, foam and ripples.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <initializer_list>
#include <random>

namespace velmora::painting {

// Every picture has its own fixed seed, so it looks the same at every build and never touches
// the games' generator. A picture's look depends on the order of its draws, so a painting step
// that is moved must keep its place in that order.
class Rng {
public:
    explicit Rng(unsigned seed) : gen_(seed) {}
    double uniform(double lo, double hi) {
        const double unit = double(gen_() - std::minstd_rand::min()) /
                            double(std::minstd_rand::max() - std::minstd_rand::min());
        return lo + (hi - lo) * unit;
    }
    int below(int n) { return int((gen_() - std::minstd_rand::min()) % unsigned(n)); }
    // Roughly bell-shaped in [-1, 1]: good for scatter that thins out at the edges.
    double bell() { return (uniform(-1, 1) + uniform(-1, 1) + uniform(-1, 1)) / 3.0; }

private:
    std::minstd_rand gen_;
};

inline QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(std::clamp(alpha, 0, 255));
    return color;
}

inline QColor scaled(const QColor& color, double factor) {
    return QColor(std::clamp(int(color.red() * factor), 0, 255),
                  std::clamp(int(color.green() * factor), 0, 255),
                  std::clamp(int(color.blue() * factor), 0, 255), color.alpha());
}

// One layer of soft blotches: random values on a grid of `cell` pixels, smoothly blended.
struct Octave {
    double cell;
    double amount;
};

// Gives an opaque area the look of a surface: each pixel is scaled by one plus the sum of the
// blotch layers plus a fine grain. Done in place, which is far quicker than blending textures.
// The area and the blotches' cells are in the picture's units, its pixels at a ratio of 1.
void texture(QImage& image, QRect area, std::initializer_list<Octave> octaves, double grainAmount,
             Rng& rng);

// A soft blob: the building block of clouds, foam, glows and shadows.
void puff(QPainter& p, const QPointF& centre, double rx, double ry, const QColor& colour,
          double core = 0.35);

// A cumulus cloud: grey-blue undersides first, sunlit puffs over them, flattened at the base.
void drawCloud(QPainter& p, const QPointF& base, double width, double height, Rng& rng,
               double density = 1.0);

// Thin wisps high in the sky.
void drawWisp(QPainter& p, const QPointF& start, double length, Rng& rng);

// Ragged outline: each edge is split and its midpoint pushed sideways, three times over.
QPolygonF ragged(const QPolygonF& keys, double roughness, Rng& rng, int levels = 3);

struct RockStyle {
    QColor base;
    double cellW, cellH; // size of the large facets
    int strata = 0;      // bedding seams across the mass
    double tilt = 0;     // their slope
    int streaks = 0;     // weathering stains running down a cliff face
};

// A rock or cliff: two meshes of tilted facets (large blocks, then smaller chips) lit from the
// upper left, with cracks, bedding seams and a weathered surface, trimmed to its ragged outline.
void drawRock(QPainter& p, const QPolygonF& outline, const RockStyle& style, Rng& rng);

// White water gathered along a line: puffs of foam and lacy strands.
void drawFoam(QPainter& p, const QPolygonF& line, double thickness, Rng& rng);

// Ripples on open water: thin light and dark dashes that grow with nearness.
void drawRipples(QPainter& p, double horizon, double bottom, double width, int count,
                 const QColor& light, const QColor& dark, Rng& rng);

// A gentle darkening of the corners, as a camera lens gives.
void vignette(QPainter& p, const QSize& size, int strength);

} // namespace velmora::painting
