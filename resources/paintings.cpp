// The suite's pictures: backgrounds and slot symbols painted in code. They are painted once, at
// build time (picturegen.cpp), and the program loads the results.
#include "paintings.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <random>
#include <vector>

namespace velmora {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Every picture has its own fixed seed, so it looks the same at every start and never touches
// the games' generator.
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

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(std::clamp(alpha, 0, 255));
    return color;
}

QColor scaled(const QColor& color, double factor) {
    return QColor(std::clamp(int(color.red() * factor), 0, 255),
                  std::clamp(int(color.green() * factor), 0, 255),
                  std::clamp(int(color.blue() * factor), 0, 255), color.alpha());
}

QPointF quadPoint(const QPointF& p0, const QPointF& p1, const QPointF& p2, double t) {
    const double u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

QPointF quadTangent(const QPointF& p0, const QPointF& p1, const QPointF& p2, double t) {
    const QPointF d = 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
    const double len = std::hypot(d.x(), d.y());
    return len > 0 ? d / len : QPointF(0, -1);
}

// Cheap per-pixel noise in [-1, 1] from a position hash: grain for a whole picture costs one
// pass over its pixels.
double hashNoise(quint32 x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return double(x & 0xffffU) / 32767.5 - 1.0;
}

// One layer of soft blotches: random values on a grid of `cell` pixels, smoothly blended.
struct Octave {
    double cell;
    double amount;
};

// Gives an opaque area the look of a surface: each pixel is scaled by one plus the sum of the
// blotch layers plus a fine grain. Done in place, which is far quicker than blending textures.
void texture(QImage& image, QRect area, std::initializer_list<Octave> octaves, double grainAmount,
             Rng& rng) {
    area &= image.rect();
    if (area.isEmpty())
        return;
    const int w = area.width(), h = area.height();
    std::vector<float> field(size_t(w) * size_t(h), 0.0f);
    std::vector<int> column(w);
    std::vector<float> blendX(w);
    for (const Octave& octave : octaves) {
        const int cols = int(w / octave.cell) + 2, rows = int(h / octave.cell) + 2;
        std::vector<float> grid(size_t(cols) * size_t(rows));
        for (float& v : grid)
            v = float(rng.uniform(-1, 1) * octave.amount);
        for (int x = 0; x < w; ++x) {
            const double fx = x / octave.cell;
            column[x] = int(fx);
            const double t = fx - column[x];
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
            line[x] =
                qRgba(std::clamp(int(qRed(px) * k), 0, a), std::clamp(int(qGreen(px) * k), 0, a),
                      std::clamp(int(qBlue(px) * k), 0, a), a);
        }
    }
}

// A soft disc of one colour, fading out from `core` to the rim; kept for reuse because
// scaling an image is much quicker than filling a transformed radial gradient.
const QImage& softDisc(QRgb rgb, double core) {
    // Guarded, so that pictures may be painted on several threads at once.
    static std::mutex guard;
    static std::map<std::pair<QRgb, int>, QImage> discs;
    std::lock_guard lock(guard);
    const std::pair<QRgb, int> key(rgb, int(core * 100));
    const auto found = discs.find(key);
    if (found != discs.end())
        return found->second;
    QImage disc = canvas(64, 64);
    {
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

// A soft blob: the building block of clouds, foam, glows and shadows.
void puff(QPainter& p, const QPointF& centre, double rx, double ry, const QColor& colour,
          double core = 0.35) {
    const double opacity = p.opacity();
    p.setOpacity(opacity * colour.alphaF());
    p.drawImage(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry),
                softDisc(colour.rgb(), core));
    p.setOpacity(opacity);
}

// A cumulus cloud: grey-blue undersides first, sunlit puffs over them, flattened at the base.
void drawCloud(QPainter& p, const QPointF& base, double width, double height, Rng& rng,
               double density = 1.0) {
    const int puffs = int((10 + width / 9) * density);
    struct Puff {
        QPointF centre;
        double r;
    };
    std::vector<Puff> list;
    for (int i = 0; i < puffs; ++i) {
        const double dx = rng.bell() * width * 0.55;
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
            const double a = Pi * rng.uniform(1.05, 1.95);
            const QPointF rim =
                f.centre + QPointF(std::cos(a) * f.r * 0.8, std::sin(a) * f.r * 0.65);
            const double r = f.r * rng.uniform(0.25, 0.4);
            puff(p, rim, r, r * 0.9, QColor(255, 255, 255, 200), 0.72);
        }
    }
    for (const Puff& f : list)
        if (f.centre.y() < base.y() - height * 0.35)
            puff(p, f.centre - QPointF(f.r * 0.15, f.r * 0.25), f.r * 0.55, f.r * 0.45,
                 QColor(255, 255, 250, 120), 0.5);
}

// Thin wisps high in the sky.
void drawWisp(QPainter& p, const QPointF& start, double length, Rng& rng) {
    for (int strand = 0; strand < 4; ++strand) {
        const QPointF from = start + QPointF(rng.uniform(0, 0.3) * length, rng.uniform(-8, 8));
        const double span = length * rng.uniform(0.4, 0.7);
        const double bow = rng.uniform(-8, 8);
        for (int i = 0; i < 14; ++i) {
            const double t = i / 13.0;
            const QPointF c = from + QPointF(span * t, std::sin(t * Pi) * bow + rng.uniform(-1, 1));
            const double taper = std::sin((0.15 + 0.7 * t) * Pi);
            puff(p, c, span * 0.12, span * 0.03 * taper + 1, QColor(255, 255, 255, 40), 0.3);
        }
    }
}

// Ragged outline: each edge is split and its midpoint pushed sideways, three times over.
QPolygonF ragged(const QPolygonF& keys, double roughness, Rng& rng, int levels = 3) {
    QPolygonF poly = keys;
    for (int level = 0; level < levels; ++level) {
        QPolygonF next;
        for (int i = 0; i < poly.size(); ++i) {
            const QPointF a = poly[i];
            const QPointF b = poly[(i + 1) % poly.size()];
            next << a;
            const QPointF d = b - a;
            const double len = std::hypot(d.x(), d.y());
            if (len < 3)
                continue;
            const QPointF normal(-d.y() / len, d.x() / len);
            next << (a + b) / 2 + normal * len * roughness * rng.uniform(-1, 1);
        }
        poly = next;
    }
    return poly;
}

// Trims a layer to a shape with antialiased edges (a clip path would leave them jagged).
void maskTo(QImage& layer, const QPainterPath& shape, const QPointF& origin) {
    QImage mask = canvas(layer.width(), layer.height());
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.translate(-origin);
        mp.fillPath(shape, Qt::black);
    }
    QPainter lp(&layer);
    lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    lp.drawImage(0, 0, mask);
}

// A rock or cliff: two meshes of tilted facets (large blocks, then smaller chips) lit from the
// upper left, with cracks, bedding seams and a weathered surface, trimmed to its ragged outline.
struct RockStyle {
    QColor base;
    double cellW, cellH; // size of the large facets
    int strata = 0;      // bedding seams across the mass
    double tilt = 0;     // their slope
    int streaks = 0;     // weathering stains running down a cliff face
};

void drawRock(QPainter& p, const QPolygonF& outline, const RockStyle& style, Rng& rng) {
    const QColor& base = style.base;
    const double lightTop = 1.2;
    const QRect bounds = outline.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    QImage layer = canvas(bounds.width(), bounds.height());
    QPainter lp(&layer);
    lp.translate(-bounds.topLeft());
    QLinearGradient shade(bounds.topLeft(), bounds.bottomLeft());
    shade.setColorAt(0, scaled(base, lightTop));
    shade.setColorAt(1, scaled(base, 0.6));
    lp.fillRect(bounds, shade);

    struct Vertex {
        double x, y, h;
    };
    const double lx = -0.5, ly = -0.62, lz = 0.6;
    const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    auto mesh = [&](double cw, double ch, int alpha, double cracks) {
        const int cols = int(bounds.width() / cw) + 3;
        const int rows = int(bounds.height() / ch) + 3;
        std::vector<Vertex> grid;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                grid.push_back({bounds.left() + (c - 1 + rng.uniform(-0.38, 0.38)) * cw,
                                bounds.top() + (r - 1 + rng.uniform(-0.38, 0.38)) * ch,
                                rng.uniform(0, 1) * (cw + ch) * 0.45});
        // Neighbouring facets share their edges exactly, so they are filled without
        // antialiasing: no seams show between them.
        lp.setRenderHint(QPainter::Antialiasing, false);
        lp.setPen(Qt::NoPen);
        auto facet = [&](const Vertex& a, const Vertex& b, const Vertex& c) {
            const double ux = b.x - a.x, uy = b.y - a.y, uz = b.h - a.h;
            const double vx = c.x - a.x, vy = c.y - a.y, vz = c.h - a.h;
            const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
            const double sign = nz < 0 ? -1 : 1;
            const double nn = std::sqrt(nx * nx + ny * ny + nz * nz);
            const double light = std::max(0.0, sign * (nx * lx + ny * ly + nz * lz) / (nn * ln));
            lp.setBrush(
                withAlpha(scaled(base, (0.42 + 0.85 * light) * rng.uniform(0.93, 1.07)), alpha));
            const QPointF tri[3] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
            lp.drawPolygon(tri, 3);
        };
        for (int r = 0; r + 1 < rows; ++r)
            for (int c = 0; c + 1 < cols; ++c) {
                const Vertex& a = grid[r * cols + c];
                const Vertex& b = grid[r * cols + c + 1];
                const Vertex& d = grid[(r + 1) * cols + c];
                const Vertex& e = grid[(r + 1) * cols + c + 1];
                if ((r + c) % 2) {
                    facet(a, b, e);
                    facet(a, e, d);
                } else {
                    facet(a, b, d);
                    facet(b, e, d);
                }
            }
        // Cracks along some facet edges, each with a lit lip below it.
        lp.setRenderHint(QPainter::Antialiasing);
        lp.setBrush(Qt::NoBrush);
        for (int r = 0; r + 1 < rows; ++r)
            for (int c = 0; c + 1 < cols; ++c) {
                if (rng.uniform(0, 1) > cracks)
                    continue;
                const Vertex& a = grid[r * cols + c];
                const Vertex& b = rng.below(2) ? grid[r * cols + c + 1] : grid[(r + 1) * cols + c];
                const QPointF mid((a.x + b.x) / 2 + rng.uniform(-2, 2),
                                  (a.y + b.y) / 2 + rng.uniform(-2, 2));
                const QPointF crack[3] = {{a.x, a.y}, mid, {b.x, b.y}};
                lp.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
                lp.translate(0.8, 0.9);
                lp.drawPolyline(crack, 3);
                lp.translate(-0.8, -0.9);
                lp.setPen(QPen(QColor(20, 15, 10, 150), 0.9));
                lp.drawPolyline(crack, 3);
            }
    };
    mesh(style.cellW, style.cellH, 180, 0.16);
    mesh(style.cellW * 0.4, style.cellH * 0.4, 80, 0.0);
    for (int i = 0; i < style.streaks; ++i) {
        const double len = rng.uniform(30, 130);
        const QPointF top(rng.uniform(bounds.left(), bounds.right()),
                          rng.uniform(bounds.top(), bounds.bottom() - len * 0.5));
        const bool dark = rng.below(4) != 0;
        puff(lp, top + QPointF(0, len / 2), rng.uniform(3, 9), len / 2,
             dark ? QColor(40, 28, 18, rng.below(40) + 40) : QColor(235, 225, 205, 40), 0.3);
    }
    // Patches of lichen and rust stain.
    const int patches = bounds.width() * bounds.height() / 2500;
    for (int i = 0; i < patches; ++i) {
        const QPointF c(rng.uniform(bounds.left(), bounds.right()),
                        rng.uniform(bounds.top(), bounds.bottom()));
        const double r = rng.uniform(4, 16);
        const QColor stain = rng.below(2) ? QColor(150, 140, 80, 45) : QColor(140, 80, 40, 35);
        puff(lp, c, r, r * rng.uniform(0.5, 1.0), stain, 0.5);
    }

    // Bedding: long wavering seams that run across the whole mass.
    for (int i = 0; i < style.strata; ++i) {
        const double y =
            bounds.top() + bounds.height() * (i + rng.uniform(0.2, 0.8)) / style.strata;
        QPolygonF seam;
        double yy = y;
        for (double x = bounds.left() - 5; x < bounds.right() + 20; x += 12) {
            yy += rng.uniform(-2.5, 2.5) + 12 * style.tilt;
            seam << QPointF(x, yy);
        }
        lp.setPen(QPen(QColor(255, 245, 230, 26), 2.0));
        lp.drawPolyline(seam.translated(0, 1.6));
        lp.setPen(QPen(QColor(25, 18, 12, 70), 1.1));
        lp.drawPolyline(seam);
    }
    lp.end();
    texture(layer, layer.rect(),
            {{std::max(bounds.width(), bounds.height()) / 6.0, 0.2}, {14, 0.12}, {4, 0.08}}, 0.1,
            rng);

    lp.begin(&layer);
    lp.translate(-bounds.topLeft());
    // Shade the lower part, where the rock turns away from the light and the sea wets it.
    QLinearGradient foot(bounds.topLeft(), bounds.bottomLeft());
    foot.setColorAt(0, QColor(0, 0, 0, 0));
    foot.setColorAt(0.55, QColor(0, 0, 0, 20));
    foot.setColorAt(1, QColor(10, 15, 20, 120));
    lp.fillRect(bounds, foot);
    lp.end();

    QPainterPath shape;
    shape.addPolygon(outline);
    shape.closeSubpath();
    maskTo(layer, shape, bounds.topLeft());
    p.drawImage(bounds.topLeft(), layer);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(25, 20, 15, 110), 1.0));
    p.drawPath(shape);
    // Edges that face the sky catch the light.
    double area = 0;
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    const double turn = area > 0 ? 1 : -1;
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF a = outline[i], b = outline[(i + 1) % outline.size()];
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        if (len < 0.5)
            continue;
        const double outwardY = -turn * d.x() / len;
        if (outwardY < -0.35) {
            p.setPen(QPen(withAlpha(scaled(base, 1.9), int(-outwardY * 120)), 1.4, Qt::SolidLine,
                          Qt::RoundCap));
            p.drawLine(a + QPointF(0, 1.2), b + QPointF(0, 1.2));
        }
    }
    p.restore();
}

// White water gathered along a line: puffs of foam and lacy strands.
void drawFoam(QPainter& p, const QPolygonF& line, double thickness, Rng& rng) {
    for (int i = 0; i + 1 < line.size(); ++i) {
        const QPointF a = line[i];
        const QPointF b = line[i + 1];
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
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

// Ripples on open water: thin light and dark dashes that grow with nearness.
void drawRipples(QPainter& p, double horizon, double bottom, double width, int count,
                 const QColor& light, const QColor& dark, Rng& rng) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        const double s = std::pow(rng.uniform(0, 1), 1.6);
        const double y = horizon + 1 + s * (bottom - horizon);
        const double x = rng.uniform(-20, width + 20);
        const double len = 3 + s * 40 * rng.uniform(0.5, 1.5);
        const bool lit = rng.below(3) != 0;
        const QColor c = lit ? light : dark;
        p.setPen(QPen(withAlpha(c, int(c.alpha() * rng.uniform(0.4, 1.0))), 0.6 + s * 1.4));
        const QPointF dash[3] = {
            {x, y}, {x + len / 2, y - (lit ? 0.3 + s : -0.5 - s)}, {x + len, y}};
        p.drawPolyline(dash, 3);
    }
    p.restore();
}

// A gentle darkening of the corners, as a camera lens gives.
void vignette(QPainter& p, const QSize& size, int strength) {
    QRadialGradient g(QPointF(size.width() / 2.0, size.height() / 2.0),
                      std::hypot(size.width(), size.height()) / 2.0);
    g.setColorAt(0, QColor(0, 0, 0, 0));
    g.setColorAt(0.6, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, strength));
    p.fillRect(QRect(QPoint(0, 0), size), g);
}

// ---------------------------------------------------------------- palm beach

struct Palm {
    QPointF base, bend, top;
    double baseWidth;
    double frondLength;
    int fronds;
    unsigned seed;
};

void drawPalmTrunk(QPainter& p, const Palm& palm) {
    const int segments = 22;
    const int sub = 3;
    const QColor dark(70, 50, 32), mid(142, 112, 78), light(205, 178, 135);
    for (int s = 0; s < segments; ++s) {
        QPolygonF left, right;
        for (int k = 0; k <= sub; ++k) {
            const double t = (s + double(k) / sub) / segments;
            const QPointF c = quadPoint(palm.base, palm.bend, palm.top, t);
            const QPointF tan = quadTangent(palm.base, palm.bend, palm.top, t);
            const QPointF normal(-tan.y(), tan.x());
            // Each ring flares a little at its upper end, which gives the trunk its notches.
            const double flare = 1 + 0.12 * double(k) / sub;
            const double w = palm.baseWidth * (1 - 0.48 * t) * flare / 2 * (t < 0.06 ? 1.25 : 1);
            left << c - normal * w;
            right << c + normal * w;
        }
        QPolygonF quad = left;
        for (int k = right.size() - 1; k >= 0; --k)
            quad << right[k];
        const QPointF midL = (left.first() + left.last()) / 2;
        const QPointF midR = (right.first() + right.last()) / 2;
        QLinearGradient g(midL, midR);
        g.setColorAt(0, dark);
        g.setColorAt(0.3, mid);
        g.setColorAt(0.7, light);
        g.setColorAt(0.92, mid);
        g.setColorAt(1, scaled(dark, 1.2));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(quad);
        // The ring scar at the top of the segment, curved as it wraps round the trunk.
        const QPointF a = left.last();
        const QPointF b = right.last();
        const QPointF tan = quadTangent(palm.base, palm.bend, palm.top, double(s + 1) / segments);
        QPainterPath ring(a);
        ring.quadTo((a + b) / 2 - tan * 2.5, b);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(50, 35, 22, 170), 1.3));
        p.drawPath(ring);
        p.setPen(QPen(QColor(230, 210, 170, 70), 0.8));
        p.drawPath(ring.translated(-tan * 1.3));
    }
}

void drawFrond(QPainter& p, const QPointF& crown, double angle, double length, double droop,
               const QColor& tone, Rng& rng) {
    const QPointF dir(std::cos(angle), std::sin(angle));
    const QPointF p1 = crown + dir * length * 0.5 + QPointF(0, -length * 0.22);
    const QPointF p2 = crown + dir * length + QPointF(0, length * droop);
    const QPointF gravity(0, 1);
    // Leaflets, in pairs along the rib, longest at the middle.
    for (double t = 0.06; t < 0.99; t += 0.028) {
        const QPointF c = quadPoint(crown, p1, p2, t);
        const QPointF tan = quadTangent(crown, p1, p2, t);
        const double leaf =
            length * 0.3 * std::pow(std::sin(Pi * (0.15 + 0.85 * t)), 0.7) * rng.uniform(0.8, 1.1);
        for (int side = -1; side <= 1; side += 2) {
            const QPointF normal(-tan.y() * side, tan.x() * side);
            QPointF d = tan * 0.6 + normal * 0.85 + gravity * 0.4;
            d /= std::hypot(d.x(), d.y());
            const QPointF end = c + d * leaf;
            const QPointF ctrl = c + d * leaf * 0.5 - gravity * leaf * 0.18;
            const QPointF wide(-d.y() * leaf * 0.06, d.x() * leaf * 0.06);
            const QPointF blade[4] = {c, ctrl + wide, end, ctrl - wide};
            const double shade = rng.uniform(0.75, 1.15) * (side > 0 ? 1.0 : 0.85);
            p.setPen(Qt::NoPen);
            p.setBrush(scaled(tone, shade));
            p.drawPolygon(blade, 4);
        }
    }
    QPainterPath rib(crown);
    rib.quadTo(p1, p2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(scaled(tone, 1.35), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rib);
}

void drawPalm(QPainter& p, const Palm& palm) {
    Rng rng(palm.seed);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    drawPalmTrunk(p, palm);
    const QPointF crown = palm.top;
    // Back fronds darker, front fronds lit, so the crown has depth.
    std::vector<double> angles;
    for (int i = 0; i < palm.fronds; ++i)
        angles.push_back(-Pi + 2 * Pi * (i + rng.uniform(-0.25, 0.25)) / palm.fronds);
    const QColor back(38, 78, 30), front(78, 128, 40);
    for (double a : angles)
        if (std::sin(a) < -0.2)
            drawFrond(p, crown, a, palm.frondLength * rng.uniform(0.75, 0.95), 0.15, back, rng);
    // Hanging dry fronds under the crown.
    for (int i = 0; i < 3; ++i) {
        const double a = Pi / 2 + rng.uniform(-0.9, 0.9);
        drawFrond(p, crown, a, palm.frondLength * 0.45, 0.5, QColor(120, 98, 52), rng);
    }
    for (int i = 0; i < 4; ++i) {
        const QPointF c = crown + QPointF(rng.uniform(-6, 6), rng.uniform(3, 9));
        QRadialGradient g(c - QPointF(2, 2), 6);
        g.setColorAt(0, QColor(150, 130, 60));
        g.setColorAt(1, QColor(60, 50, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, palm.baseWidth * 0.2, palm.baseWidth * 0.2);
    }
    for (double a : angles)
        if (std::sin(a) >= -0.2)
            drawFrond(p, crown, a,
                      palm.frondLength * rng.uniform(0.9, 1.1) * (std::sin(a) > 0.6 ? 0.7 : 1),
                      0.22 + 0.22 * std::abs(std::cos(a)), front, rng);
    p.restore();
}

QImage paintPalmBeach() {
    const int w = 640, h = 480;
    const double horizon = 238;
    QImage image = canvas(w, h);
    Rng rng(0x9a1b);

    // The shore line, sloping down towards the left.
    auto shoreY = [](double x) {
        return 352 - 0.06 * x + 7 * std::sin(x / 85.0) + 2.5 * std::sin(x / 23.0);
    };
    QPolygonF shore;
    for (int x = -12; x <= w + 12; x += 6)
        shore << QPointF(x, shoreY(x));

    // Sand first, over the whole lower part, so its texture can be worked in place; the sea is
    // laid over it down to the shore line.
    const QRect sandArea(0, 290, w, h - 290);
    {
        QPainter p(&image);
        QLinearGradient sandShade(0, 300, 0, h);
        sandShade.setColorAt(0, QColor(222, 200, 150));
        sandShade.setColorAt(0.3, QColor(238, 220, 172));
        sandShade.setColorAt(1, QColor(226, 196, 140));
        p.fillRect(sandArea, sandShade);
    }
    texture(image, sandArea, {{120, 0.05}, {30, 0.04}, {6, 0.03}}, 0.07, rng);

    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Wind ripples, specks and little shells.
    for (int i = 0; i < 30; ++i) {
        const double y = rng.uniform(375, h);
        const double x = rng.uniform(-40, w);
        const double len = rng.uniform(30, 90);
        QPainterPath r(QPointF(x, y));
        r.cubicTo(x + len * 0.3, y - 5, x + len * 0.7, y + 3, x + len, y - 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(160, 120, 70, 16), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(r);
        p.setPen(QPen(QColor(255, 250, 230, 26), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(r.translated(0, -2));
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 500; ++i) {
        const QPointF c(rng.uniform(0, w), rng.uniform(330, h));
        const bool darkSpeck = rng.below(3) != 0;
        p.setBrush(darkSpeck ? QColor(110, 80, 50, rng.below(90) + 40)
                             : QColor(255, 255, 245, rng.below(120) + 60));
        const double r = rng.uniform(0.4, 1.1);
        p.drawEllipse(c, r, r);
    }
    for (int i = 0; i < 14; ++i) {
        const QPointF c(rng.uniform(0, w), rng.uniform(385, h));
        p.setBrush(QColor(250, 236, 225));
        p.setPen(QPen(QColor(150, 120, 100, 150), 0.6));
        p.drawEllipse(c, rng.uniform(1.5, 3), rng.uniform(1, 2));
    }

    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(28, 98, 190));
    sky.setColorAt(0.45, QColor(70, 150, 220));
    sky.setColorAt(0.85, QColor(165, 210, 238));
    sky.setColorAt(1, QColor(212, 234, 244));
    p.fillRect(0, 0, w, int(horizon) + 1, sky);

    const QPointF sun(520, 70);
    puff(p, sun, 260, 220, QColor(255, 250, 220, 120), 0.15);
    puff(p, sun, 70, 70, QColor(255, 255, 240, 220), 0.3);
    puff(p, sun, 24, 24, QColor(255, 255, 250, 255), 0.8);

    drawWisp(p, QPointF(30, 40), 240, rng);
    drawWisp(p, QPointF(300, 24), 170, rng);
    drawCloud(p, QPointF(150, 150), 190, 70, rng);
    drawCloud(p, QPointF(380, 120), 120, 46, rng);
    drawCloud(p, QPointF(600, 190), 150, 48, rng);
    drawCloud(p, QPointF(300, 222), 260, 30, rng, 1.4);

    // A low island far out, blue with haze.
    QPainterPath island(QPointF(330, horizon + 0.5));
    island.cubicTo(350, horizon - 9, 375, horizon - 14, 395, horizon - 11);
    island.cubicTo(410, horizon - 9, 430, horizon - 5, 455, horizon + 0.5);
    island.closeSubpath();
    p.fillPath(island, QColor(84, 120, 130, 200));

    QPainterPath seaShape(QPointF(-12, horizon));
    seaShape.lineTo(w + 12, horizon);
    for (int i = shore.size() - 1; i >= 0; --i)
        seaShape.lineTo(shore[i]);
    seaShape.closeSubpath();
    QLinearGradient sea(0, horizon, 0, 350);
    sea.setColorAt(0, QColor(25, 85, 150));
    sea.setColorAt(0.35, QColor(20, 120, 170));
    sea.setColorAt(0.7, QColor(25, 170, 180));
    sea.setColorAt(1, QColor(110, 215, 200));
    p.fillPath(seaShape, sea);
    // Shallow water over sand: paler and greener close in.
    {
        QPainterPath shallow(QPointF(-12, shoreY(-12) - 30));
        for (const QPointF& pt : shore)
            shallow.lineTo(pt.x(), pt.y() - 30);
        for (int i = shore.size() - 1; i >= 0; --i)
            shallow.lineTo(shore[i]);
        shallow.closeSubpath();
        QLinearGradient g(0, 290, 0, 350);
        g.setColorAt(0, QColor(120, 220, 205, 0));
        g.setColorAt(1, QColor(160, 230, 205, 170));
        p.fillPath(shallow, g);
    }
    p.setPen(QPen(QColor(230, 245, 250, 120), 1));
    p.drawLine(QPointF(0, horizon), QPointF(w, horizon));
    p.save();
    p.setClipPath(seaShape);
    drawRipples(p, horizon, 345, w, 900, QColor(215, 245, 250, 150), QColor(10, 60, 110, 110), rng);
    // Glitter under the sun.
    for (int i = 0; i < 220; ++i) {
        const double s = std::pow(rng.uniform(0, 1), 1.3);
        const double y = horizon + 1 + s * 90;
        const double x = sun.x() + rng.bell() * (30 + 140 * s);
        p.setPen(QPen(QColor(255, 255, 240, rng.below(120) + 100), 0.8 + s));
        p.drawLine(QPointF(x, y), QPointF(x + 1 + s * 5 * rng.uniform(0.5, 1.5), y));
    }
    p.restore();

    // Wet sand just below the water's edge, then the wash and its foam.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 120, 80, 60), 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(shore.translated(0, 8));
    p.setPen(QPen(QColor(140, 110, 70, 70), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(shore.translated(0, 3.5));
    p.setPen(QPen(QColor(200, 240, 230, 110), 4));
    p.drawPolyline(shore.translated(0, -1));
    for (int i = 0; i + 1 < shore.size(); ++i) {
        const int alpha = 110 + int(110 * std::abs(std::sin(i * 0.37 + rng.uniform(0, 0.6))));
        p.setPen(
            QPen(QColor(255, 255, 255, alpha), rng.uniform(1.5, 2.6), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(shore[i] + QPointF(0, -2), shore[i + 1] + QPointF(0, -2));
    }
    for (int i = 0; i + 1 < shore.size(); ++i) {
        if (rng.below(4) == 0)
            continue;
        const double off = -14 + 3 * std::sin(i * 0.5);
        p.setPen(QPen(QColor(255, 255, 255, rng.below(80) + 60), rng.uniform(0.8, 1.6)));
        p.drawLine(shore[i] + QPointF(0, off), shore[i + 1] + QPointF(0, off));
    }

    const std::array<Palm, 3> palms = {{
        {{572, 372}, {560, 290}, {522, 212}, 14, 84, 11, 7},
        {{92, 478}, {110, 300}, {252, 148}, 30, 150, 13, 11},
        {{30, 486}, {40, 330}, {8, 196}, 26, 130, 12, 13},
    }};
    // Shadows fall towards the viewer and to the left, away from the sun.
    for (const Palm& palm : palms) {
        const double scale = palm.baseWidth / 30.0;
        const QPointF tip = palm.base + QPointF(-160, 50) * scale;
        for (int i = 0; i <= 12; ++i) {
            const QPointF c = palm.base + (tip - palm.base) * (i / 12.0) + QPointF(0, 2);
            puff(p, c, palm.baseWidth * 0.9, palm.baseWidth * 0.35, QColor(90, 60, 30, 26), 0.5);
        }
        puff(p, tip + QPointF(-30, 10) * scale, 90 * scale, 24 * scale, QColor(90, 60, 30, 70),
             0.4);
    }
    for (const Palm& palm : palms)
        drawPalm(p, palm);

    vignette(p, image.size(), 70);
    p.end();
    texture(image, image.rect(), {}, 0.025, rng);
    return image.convertToFormat(QImage::Format_RGB32); // opaque: quicker to stretch
}

// ---------------------------------------------------------------- rocky sea coast

QImage paintSeaCoast() {
    const int w = 640, h = 480;
    const double horizon = 196;
    QImage image = canvas(w, h);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    Rng rng(0xc0a57);

    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(52, 96, 160));
    sky.setColorAt(0.6, QColor(120, 165, 210));
    sky.setColorAt(1, QColor(205, 222, 232));
    p.fillRect(0, 0, w, int(horizon) + 1, sky);
    drawWisp(p, QPointF(330, 30), 260, rng);
    drawCloud(p, QPointF(470, 110), 210, 62, rng);
    drawCloud(p, QPointF(300, 170), 160, 40, rng);
    drawCloud(p, QPointF(600, 182), 120, 34, rng);

    // A far headland on the right, faded by haze.
    {
        QPainterPath land(QPointF(470, horizon + 1));
        land.cubicTo(500, horizon - 12, 540, horizon - 26, 580, horizon - 22);
        land.cubicTo(605, horizon - 20, 625, horizon - 16, w + 2, horizon - 17);
        land.lineTo(w + 2, horizon + 1);
        land.closeSubpath();
        p.fillPath(land, QColor(118, 140, 160));
        QLinearGradient haze(0, horizon - 26, 0, horizon);
        haze.setColorAt(0, QColor(200, 215, 225, 40));
        haze.setColorAt(1, QColor(200, 215, 225, 150));
        p.fillPath(land, haze);
    }

    QLinearGradient sea(0, horizon, 0, h);
    sea.setColorAt(0, QColor(40, 92, 140));
    sea.setColorAt(0.3, QColor(28, 80, 122));
    sea.setColorAt(0.7, QColor(26, 96, 112));
    sea.setColorAt(1, QColor(40, 120, 120));
    p.fillRect(QRectF(0, horizon, w, h - horizon), sea);
    p.end();
    texture(image, QRect(0, int(horizon) + 1, w, h - int(horizon) - 1), {{50, 0.06}, {12, 0.03}},
            0.0, rng);
    p.begin(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.setPen(QPen(QColor(220, 235, 240, 110), 1));
    p.drawLine(QPointF(0, horizon), QPointF(w, horizon));
    drawRipples(p, horizon, h, w, 1100, QColor(200, 225, 235, 120), QColor(8, 40, 60, 120), rng);

    // Long swells rolling in: soft darker bands.
    for (int i = 0; i < 7; ++i) {
        const double y = horizon + 30 + i * i * 4.5 + i * 8;
        QPainterPath swell(QPointF(-10, y));
        for (int x = 0; x <= w + 40; x += 40)
            swell.quadTo(QPointF(x - 20, y + rng.uniform(-3, 3)),
                         QPointF(x, y + rng.uniform(-2, 2)));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(10, 45, 65, 22), 4 + i * 1.5));
        p.drawPath(swell);
    }

    // A lone sea stack offshore, with surf at its foot.
    const QPolygonF stack = ragged(
        QPolygonF(
            {{430, 322}, {440, 292}, {455, 270}, {468, 266}, {482, 280}, {494, 300}, {506, 324}}),
        0.12, rng);
    drawRock(p, stack, {QColor(118, 108, 98), 10, 12, 3, 0.1, 4}, rng);
    drawFoam(p, QPolygonF({{424, 322}, {460, 326}, {510, 324}}), 5, rng);

    // The cliff on the left: a grassy top, then a stepped face falling to the sea. Its hidden
    // sides reach well past the picture's edges, so their raggedness never shows.
    const QPolygonF cliff = ragged(QPolygonF({{-40, 62},
                                              {40, 56},
                                              {90, 64},
                                              {140, 72},
                                              {178, 80},
                                              {196, 96},
                                              {204, 124},
                                              {222, 140},
                                              {232, 176},
                                              {252, 196},
                                              {262, 236},
                                              {286, 262},
                                              {298, 300},
                                              {326, 322},
                                              {338, 356},
                                              {356, 376},
                                              {340, 394},
                                              {250, 410},
                                              {-40, 418}}),
                                   0.09, rng, 4);
    drawRock(p, cliff, {QColor(156, 134, 110), 20, 30, 9, 0.12, 60}, rng);
    // Turf along the top edge: a dark mat, shrubs of small leaf clusters, then grass blades.
    QPolygonF rim;
    for (const QPointF& pt : cliff)
        if (pt.y() < 100 && pt.x() > -30 && pt.x() < 200)
            rim << pt;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(48, 72, 30), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(rim.translated(0, 2));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        const int at = rng.below(rim.size() - 1);
        const QPointF base = rim[at] + (rim[at + 1] - rim[at]) * rng.uniform(0, 1);
        const double size = rng.uniform(4, 10);
        for (int k = 0; k < 14; ++k) {
            const QPointF c = base + QPointF(rng.bell() * size, -std::abs(rng.bell()) * size);
            const double lit = (base.y() - c.y()) / size;
            p.setBrush(mix(QColor(40, 66, 28), QColor(110, 150, 62), lit + rng.uniform(-0.2, 0.3)));
            p.drawEllipse(c, rng.uniform(1.5, 3), rng.uniform(1.2, 2.5));
        }
    }
    for (int i = 0; i < 700; ++i) {
        const int at = rng.below(rim.size() - 1);
        const QPointF root =
            rim[at] + (rim[at + 1] - rim[at]) * rng.uniform(0, 1) + QPointF(0, rng.uniform(0, 4));
        const QPointF tip = root + QPointF(rng.uniform(-2.5, 2.5), -rng.uniform(2, 7));
        const int kind = rng.below(8);
        p.setPen(QPen(kind == 0  ? QColor(170, 165, 90)
                      : kind < 4 ? QColor(76, 112, 44)
                                 : QColor(104, 142, 58),
                      1.0));
        p.drawLine(root, tip);
    }
    drawFoam(p, QPolygonF({{240, 414}, {300, 404}, {338, 394}, {358, 380}}), 8, rng);

    // Foreground rocks, near and dark, with the sea breaking against them.
    const QPolygonF rightRock = ragged(QPolygonF({{430, h + 40},
                                                  {448, 420},
                                                  {480, 384},
                                                  {520, 352},
                                                  {556, 338},
                                                  {590, 330},
                                                  {624, 340},
                                                  {w + 40, 352},
                                                  {w + 40, h + 40}}),
                                       0.08, rng);
    const QPolygonF leftRock = ragged(QPolygonF({{-40, h + 40},
                                                 {-40, 432},
                                                 {40, 420},
                                                 {90, 426},
                                                 {140, 440},
                                                 {190, 438},
                                                 {230, 450},
                                                 {262, 468},
                                                 {272, h + 40}}),
                                      0.1, rng);
    const QPolygonF midRock = ragged(
        QPolygonF({{300, h + 30}, {312, 452}, {340, 440}, {372, 446}, {400, 466}, {404, h + 30}}),
        0.1, rng);
    // Breakers rolling into the cove, broken into stretches of foam; drawn before the near
    // rocks so these stand in the surf.
    for (const double y : {386.0, 408.0, 432.0, 458.0}) {
        double x = rng.uniform(230, 270);
        while (x < 480) {
            const double len = rng.uniform(30, 90);
            QPolygonF band;
            for (int k = 0; k <= 4; ++k)
                band << QPointF(x + len * k / 4, y + rng.uniform(-2, 2) + (x - 350) * 0.04);
            drawFoam(p, band, 4 + (y - 380) / 15, rng);
            x += len + rng.uniform(10, 40);
        }
    }
    drawFoam(p, QPolygonF({{420, 470}, {450, 452}}), 6, rng);
    drawRock(p, rightRock, {QColor(112, 100, 90), 18, 18, 4, -0.15, 8}, rng);
    drawRock(p, leftRock, {QColor(104, 94, 86), 16, 16, 2, 0.05, 6}, rng);
    drawRock(p, midRock, {QColor(96, 88, 82), 14, 14, 1, 0, 2}, rng);
    // A burst of spray where a swell hits the big rock.
    for (int i = 0; i < 40; ++i) {
        const QPointF c(450 + rng.bell() * 22, 400 + rng.bell() * 14 - std::abs(rng.bell()) * 34);
        const double r = rng.uniform(3, 10);
        puff(p, c, r, r * 0.8, QColor(255, 255, 255, rng.below(70) + 60), 0.4);
    }

    vignette(p, image.size(), 80);
    p.end();
    texture(image, image.rect(), {}, 0.025, rng);
    return image.convertToFormat(QImage::Format_RGB32); // opaque: quicker to stretch
}

// ---------------------------------------------------------------- seascape

QImage paintSeascape() {
    const int w = 640, h = 480;
    const double horizon = 228;
    QImage image = canvas(w, h);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    Rng rng(0x5ea5);

    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(36, 84, 158));
    sky.setColorAt(0.55, QColor(92, 148, 206));
    sky.setColorAt(1, QColor(214, 230, 238));
    p.fillRect(0, 0, w, int(horizon) + 1, sky);
    const QPointF sun(470, 86);
    puff(p, sun, 260, 220, QColor(255, 245, 215, 110), 0.1);
    puff(p, sun, 60, 60, QColor(255, 250, 230, 150), 0.25);
    puff(p, sun, 20, 20, QColor(255, 255, 250, 255), 0.8);
    drawWisp(p, QPointF(20, 30), 260, rng);
    drawWisp(p, QPointF(360, 20), 200, rng);
    drawCloud(p, QPointF(140, 170), 240, 84, rng);
    drawCloud(p, QPointF(560, 150), 170, 60, rng);
    drawCloud(p, QPointF(340, 210), 200, 36, rng, 1.3);

    // A distant island with a faint green.
    {
        QPainterPath island(QPointF(40, horizon + 1));
        island.cubicTo(70, horizon - 10, 100, horizon - 30, 135, horizon - 32);
        island.cubicTo(160, horizon - 33, 175, horizon - 20, 200, horizon - 18);
        island.cubicTo(225, horizon - 16, 245, horizon - 6, 270, horizon + 1);
        island.closeSubpath();
        QLinearGradient g(0, horizon - 33, 0, horizon);
        g.setColorAt(0, QColor(92, 118, 112));
        g.setColorAt(1, QColor(150, 172, 180));
        p.fillPath(island, g);
    }

    QLinearGradient sea(0, horizon, 0, h);
    sea.setColorAt(0, QColor(70, 118, 168));
    sea.setColorAt(0.2, QColor(34, 86, 146));
    sea.setColorAt(0.6, QColor(16, 58, 116));
    sea.setColorAt(1, QColor(8, 36, 84));
    p.fillRect(QRectF(0, horizon, w, h - horizon), sea);

    p.end();
    texture(image, QRect(0, int(horizon) + 1, w, h - int(horizon) - 1), {{80, 0.08}, {20, 0.05}},
            0.0, rng);
    p.begin(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.setPen(QPen(QColor(230, 240, 245, 140), 1));
    p.drawLine(QPointF(0, horizon), QPointF(w, horizon));

    // Rows of waves, larger and further apart towards the viewer: each a lit back that mirrors
    // the sky and a dark trough in front of it.
    const int rows = 64;
    p.setPen(Qt::NoPen);
    for (int r = 0; r < rows; ++r) {
        const double s = std::pow(double(r) / rows, 1.6);
        const double y0 = horizon + 2 + s * (h - horizon + 10);
        const double len = 12 + 120 * s;
        double x = -rng.uniform(0, len);
        while (x < w + 10) {
            const double l = len * rng.uniform(0.6, 1.4);
            const double amp = 0.5 + 8 * s * rng.uniform(0.6, 1.3);
            const double y = y0 + rng.uniform(-1, 1) * (0.5 + 6 * s);
            const double k = rng.uniform(0.35, 0.65);
            QPainterPath trough(QPointF(x, y));
            trough.quadTo(QPointF(x + l * k, y + amp * 1.6), QPointF(x + l, y));
            trough.quadTo(QPointF(x + l * k, y + amp * 0.3), QPointF(x, y));
            p.setBrush(QColor(4, 24, 60, int(70 + 90 * s)));
            p.drawPath(trough);
            QPainterPath back(QPointF(x, y));
            back.quadTo(QPointF(x + l * k, y - amp * 1.4), QPointF(x + l, y));
            back.quadTo(QPointF(x + l * k, y - amp * 0.1), QPointF(x, y));
            p.setBrush(QColor(150, 195, 230, int(40 + 110 * s)));
            p.drawPath(back);
            if (s > 0.15 && rng.below(10) == 0) {
                // A whitecap: the crest breaking into a thin band of foam.
                QPainterPath cap(QPointF(x + l * 0.2, y - amp * 0.5));
                cap.quadTo(QPointF(x + l * k, y - amp * 1.5), QPointF(x + l * 0.8, y - amp * 0.5));
                cap.quadTo(QPointF(x + l * k, y - amp * 0.7), QPointF(x + l * 0.2, y - amp * 0.5));
                p.setBrush(QColor(245, 250, 255, 200));
                p.drawPath(cap);
            }
            x += l * rng.uniform(0.5, 1.2);
        }
    }

    // The sun's path on the water.
    for (int i = 0; i < 420; ++i) {
        const double s = std::pow(rng.uniform(0, 1), 1.5);
        const double y = horizon + 2 + s * (h - horizon);
        const double x = sun.x() + rng.bell() * (20 + 130 * s);
        const double len = 1.5 + s * 10 * rng.uniform(0.4, 1.4);
        p.setPen(QPen(QColor(255, 250, 225, rng.below(130) + 110), 0.7 + 1.6 * s, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(QPointF(x - len / 2, y), QPointF(x + len / 2, y));
    }

    // A sailboat far out.
    {
        const QPointF at(392, horizon + 4);
        QPainterPath hull(at + QPointF(-11, -3));
        hull.lineTo(at + QPointF(11, -3));
        hull.lineTo(at + QPointF(8, 1));
        hull.lineTo(at + QPointF(-8, 1));
        hull.closeSubpath();
        p.fillPath(hull, QColor(60, 50, 45));
        QPainterPath main(at + QPointF(-1, -4));
        main.lineTo(at + QPointF(-1, -30));
        main.quadTo(at + QPointF(6, -16), at + QPointF(10, -4));
        main.closeSubpath();
        QPainterPath jib(at + QPointF(-2, -4));
        jib.lineTo(at + QPointF(-2, -27));
        jib.lineTo(at + QPointF(-12, -4));
        jib.closeSubpath();
        p.fillPath(main, QColor(250, 250, 245));
        p.fillPath(jib, QColor(225, 228, 230));
        p.setPen(QPen(QColor(60, 50, 45), 0.8));
        p.drawLine(at + QPointF(-1.5, -3), at + QPointF(-1.5, -32));
        p.setPen(QPen(QColor(255, 255, 255, 110), 1.2));
        p.drawLine(at + QPointF(-12, 2), at + QPointF(12, 2));
    }

    vignette(p, image.size(), 70);
    p.end();
    texture(image, image.rect(), {}, 0.025, rng);
    return image.convertToFormat(QImage::Format_RGB32); // opaque: quicker to stretch
}

// ---------------------------------------------------------------- cream texture

// Linen-like paper: threads across and down plus soft blotches, all of which wrap round at the
// edges, so the tile repeats without a seam.
QImage paintCream() {
    const int size = 160;
    Rng rng(0xc4ea);
    const int cells = 8;
    std::array<std::array<double, cells>, cells> blot{};
    for (auto& row : blot)
        for (double& v : row)
            v = rng.uniform(-1, 1);
    auto smoothLine = [&](int passes) {
        std::vector<double> line(size);
        for (double& v : line)
            v = rng.uniform(-1, 1);
        for (int k = 0; k < passes; ++k) {
            std::vector<double> next(size);
            for (int i = 0; i < size; ++i)
                next[i] = (line[(i + size - 1) % size] + 2 * line[i] + line[(i + 1) % size]) / 4;
            line = next;
        }
        return line;
    };
    const std::vector<double> rowsFine = smoothLine(0);
    const std::vector<double> colsFine = smoothLine(0);
    const std::vector<double> rowsSlub = smoothLine(3);
    const std::vector<double> colsSlub = smoothLine(3);

    QImage image(size, size, QImage::Format_RGB32);
    const double cell = double(size) / cells;
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double fy = y / cell;
        const int y0 = int(fy) % cells, y1 = (y0 + 1) % cells;
        const double ty = fy - std::floor(fy);
        const double sy = ty * ty * (3 - 2 * ty);
        for (int x = 0; x < size; ++x) {
            const double fx = x / cell;
            const int x0 = int(fx) % cells, x1 = (x0 + 1) % cells;
            const double tx = fx - std::floor(fx);
            const double sx = tx * tx * (3 - 2 * tx);
            const double top = blot[y0][x0] + (blot[y0][x1] - blot[y0][x0]) * sx;
            const double bottom = blot[y1][x0] + (blot[y1][x1] - blot[y1][x0]) * sx;
            const double soft = top + (bottom - top) * sy;
            // The weave: alternate threads lie over and under, a one-pixel checker.
            const double weave = ((x + y) & 1) ? 0.6 : -0.6;
            const double v = soft * 5 + (rowsFine[y] + colsFine[x]) * 2.2 +
                             (rowsSlub[y] + colsSlub[x]) * 3 + weave + rng.uniform(-2.5, 2.5);
            const int r = std::clamp(int(243 + v), 0, 255);
            const int g = std::clamp(int(231 + v * 1.05), 0, 255);
            const int b = std::clamp(int(200 + v * 1.2), 0, 255);
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}

// ---------------------------------------------------------------- slot symbols

// Symbols are drawn on a 32 x 32 grid with one-pixel outlines on half-pixel lines, so they stay
// crisp at their own size.
QImage symbolCanvas() {
    return canvas(32, 32);
}

QRadialGradient ball(const QPointF& centre, double radius, const QColor& shine, const QColor& body,
                     const QColor& edge) {
    QRadialGradient g(centre, radius, centre - QPointF(radius * 0.35, radius * 0.4));
    g.setColorAt(0, shine);
    g.setColorAt(0.55, body);
    g.setColorAt(1, edge);
    return g;
}

QImage paintCherry() {
    QImage image = symbolCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath stalks;
    stalks.moveTo(20.5, 4.5);
    stalks.quadTo(12, 8, 9.5, 18);
    stalks.moveTo(20.5, 4.5);
    stalks.quadTo(24, 12, 22.5, 19);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 60, 10), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stalks);
    p.setPen(QPen(QColor(80, 170, 40), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stalks);

    QPainterPath leaf(QPointF(20.5, 4.5));
    leaf.cubicTo(23, 0.5, 28.5, 0.5, 31, 4.5);
    leaf.cubicTo(27.5, 8.5, 23, 8, 20.5, 4.5);
    QLinearGradient leafShade(22, 1, 28, 8);
    leafShade.setColorAt(0, QColor(120, 210, 60));
    leafShade.setColorAt(1, QColor(30, 120, 20));
    p.setBrush(leafShade);
    p.setPen(QPen(QColor(20, 60, 10), 1));
    p.drawPath(leaf);
    p.setPen(QPen(QColor(20, 80, 10), 0.8));
    p.drawLine(QPointF(21.5, 4.5), QPointF(29, 4.3));

    const std::array<QPointF, 2> centres = {QPointF(22.5, 24.5), QPointF(9.5, 23.5)};
    for (const QPointF& c : centres) {
        p.setBrush(ball(c, 7, QColor(255, 120, 110), QColor(215, 10, 10), QColor(120, 0, 0)));
        p.setPen(QPen(QColor(70, 0, 0), 1));
        p.drawEllipse(c, 6.5, 6.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawEllipse(c + QPointF(-2.5, -2.5), 1.6, 1.2);
    }
    return image;
}

QImage paintFace() {
    QImage image = symbolCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(16, 16);
    p.setBrush(ball(c, 15, QColor(255, 250, 150), QColor(255, 215, 0), QColor(220, 140, 0)));
    p.setPen(QPen(QColor(90, 55, 0), 1.2));
    p.drawEllipse(c, 14.4, 14.4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(11.5, 12), 1.7, 2.7);
    p.drawEllipse(QPointF(20.5, 12), 1.7, 2.7);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(11, 11), 0.6, 0.8);
    p.drawEllipse(QPointF(20, 11), 0.6, 0.8);
    QPainterPath smile(QPointF(8.5, 18));
    smile.quadTo(16, 27, 23.5, 18);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smile);
    return image;
}

QImage paintStar() {
    QImage image = symbolCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(16, 16.8);
    std::array<QPointF, 10> tips;
    for (int i = 0; i < 10; ++i) {
        const double a = (-90 + 36 * i) * Pi / 180;
        const double r = i % 2 ? 6.3 : 15.2;
        tips[i] = c + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    QPolygonF outline;
    for (const QPointF& t : tips)
        outline << t;
    // A solid ground under the facets, so no light leaks through where they meet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 20));
    p.drawPolygon(outline);
    // Each arm has a lit and a shaded half, which gives the bevel.
    const QPointF lightDir(-0.6, -0.8);
    for (int i = 0; i < 10; ++i) {
        const QPointF a = tips[i], b = tips[(i + 1) % 10];
        const QPointF mid = (a + b) / 2 - c;
        const double facing =
            (mid.x() * lightDir.x() + mid.y() * lightDir.y()) / std::hypot(mid.x(), mid.y());
        const QColor colour = mix(QColor(160, 0, 0), QColor(255, 90, 70), (facing + 1) / 2);
        const QPointF tri[3] = {c, a, b};
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(tri, 3);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 0, 0), 1.1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(outline);
    return image;
}

QImage paintAnt() {
    QImage image = symbolCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(5, 35, 38), leg(10, 50, 54);
    const QColor shine(90, 200, 195), body(0, 118, 118), edge(0, 62, 66);

    QPainterPath legs;
    legs.moveTo(13, 17);
    legs.lineTo(9.5, 21.5);
    legs.lineTo(6, 28.5);
    legs.moveTo(15, 17.5);
    legs.lineTo(15.5, 22.5);
    legs.lineTo(13.5, 29.5);
    legs.moveTo(17, 17);
    legs.lineTo(21.5, 21.5);
    legs.lineTo(25.5, 28.5);
    // Antennae, elbowed.
    legs.moveTo(6.5, 9);
    legs.lineTo(4.5, 4.5);
    legs.lineTo(1.5, 3);
    legs.moveTo(8.5, 8.5);
    legs.lineTo(10, 3.5);
    legs.lineTo(13.5, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(leg, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(legs);

    struct Part {
        QPointF centre;
        double rx, ry;
    };
    const std::array<Part, 4> parts = {{
        {{25, 15.5}, 6.3, 5.3},   // abdomen
        {{19.6, 16.3}, 1.8, 1.6}, // waist
        {{14.5, 15.3}, 4.2, 2.8}, // thorax
        {{7, 12.5}, 4.2, 3.7},    // head
    }};
    for (const Part& part : parts) {
        p.setBrush(ball(part.centre, std::max(part.rx, part.ry) * 1.1, shine, body, edge));
        p.setPen(QPen(outline, 1));
        p.drawEllipse(part.centre, part.rx, part.ry);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(5.2, 12), 1.1, 1.1);
    p.setPen(QPen(outline, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.3, 14.5), QPointF(1.8, 16));
    return image;
}

QImage paintChick() {
    QImage image = symbolCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(110, 70, 0);
    const QColor orange(255, 140, 0), orangeEdge(140, 60, 0);

    QPainterPath feet;
    feet.moveTo(15, 26);
    feet.lineTo(15, 30);
    feet.moveTo(12.5, 30.5);
    feet.lineTo(17.5, 30.5);
    feet.moveTo(21, 26);
    feet.lineTo(21, 30);
    feet.moveTo(18.5, 30.5);
    feet.lineTo(23.5, 30.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(orangeEdge, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(feet);
    p.setPen(QPen(orange, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(feet);

    // Tail tip, body, head.
    QPainterPath tail(QPointF(26, 15));
    tail.lineTo(30.5, 12.5);
    tail.lineTo(28.5, 19);
    tail.closeSubpath();
    p.setBrush(QColor(255, 205, 0));
    p.setPen(QPen(outline, 1));
    p.drawPath(tail);
    p.setBrush(ball(QPointF(18, 19.5), 11, QColor(255, 250, 170), QColor(255, 215, 0),
                    QColor(225, 160, 0)));
    p.drawEllipse(QPointF(18.5, 19.5), 10, 7.8);
    p.setBrush(
        ball(QPointF(12, 11), 8, QColor(255, 252, 180), QColor(255, 220, 0), QColor(230, 165, 0)));
    p.drawEllipse(QPointF(12, 11), 6.8, 6.5);

    QPainterPath wing(QPointF(16.5, 18));
    wing.cubicTo(19, 15.5, 24, 16, 25, 19);
    wing.cubicTo(23, 23.5, 18, 23.5, 16.5, 18);
    p.setBrush(QColor(245, 185, 0));
    p.setPen(QPen(outline, 0.9));
    p.drawPath(wing);

    QPainterPath tuft(QPointF(11, 5));
    tuft.quadTo(10, 1.5, 12.5, 1.5);
    tuft.moveTo(12.5, 4.8);
    tuft.quadTo(14, 2, 16, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tuft);

    QPainterPath beak(QPointF(5.8, 10));
    beak.lineTo(1, 12.5);
    beak.lineTo(5.8, 14);
    beak.closeSubpath();
    p.setBrush(orange);
    p.setPen(QPen(orangeEdge, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(beak);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(10, 9.5), 1.5, 1.7);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(9.5, 9), 0.55, 0.55);
    p.setBrush(QColor(255, 120, 60, 110));
    p.drawEllipse(QPointF(12.5, 13.5), 1.6, 1.0);
    return image;
}

QImage paintDollar() {
    QImage image = symbolCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath s(QPointF(22.5, 10));
    s.cubicTo(21, 7.4, 18.6, 6.6, 16, 6.6);
    s.cubicTo(12, 6.6, 9.6, 8.6, 9.6, 11.3);
    s.cubicTo(9.6, 14.6, 13, 15.1, 16, 16);
    s.cubicTo(19.6, 17, 22.4, 18, 22.4, 21);
    s.cubicTo(22.4, 24, 19.6, 25.4, 16, 25.4);
    s.cubicTo(13, 25.4, 10.5, 24.4, 9.3, 22);
    QPainterPathStroker stroker;
    stroker.setWidth(4.6);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath bar;
    bar.addRect(QRectF(14.5, 2.5, 3, 27));
    const QPainterPath sign = stroker.createStroke(s).united(bar).simplified();
    QLinearGradient shade(8, 3, 24, 29);
    shade.setColorAt(0, QColor(110, 170, 255));
    shade.setColorAt(0.5, QColor(20, 80, 225));
    shade.setColorAt(1, QColor(0, 35, 150));
    p.setBrush(shade);
    p.setPen(QPen(QColor(0, 15, 70), 1.1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.drawPath(sign);
    return image;
}

struct Painting {
    const char* name;
    QImage (*paint)();
};

constexpr Painting Paintings[] = {
    {"palmbeach", &paintPalmBeach}, {"seacoast", &paintSeaCoast}, {"seascape", &paintSeascape},
    {"cream", &paintCream},         {"cherry", &paintCherry},     {"face", &paintFace},
    {"star", &paintStar},           {"ant", &paintAnt},           {"chick", &paintChick},
    {"dollar", &paintDollar},
};

} // namespace

QImage paintPicture(const QString& name) {
    const QString key = name.toLower();
    for (const Painting& painting : Paintings)
        if (key == QLatin1String(painting.name))
            return painting.paint();
    return QImage();
}

QStringList pictureNames() {
    QStringList names;
    for (const Painting& painting : Paintings)
        names << QString::fromLatin1(painting.name);
    return names;
}

} // namespace velmora
