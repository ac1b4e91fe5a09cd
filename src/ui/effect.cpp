#include "ui/effect.h"

#include "ui/control.h"
#include "ui/propertypath.h"

#include <QtMath>

#include <utility>
#include <vector>

namespace ui {

using namespace Qt::Literals::StringLiterals;

Effect::Effect(Control* parent) : QObject(parent) {
    // The parent saw only a QObject being added: tell it now that an effect arrived.
    if (parent)
        parent->effectsChanged();
}

Control* Effect::control() const {
    return qobject_cast<Control*>(parent());
}

void Effect::setEnabled(bool on) {
    if (on == m_enabled)
        return;
    m_enabled = on;
    changed();
}

void Effect::changed() {
    ++m_version;
    if (Control* c = control())
        c->effectsChanged();
}

bool Effect::floatProperty(const QString&, double&) const {
    return false;
}

bool Effect::setFloatProperty(const QString&, double) {
    return false;
}

// Pixelate ------------------------------------------------------------------------------------------

void PixelateEffect::setBlockCount(double count) {
    if (count == m_blockCount)
        return;
    m_blockCount = count;
    changed();
}

bool PixelateEffect::floatProperty(const QString& path, double& value) const {
    if (!pathIs(path, "BlockCount"_L1))
        return false;
    value = m_blockCount;
    return true;
}

bool PixelateEffect::setFloatProperty(const QString& path, double value) {
    if (!pathIs(path, "BlockCount"_L1))
        return false;
    setBlockCount(value);
    return true;
}

namespace {

// Averages one block of premultiplied pixels and writes the average back over it.
void flattenBlock(QImage& image, int x0, int y0, int x1, int y1) {
    quint64 a = 0, r = 0, g = 0, b = 0;
    for (int y = y0; y < y1; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = x0; x < x1; ++x) {
            a += qAlpha(line[x]);
            r += qRed(line[x]);
            g += qGreen(line[x]);
            b += qBlue(line[x]);
        }
    }
    const quint64 n = quint64(x1 - x0) * quint64(y1 - y0);
    const QRgb avg = qRgba(int(r / n), int(g / n), int(b / n), int(a / n));
    for (int y = y0; y < y1; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + x0, line + x1, avg);
    }
}

} // namespace

void PixelateEffect::apply(QImage& image, const EffectContext& context) const {
    const double across = context.controlWidth > 0 ? context.controlWidth : image.width();
    const double block = m_blockCount > 0 ? across / m_blockCount : across;
    if (block <= 1.0 || image.isNull())
        return;
    for (double fy = 0; fy < image.height(); fy += block) {
        const int y0 = int(fy), y1 = std::min(image.height(), int(fy + block));
        for (double fx = 0; fx < image.width(); fx += block) {
            const int x0 = int(fx), x1 = std::min(image.width(), int(fx + block));
            if (x1 > x0 && y1 > y0)
                flattenBlock(image, x0, y0, x1, y1);
        }
    }
}

// Fill colour, monochrome ------------------------------------------------------------------------------

void FillRGBEffect::setColor(const QColor& color) {
    m_color = color;
    changed();
}

bool FillRGBEffect::colorProperty(const QString& path, QColor& value) const {
    if (!pathIs(path, "Color"_L1))
        return false;
    value = m_color;
    return true;
}

bool FillRGBEffect::setColorProperty(const QString& path, const QColor& value) {
    if (!pathIs(path, "Color"_L1))
        return false;
    setColor(value);
    return true;
}

void FillRGBEffect::apply(QImage& image, const EffectContext&) const {
    const int cr = m_color.red(), cg = m_color.green(), cb = m_color.blue();
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(line[x]);
            line[x] = qRgba(cr * a / 255, cg * a / 255, cb * a / 255, a);
        }
    }
}

namespace {

// Every pixel of a premultiplied picture made the grey that `grey` gives for its lightness.
template <class Grey> void greyEach(QImage& image, Grey grey) {
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // Premultiplied channels stay premultiplied under a weighted sum.
            const int g = grey((qRed(p) * 11 + qGreen(p) * 16 + qBlue(p) * 5) / 32, qAlpha(p));
            line[x] = qRgba(g, g, g, qAlpha(p));
        }
    }
}

// The greys a switched-off picture spans, from its darkest to its lightest pixel.
constexpr int kGreyOutDark = 40;
constexpr int kGreyOutLight = 220;

} // namespace

void MonochromeEffect::apply(QImage& image, const EffectContext&) const {
    greyEach(image, [](int lightness, int) { return lightness; });
}

void GreyOutEffect::apply(QImage& image, const EffectContext&) const {
    // Premultiplied: the grey's own floor scales with the alpha as the lightness already does.
    greyEach(image, [](int lightness, int alpha) {
        return (kGreyOutDark * alpha + (kGreyOutLight - kGreyOutDark) * lightness) / 255;
    });
}

// Ripple ---------------------------------------------------------------------------------------------

void RippleEffect::setFrequency(double frequency) {
    m_frequency = frequency;
    changed();
}

void RippleEffect::setAmplitude(double amplitude) {
    m_amplitude = amplitude;
    changed();
}

void RippleEffect::setPhase(double phase) {
    m_phase = phase;
    changed();
}

void RippleEffect::setCenter(const QPointF& center) {
    m_center = center;
    changed();
}

bool RippleEffect::floatProperty(const QString& path, double& value) const {
    if (pathIs(path, "Frequency"_L1))
        value = m_frequency;
    else if (pathIs(path, "Amplitude"_L1))
        value = m_amplitude;
    else if (pathIs(path, "Phase"_L1))
        value = m_phase;
    else
        return false;
    return true;
}

bool RippleEffect::setFloatProperty(const QString& path, double value) {
    if (pathIs(path, "Frequency"_L1))
        setFrequency(value);
    else if (pathIs(path, "Amplitude"_L1))
        setAmplitude(value);
    else if (pathIs(path, "Phase"_L1))
        setPhase(value);
    else
        return false;
    return true;
}

namespace {

constexpr double kRingsPerPixel = 4.0;

} // namespace

void RippleEffect::prepareMap(int w, int h) const {
    // Where each pixel lies relative to the centre depends on the size only: worked out once.
    if (m_map.size == QSize(w, h) && m_map.center == m_center && !m_map.pixels.empty())
        return;
    m_map.size = QSize(w, h);
    m_map.center = m_center;
    m_map.pixels.assign(std::size_t(w) * std::size_t(h), Geometry{});
    const double cx = m_center.x() * w, cy = m_center.y() * h;
    double rings = 0;
    Geometry* g = m_map.pixels.data();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x, ++g) {
            const double dx = x - cx, dy = y - cy;
            const double dist = std::sqrt(dx * dx + dy * dy);
            g->rings = float(dist * kRingsPerPixel);
            if (dist > 0.0) {
                g->ux = float(dx / dist);
                g->uy = float(dy / dist);
            }
            rings = std::max(rings, dist * kRingsPerPixel);
        }
    }
    // One more ring past the farthest pixel: a push is read between the rings either side.
    m_map.shifts.resize(std::size_t(rings) + 2);
    m_map.lights.resize(std::size_t(rings) + 2);
}

void RippleEffect::prepareWaves(int w, int h) const {
    // Waves fade out away from the centre: the picture is pushed along the radius and lit by the slope.
    const double span = std::max(w, h);
    const double push = m_amplitude * 0.1 * span;
    for (std::size_t ring = 0; ring < m_map.shifts.size(); ++ring) {
        const double d = double(ring) / kRingsPerPixel / span;
        const double wave = m_frequency * d + m_phase;
        const double falloff = std::max(0.0, 1.0 - d) * std::max(0.0, 1.0 - d);
        m_map.shifts[ring] = float(push * std::sin(wave) * falloff);
        m_map.lights[ring] = std::int32_t(std::lround(256.0 * (0.9 + 0.1 * std::cos(wave) * falloff)));
    }
}

void RippleEffect::apply(QImage& image, const EffectContext&) const {
    if (m_amplitude == 0.0 || image.isNull())
        return;
    // Written into a new picture: copying the source first, or detaching a shared one, costs a full pass.
    const QImage source = std::move(image);
    const int w = source.width(), h = source.height();
    QImage result(w, h, source.format());
    prepareMap(w, h);
    prepareWaves(w, h);
    const auto* from = reinterpret_cast<const QRgb*>(source.constBits());
    const qsizetype stride = source.bytesPerLine() / qsizetype(sizeof(QRgb));
    const Geometry* g = m_map.pixels.data();
    const float* shifts = m_map.shifts.data();
    const std::int32_t* lights = m_map.lights.data();
    for (int y = 0; y < h; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < w; ++x, ++g) {
            const auto ring = std::size_t(g->rings);
            const float between = g->rings - float(ring);
            const float shift = shifts[ring] + (shifts[ring + 1] - shifts[ring]) * between;
            const int sx = std::clamp(int(float(x) + g->ux * shift), 0, w - 1);
            const int sy = std::clamp(int(float(y) + g->uy * shift), 0, h - 1);
            const QRgb p = from[sy * stride + sx];
            if (p == 0) {
                out[x] = 0; // clear stays clear, whatever the light
                continue;
            }
            // The light is at most 256 (full): red and blue in one multiply, green in another, alpha kept.
            const quint32 light = quint32(lights[between < 0.5f ? ring : ring + 1]);
            out[x] = (p & 0xff000000u) | ((((p & 0xff00ffu) * light) >> 8) & 0xff00ffu) |
                     ((((p & 0xff00u) * light) >> 8) & 0xff00u);
        }
    }
    image = std::move(result);
}

} // namespace ui
