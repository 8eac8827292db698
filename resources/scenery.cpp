// The building blocks of the landscapes: surface texture, soft blobs, clouds, rocks, foam and
// ripples, each drawn from the picture's own seeded scatter.
#include "scenery.h"

#include "painthelpers.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <map>
#include <vector>

namespace velmora::painting {

namespace {

// Cheap per-pixel noise in [-1, 1] from a position hash: grain for a whole picture costs one
// pass over its pixels.
double hashNoise(quint32 x) {
    // Shifts and odd multiplications spread each input bit over the whole word, so neighbouring
    // pixels, whose hashes differ in few bits, come out unrelated.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    // The low 16 bits are mapped to the range with both ends included: 0 gives -1, and 65535 gives
    // 65535 / 32767.5 - 1 = 1.
    return double(x & 0xffffU) / 32767.5 - 1.0;
}

} // namespace

// Each octave is a coarse grid of random values, blended smoothly between its corners and summed
// into one field; the field and the grain then brighten or darken the existing pixels. The image
// needs 32-bit pixels with premultiplied alpha, since rows are read as QRgb and channels are
// capped at alpha. An area that misses the image returns before anything is drawn from the
// scatter.
void texture(QImage& image, QRect area, std::initializer_list<Octave> octaves, double grainAmount,
             Rng& rng) {
    // The area and the blotches are in the picture's units; on a denser image both cover more
    // pixels, so each blotch keeps its place and the same draws come out of the scatter.
    const double ratio = image.devicePixelRatio();
    if (ratio != 1)
        area = QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toRect();
    // Clipping comes after scaling because image.rect() is in pixels. The rows and columns written
    // below rely on it to stay inside the image.
    area &= image.rect();
    if (area.isEmpty())
        return;
    const int w = area.width(), h = area.height();
    std::vector<float> field(size_t(w) * size_t(h), 0.0f);
    std::vector<int> column(w);
    std::vector<float> blendX(w);
    for (Octave octave : octaves) {
        // The octave is a copy, so the caller's list keeps its cell in units. Cell and width grow
        // together, which leaves the quotient below, and with it the number of random draws, the
        // same up to rounding.
        octave.cell *= ratio;
        // Two extra corners leave a right and a lower neighbour for the last pixel. With w = 100
        // and cell = 14 there are 7 + 2 = 9 columns; x = 99 falls in cell 7 and reads corners 7
        // and 8, the last one.
        const int cols = int(w / octave.cell) + 2, rows = int(h / octave.cell) + 2;
        std::vector<float> grid(size_t(cols) * size_t(rows));
        for (float& v : grid)
            v = float(rng.uniform(-1, 1) * octave.amount);
        // The column and horizontal weight of each x are the same in all rows, so they are worked
        // out once per octave.
        for (int x = 0; x < w; ++x) {
            const double fx = x / octave.cell;
            column[x] = int(fx);
            const double t = fx - column[x];
            // Smoothstep: the slope is zero at both ends of a cell, so no crease shows where cells
            // meet. For example t = 0.25 becomes 0.0625 * 2.5 = 0.156.
            blendX[x] = float(t * t * (3 - 2 * t));
        }
        for (int y = 0; y < h; ++y) {
            const double fy = y / octave.cell;
            const int row = int(fy);
            const double ty = fy - row;
            const float sy = float(ty * ty * (3 - 2 * ty));
            const float* top = &grid[size_t(row) * cols];
            const float* bottom = top + cols;
            float* out = &field[size_t(y) * w];
            for (int x = 0; x < w; ++x) {
                const int c = column[x];
                const float upper = top[c] + (top[c + 1] - top[c]) * blendX[x];
                const float lower = bottom[c] + (bottom[c + 1] - bottom[c]) * blendX[x];
                out[x] += upper + (lower - upper) * sy;
            }
        }
    }
    // One draw seeds the whole grain. The number of pixels therefore has no effect on what the
    // scatter hands out afterwards.
    const quint32 seed = quint32(rng.below(1 << 30));
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(area.top() + y)) + area.left();
        const float* f = &field[size_t(y) * w];
        for (int x = 0; x < w; ++x) {
            const double k =
                1.0 + f[x] +
                grainAmount * hashNoise(seed ^ (quint32(x) * 73856093U) ^ (quint32(y) * 19349663U));
            const QRgb px = line[x];
            const int a = qAlpha(px);
            // In premultiplied pixels no channel may exceed alpha, hence the upper limit: red 120
            // at alpha 128 with k = 1.2 would be 144 and is held at 128. Fully transparent pixels
            // stay as they are.
            line[x] =
                qRgba(std::clamp(int(qRed(px) * k), 0, a), std::clamp(int(qGreen(px) * k), 0, a),
                      std::clamp(int(qBlue(px) * k), 0, a), a);
        }
    }
}

namespace {

// A soft disc of one colour, fading out from `core` to the rim; kept for reuse because
// scaling an image is much quicker than filling a transformed radial gradient.
const QImage& softDisc(QRgb rgb, double core) {
    // The discs live until the program ends. A std::map does not move its entries when others are
    // added, so a returned reference stays good through later calls.
    static std::map<std::pair<QRgb, int>, QImage> discs;
    // Cores are told apart to a hundredth, cut rather than rounded; the first disc made for a key
    // serves all later requests that share it.
    const std::pair<QRgb, int> key(rgb, int(core * 100));
    const auto found = discs.find(key);
    if (found != discs.end())
        return found->second;
    QImage disc = canvas(64, 64);
    {
        // The inner block ends the painter before the image is copied into the map.
        QPainter dp(&disc);
        QRadialGradient g(QPointF(32, 32), 32);
        const QColor colour(rgb);
        g.setColorAt(0, colour);
        g.setColorAt(core, withAlpha(colour, 205));
        g.setColorAt(1, withAlpha(colour, 0));
        dp.fillRect(disc.rect(), g);
    }
    return discs.emplace(key, disc).first->second;
}

} // namespace

// The colour's alpha is applied through the painter's opacity, not baked into the disc, so one
// cached disc serves all strengths of a colour. It multiplies whatever opacity the caller has set,
// which is put back at the end: alpha 90 under opacity 0.5 draws at about 0.18.
void puff(QPainter& p, const QPointF& centre, double rx, double ry, const QColor& colour,
          double core) {
    const double opacity = p.opacity();
    p.setOpacity(opacity * colour.alphaF());
    p.drawImage(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry),
                softDisc(colour.rgb(), core));
    p.setOpacity(opacity);
}

// The puffs are placed first and painted in three passes: bluish shadows, white bodies with their
// billows, then warm highlights. Separate passes keep one puff's shadow from darkening the white
// of another.
void drawCloud(QPainter& p, const QPointF& base, double width, double height, Rng& rng,
               double density) {
    // The count grows with width: 180 units at density 1 give 10 + 20 = 30 puffs.
    const int puffs = int((10 + width / 9) * density);
    struct Puff {
        QPointF centre;
        double r;
    };
    std::vector<Puff> list;
    for (int i = 0; i < puffs; ++i) {
        const double dx = rng.bell() * width * 0.55;
        // This is 1 in the middle and falls to 0 at 0.6 of the width. It limits both rise and
        // radius, so the cloud is tall in the centre and low at its ends; the floors below keep
        // outlying puffs from sinking or shrinking to nothing.
        const double edge = 1 - std::abs(dx) / (width * 0.6);
        const double rise = rng.uniform(0, 1) * height * std::max(edge, 0.15);
        const double r = height * rng.uniform(0.35, 0.6) * (0.45 + 0.55 * std::max(edge, 0.0));
        list.push_back({QPointF(base.x() + dx, base.y() - rise - r * 0.25), r});
    }
    for (const Puff& f : list)
        puff(p, f.centre + QPointF(f.r * 0.1, f.r * 0.3), f.r * 1.1, f.r * 0.8,
             QColor(150, 165, 190, 90), 0.5);
    for (const Puff& f : list) {
        puff(p, f.centre, f.r * 0.95, f.r * 0.82, QColor(255, 255, 255, 190), 0.72);
        // Small billows round the upper rim give the cauliflower edge.
        for (int k = 0; k < 3; ++k) {
            // Angles between 1.05 and 1.95 pi have a negative sine, which is upward here because y
            // grows downward.
            const double a = Pi * rng.uniform(1.05, 1.95);
            const QPointF rim =
                f.centre + QPointF(std::cos(a) * f.r * 0.8, std::sin(a) * f.r * 0.65);
            const double r = f.r * rng.uniform(0.25, 0.4);
            puff(p, rim, r, r * 0.9, QColor(255, 255, 255, 200), 0.72);
        }
    }
    // Only puffs more than 35% of the height above the base catch a highlight, shifted up and to
    // the left.
    for (const Puff& f : list)
        if (f.centre.y() < base.y() - height * 0.35)
            puff(p, f.centre - QPointF(f.r * 0.15, f.r * 0.25), f.r * 0.55, f.r * 0.45,
                 QColor(255, 255, 250, 120), 0.5);
}

void drawWisp(QPainter& p, const QPointF& start, double length, Rng& rng) {
    for (int strand = 0; strand < 4; ++strand) {
        const QPointF from = start + QPointF(rng.uniform(0, 0.3) * length, rng.uniform(-8, 8));
        const double span = length * rng.uniform(0.4, 0.7);
        const double bow = rng.uniform(-8, 8);
        for (int i = 0; i < 14; ++i) {
            const double t = i / 13.0;
            // The sine is 0 at both ends of the strand and 1 in the middle, so the strand arches
            // by bow, up or down according to its sign.
            const QPointF c = from + QPointF(span * t, std::sin(t * Pi) * bow + rng.uniform(-1, 1));
            // The taper runs from about 0.45 at the ends to 1 in the middle. Puffs stand span / 13
            // apart and reach 0.12 of the span to each side, so they overlap into one streak.
            const double taper = std::sin((0.15 + 0.7 * t) * Pi);
            puff(p, c, span * 0.12, span * 0.03 * taper + 1, QColor(255, 255, 255, 40), 0.3);
        }
    }
}

// Midpoint displacement on a closed polygon: each level keeps the existing corners and inserts a
// shifted midpoint on each edge long enough to split. Four corners thus become at most 32 after
// three levels.
QPolygonF ragged(const QPolygonF& keys, double roughness, Rng& rng, int levels) {
    QPolygonF poly = keys;
    for (int level = 0; level < levels; ++level) {
        QPolygonF next;
        for (int i = 0; i < poly.size(); ++i) {
            const QPointF a = poly[i];
            const QPointF b = poly[(i + 1) % poly.size()];
            next << a;
            const QPointF d = b - a;
            const double len = std::hypot(d.x(), d.y());
            // Short edges stay whole and take no draw from the scatter. The test also keeps a zero
            // length out of the division below.
            if (len < 3)
                continue;
            // The shift follows the edge's normal in proportion to its length, so finer levels
            // move less: at roughness 0.2 an edge of 40 shifts its midpoint by up to 8, one of 20
            // by up to 4.
            const QPointF normal(-d.y() / len, d.x() / len);
            next << (a + b) / 2 + normal * len * roughness * rng.uniform(-1, 1);
        }
        poly = next;
    }
    return poly;
}

namespace {

// Trims a layer to a shape with antialiased edges (a clip path would leave them jagged).
void maskTo(QImage& layer, const QPainterPath& shape, const QPointF& origin) {
    // The layer's width and height are already pixels, so the mask is made at ratio 1 and given
    // its density afterwards; passing the ratio to canvas would multiply the size twice.
    QImage mask = canvas(layer.width(), layer.height());
    mask.setDevicePixelRatio(layer.devicePixelRatio());
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.translate(-origin);
        mp.fillPath(shape, Qt::black);
    }
    QPainter lp(&layer);
    // DestinationIn multiplies the layer by the mask's alpha: the inside stays, the outside
    // clears, and edge pixels keep a fraction.
    lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    lp.drawImage(0, 0, mask);
}

// A corner of a facet mesh, with its height above the rock's face, which tilts the facets.
struct RockVertex {
    double x, y, h;
};

// A facet mesh: a grid of jittered corners reaching one cell beyond the rock on every side.
struct FacetMesh {
    int cols, rows;
    // Stored row by row, the order at() counts on.
    std::vector<RockVertex> corners;
    const RockVertex& at(int row, int col) const { return corners[row * cols + col]; }
};

FacetMesh facetMesh(const QRect& bounds, double cw, double ch, Rng& rng) {
    // Corner c stands near (c - 1) * cw from the left edge: a width of 100 with cw = 30 gives 6
    // columns, near -30, 0, 30, 60, 90 and 120. The jitter of 0.38 is below half a cell, so
    // neighbours in a row keep their order.
    FacetMesh mesh{int(bounds.width() / cw) + 3, int(bounds.height() / ch) + 3, {}};
    for (int r = 0; r < mesh.rows; ++r)
        for (int c = 0; c < mesh.cols; ++c)
            mesh.corners.push_back({bounds.left() + (c - 1 + rng.uniform(-0.38, 0.38)) * cw,
                                    bounds.top() + (r - 1 + rng.uniform(-0.38, 0.38)) * ch,
                                    rng.uniform(0, 1) * (cw + ch) * 0.45});
    return mesh;
}

// One triangle of the mesh, lit from the upper left by the slope its corners' heights give it.
void shadeFacet(QPainter& lp, const RockVertex& a, const RockVertex& b, const RockVertex& c,
                const QColor& base, int alpha, Rng& rng) {
    const double lx = -0.5, ly = -0.62, lz = 0.6;
    const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.h - a.h;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.h - a.h;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    // The normal's direction depends on the order of the corners; the sign turns it towards the
    // viewer, so callers may pass them either way round.
    const double sign = nz < 0 ? -1 : 1;
    const double nn = std::sqrt(nx * nx + ny * ny + nz * nz);
    // The cosine between normal and light, with facets turned away held at 0. A level facet gets
    // 0.6 / 0.997 = 0.60, hence a brightness of 0.42 + 0.85 * 0.60 = 0.93 before the random
    // variation.
    const double light = std::max(0.0, sign * (nx * lx + ny * ly + nz * lz) / (nn * ln));
    lp.setBrush(withAlpha(scaled(base, (0.42 + 0.85 * light) * rng.uniform(0.93, 1.07)), alpha));
    const QPointF tri[3] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
    lp.drawPolygon(tri, 3);
}

void shadeFacets(QPainter& lp, const FacetMesh& mesh, const QColor& base, int alpha, Rng& rng) {
    // Neighbouring facets share their edges exactly, so they are filled without
    // antialiasing: no seams show between them.
    lp.setRenderHint(QPainter::Antialiasing, false);
    lp.setPen(Qt::NoPen);
    for (int r = 0; r + 1 < mesh.rows; ++r)
        for (int c = 0; c + 1 < mesh.cols; ++c) {
            const RockVertex& a = mesh.at(r, c);
            const RockVertex& b = mesh.at(r, c + 1);
            const RockVertex& d = mesh.at(r + 1, c);
            const RockVertex& e = mesh.at(r + 1, c + 1);
            // The diagonal alternates like a chequerboard, so the cuts do not all slant the same
            // way.
            if ((r + c) % 2) {
                shadeFacet(lp, a, b, e, base, alpha, rng);
                shadeFacet(lp, a, e, d, base, alpha, rng);
            } else {
                shadeFacet(lp, a, b, d, base, alpha, rng);
                shadeFacet(lp, b, e, d, base, alpha, rng);
            }
        }
}

// Cracks along a share of the facet edges, each with a lit lip below it. Every cell draws its
// chance even when the share is nought, which keeps the scatter after it where it was.
void drawCracks(QPainter& lp, const FacetMesh& mesh, double share, Rng& rng) {
    lp.setRenderHint(QPainter::Antialiasing);
    lp.setBrush(Qt::NoBrush);
    for (int r = 0; r + 1 < mesh.rows; ++r)
        for (int c = 0; c + 1 < mesh.cols; ++c) {
            if (rng.uniform(0, 1) > share)
                continue;
            const RockVertex& a = mesh.at(r, c);
            const RockVertex& b = rng.below(2) ? mesh.at(r, c + 1) : mesh.at(r + 1, c);
            const QPointF mid((a.x + b.x) / 2 + rng.uniform(-2, 2),
                              (a.y + b.y) / 2 + rng.uniform(-2, 2));
            const QPointF crack[3] = {{a.x, a.y}, mid, {b.x, b.y}};
            // The light lip goes down first, slightly right and below, and the dark crack over it.
            // The shift is undone before the crack so that it does not add up from cell to cell.
            lp.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
            lp.translate(0.8, 0.9);
            lp.drawPolyline(crack, 3);
            lp.translate(-0.8, -0.9);
            lp.setPen(QPen(QColor(20, 15, 10, 150), 0.9));
            lp.drawPolyline(crack, 3);
        }
}

void drawFacets(QPainter& lp, const QRect& bounds, const QColor& base, double cw, double ch,
                int alpha, double cracks, Rng& rng) {
    const FacetMesh mesh = facetMesh(bounds, cw, ch, rng);
    shadeFacets(lp, mesh, base, alpha, rng);
    drawCracks(lp, mesh, cracks, rng);
}

// Stains running down the face, and patches of lichen and rust.
void weather(QPainter& lp, const QRect& bounds, int streaks, Rng& rng) {
    for (int i = 0; i < streaks; ++i) {
        const double len = rng.uniform(30, 130);
        const QPointF top(rng.uniform(bounds.left(), bounds.right()),
                          rng.uniform(bounds.top(), bounds.bottom() - len * 0.5));
        const bool dark = rng.below(4) != 0;
        puff(lp, top + QPointF(0, len / 2), rng.uniform(3, 9), len / 2,
             dark ? QColor(40, 28, 18, rng.below(40) + 40) : QColor(235, 225, 205, 40), 0.3);
    }
    // One patch for each 2500 square units: 200 x 150 gives 12, and a rock smaller than 2500 gets
    // none.
    const int patches = bounds.width() * bounds.height() / 2500;
    for (int i = 0; i < patches; ++i) {
        const QPointF c(rng.uniform(bounds.left(), bounds.right()),
                        rng.uniform(bounds.top(), bounds.bottom()));
        const double r = rng.uniform(4, 16);
        const QColor stain = rng.below(2) ? QColor(150, 140, 80, 45) : QColor(140, 80, 40, 35);
        puff(lp, c, r, r * rng.uniform(0.5, 1.0), stain, 0.5);
    }
}

// Bedding: long wavering seams that run across the whole mass.
void drawBedding(QPainter& lp, const QRect& bounds, const RockStyle& style, Rng& rng) {
    for (int i = 0; i < style.strata; ++i) {
        // Each seam starts within the middle 60% of its own band, which keeps starts apart. With 4
        // strata over a height of 200, the second starts 60 to 90 below the top.
        const double y =
            bounds.top() + bounds.height() * (i + rng.uniform(0.2, 0.8)) / style.strata;
        QPolygonF seam;
        double yy = y;
        for (double x = bounds.left() - 5; x < bounds.right() + 20; x += 12) {
            // The 12 matches the step in x, which makes tilt a slope: 0.1 sinks the seam 1.2 for
            // each step. The random part accumulates, so the seam wanders instead of trembling
            // about a straight line.
            yy += rng.uniform(-2.5, 2.5) + 12 * style.tilt;
            seam << QPointF(x, yy);
        }
        lp.setPen(QPen(QColor(255, 245, 230, 26), 2.0));
        lp.drawPolyline(seam.translated(0, 1.6));
        lp.setPen(QPen(QColor(25, 18, 12, 70), 1.1));
        lp.drawPolyline(seam);
    }
}

// The rock's surface, filling its bounds: shade, facets, weathering, bedding and grain, and
// darker towards the foot, where the rock turns away from the light and the sea wets it.
QImage rockSurface(const QRect& bounds, const RockStyle& style, double ratio, Rng& rng) {
    const QColor& base = style.base;
    const double lightTop = 1.2;
    QImage layer = canvas(bounds.width(), bounds.height(), ratio);
    QPainter lp(&layer);
    // The helpers work in the picture's coordinates; this shift brings the rock's corner to the
    // layer's origin.
    lp.translate(-bounds.topLeft());
    QLinearGradient shade(bounds.topLeft(), bounds.bottomLeft());
    shade.setColorAt(0, scaled(base, lightTop));
    shade.setColorAt(1, scaled(base, 0.6));
    lp.fillRect(bounds, shade);
    drawFacets(lp, bounds, base, style.cellW, style.cellH, 180, 0.16, rng);
    // A second, finer mesh at lower opacity breaks up the large facets without hiding them, and
    // adds no cracks.
    drawFacets(lp, bounds, base, style.cellW * 0.4, style.cellH * 0.4, 80, 0.0, rng);
    weather(lp, bounds, style.streaks, rng);
    drawBedding(lp, bounds, style, rng);
    // texture() writes to the pixels directly, so the painter is closed around it. Opening it
    // again resets its state, which is why the translation is repeated below.
    lp.end();
    // The area is given in the layer's own coordinates, from 0,0, not in the picture's. The
    // broadest blotches span a sixth of the longer side, 50 units on a rock 300 wide.
    texture(layer, QRect(QPoint(0, 0), bounds.size()),
            {{std::max(bounds.width(), bounds.height()) / 6.0, 0.2}, {14, 0.12}, {4, 0.08}}, 0.1,
            rng);

    lp.begin(&layer);
    lp.translate(-bounds.topLeft());
    QLinearGradient foot(bounds.topLeft(), bounds.bottomLeft());
    foot.setColorAt(0, QColor(0, 0, 0, 0));
    foot.setColorAt(0.55, QColor(0, 0, 0, 20));
    foot.setColorAt(1, QColor(10, 15, 20, 120));
    lp.fillRect(bounds, foot);
    lp.end();
    return layer;
}

// A thin dark outline, and a light line along the edges that face the sky.
void drawRockRim(QPainter& p, const QPolygonF& outline, const QPainterPath& shape,
                 const QColor& base) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(25, 20, 15, 110), 1.0));
    p.drawPath(shape);
    double area = 0;
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    // The sign of the area tells which way the outline runs, and so which side is outward.
    const double turn = area > 0 ? 1 : -1;
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        if (len < 0.5)
            continue;
        // The vertical part of the outward unit normal, negative towards the sky. For a square
        // listed from its top left corner to the right, the area is positive and the top edge
        // gives -1, so its highlight gets alpha 120.
        const double outwardY = -turn * d.x() / len;
        if (outwardY < -0.35) {
            p.setPen(QPen(withAlpha(scaled(base, 1.9), int(-outwardY * 120)), 1.4, Qt::SolidLine,
                          Qt::RoundCap));
            // Lowered by 1.2 so that the light lies just inside the dark outline.
            p.drawLine(a + QPointF(0, 1.2), b + QPointF(0, 1.2));
        }
    }
    p.restore();
}

} // namespace

void drawRock(QPainter& p, const QPolygonF& outline, const RockStyle& style, Rng& rng) {
    // Rounded outwards to whole units, with 2 spare on each side so that the antialiased edge is
    // not cut off.
    const QRect bounds = outline.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    QImage layer = rockSurface(bounds, style, p.device()->devicePixelRatio(), rng);
    QPainterPath shape;
    shape.addPolygon(outline);
    shape.closeSubpath();
    maskTo(layer, shape, bounds.topLeft());
    p.drawImage(bounds.topLeft(), layer);
    // The rim is drawn on the picture after the layer, because it straddles the edge and the mask
    // would have cut away its outer half.
    drawRockRim(p, outline, shape, style.base);
}

// Soft puffs along the line come first, then one thin curved strand below each segment. A line of
// fewer than two points draws nothing.
void drawFoam(QPainter& p, const QPolygonF& line, double thickness, Rng& rng) {
    for (int i = 0; i + 1 < line.size(); ++i) {
        const QPointF a = line[i];
        const QPointF b = line[i + 1];
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        // About one puff for every 4 units, and at least one on a short segment. Each falls at
        // random within its own share of the length, so the foam is uneven but leaves no long
        // gaps.
        const int steps = std::max(1, int(len / 4));
        for (int s = 0; s < steps; ++s) {
            const QPointF c = a + (b - a) * (s + rng.uniform(0, 1)) / steps +
                              QPointF(0, rng.uniform(-0.4, 0.6) * thickness);
            const double r = thickness * rng.uniform(0.4, 1.0);
            puff(p, c, r * 1.6, r * 0.7, QColor(255, 255, 255, rng.below(90) + 110), 0.45);
        }
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i + 1 < line.size(); ++i) {
        const QPointF a = line[i];
        const QPointF b = line[i + 1];
        for (int k = 0; k < 1; ++k) {
            const double off = rng.uniform(0.8, 2.0) * thickness;
            QPainterPath strand(a + QPointF(rng.uniform(-4, 4), off));
            strand.quadTo((a + b) / 2 + QPointF(rng.uniform(-5, 5), off + rng.uniform(-3, 3)),
                          b + QPointF(rng.uniform(-4, 4), off + rng.uniform(-2, 2)));
            p.setPen(QPen(QColor(235, 245, 250, rng.below(50) + 30), rng.uniform(0.6, 1.2)));
            p.drawPath(strand);
        }
    }
    p.restore();
}

void drawRipples(QPainter& p, double horizon, double bottom, double width, int count,
                 const QColor& light, const QColor& dark, Rng& rng) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        // The power crowds ripples towards the horizon: a draw of 0.5 becomes 0.33. The same s
        // lengthens and thickens the dashes nearer the viewer, which gives the water its depth.
        const double s = std::pow(rng.uniform(0, 1), 1.6);
        const double y = horizon + 1 + s * (bottom - horizon);
        const double x = rng.uniform(-20, width + 20);
        const double len = 3 + s * 40 * rng.uniform(0.5, 1.5);
        const bool lit = rng.below(3) != 0;
        const QColor c = lit ? light : dark;
        p.setPen(QPen(withAlpha(c, int(c.alpha() * rng.uniform(0.4, 1.0))), 0.6 + s * 1.4));
        // A lit dash bends up in the middle, like a crest, and a dark one bends down.
        const QPointF dash[3] = {
            {x, y}, {x + len / 2, y - (lit ? 0.3 + s : -0.5 - s)}, {x + len, y}};
        p.drawPolyline(dash, 3);
    }
    p.restore();
}

// The radius is half the diagonal, so full strength, an alpha from 0 to 255, is reached only at
// the corners. At 640 x 480 the radius is 400 and the clear part 240: the middle of the top edge
// stays clear, while the middle of a side, 320 out, gets half strength.
void vignette(QPainter& p, const QSize& size, int strength) {
    QRadialGradient g(QPointF(size.width() / 2.0, size.height() / 2.0),
                      std::hypot(size.width(), size.height()) / 2.0);
    g.setColorAt(0, QColor(0, 0, 0, 0));
    g.setColorAt(0.6, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, strength));
    p.fillRect(QRect(QPoint(0, 0), size), g);
}

} // namespace velmora::painting
