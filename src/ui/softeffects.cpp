/*
 * Implements three effects on a shared SoftEffect that holds softness, colour and opacity; each
 * setter clamps where needed and calls changed(). Each apply() blurs the picture's alpha with
 * radius() and composites a tinted layer using premultiplied arithmetic. The glow lays a halo
 * under the picture. The inner glow blends colour into pixels near transparent ones. The shadow
 * lays the blurred alpha, shifted by distance and direction, under the picture.
 */
#include "ui/blur.h"
#include "ui/effect.h"
#include "ui/propertypath.h"

#include <QtMath>

#include <array>

// The glows and the shadow: effects built on a blurred copy of the picture's alpha.

namespace ui {

using namespace Qt::Literals::StringLiterals;

namespace {

int amplified(int alpha) {
    // Doubles a blurred alpha, capped at 255: 100 gives 200 and 200 gives 255, so a half-covered
    // edge already glows fully.
    return std::min(255, alpha * 2);
}

// out = top over bottom, both premultiplied.
QRgb over(QRgb top, QRgb bottom) {
    // The bottom shows through by what the top leaves uncovered: top alpha 255 hides it, top alpha
    // 0 leaves it unchanged.
    const int k = 255 - qAlpha(top);
    return qRgba(qRed(top) + qRed(bottom) * k / 255, qGreen(top) + qGreen(bottom) * k / 255,
                 qBlue(top) + qBlue(bottom) * k / 255, qAlpha(top) + qAlpha(bottom) * k / 255);
}

QRgb tinted(const QColor& color, int alpha) {
    // Premultiplies the colour: pure red at alpha 128 gives (128, 0, 0, 128).
    return qRgba(color.red() * alpha / 255, color.green() * alpha / 255, color.blue() * alpha / 255, alpha);
}

// The tinted colour for each blurred value 0..255, worked out once per picture instead of per pixel.
template <typename Alpha> std::array<QRgb, 256> tints(const QColor& color, Alpha alpha) {
    std::array<QRgb, 256> table{};
    for (int v = 0; v < 256; ++v)
        table[std::size_t(v)] = tinted(color, alpha(v));
    return table;
}

} // namespace

void SoftEffect::setSoftness(double softness) {
    m_softness = std::max(0.0, softness);
    changed();
}

void SoftEffect::setColor(const QColor& color) {
    m_color = color;
    changed();
}

void SoftEffect::setOpacity(double opacity) {
    m_opacity = std::clamp(opacity, 0.0, 1.0);
    changed();
}

int SoftEffect::radius() const {
    // Softness 0.3 gives 0.3 × 8 + 0.5 = 2.9, so radius 2; softness 0 still gives 1.
    return std::max(1, int(m_softness * 8.0 + 0.5));
}

bool SoftEffect::floatProperty(const QString& path, double& value) const {
    if (pathIs(path, "Softness"_L1))
        value = m_softness;
    else if (pathIs(path, "Opacity"_L1))
        value = m_opacity;
    else
        return false;
    return true;
}

bool SoftEffect::setFloatProperty(const QString& path, double value) {
    if (pathIs(path, "Softness"_L1))
        setSoftness(value);
    else if (pathIs(path, "Opacity"_L1))
        setOpacity(value);
    else
        return false;
    return true;
}

bool SoftEffect::colorProperty(const QString& path, QColor& value) const {
    // All three names reach the same colour.
    if (!pathIs(path, "Color"_L1) && !pathIs(path, "GlowColor"_L1) && !pathIs(path, "ShadowColor"_L1))
        return false;
    value = m_color;
    return true;
}

bool SoftEffect::setColorProperty(const QString& path, const QColor& value) {
    if (!pathIs(path, "Color"_L1) && !pathIs(path, "GlowColor"_L1) && !pathIs(path, "ShadowColor"_L1))
        return false;
    setColor(value);
    return true;
}

void GlowEffect::apply(QImage& image, const EffectContext&) const {
    const int w = image.width(), h = image.height();
    std::vector<std::uint8_t> halo = alphaOf(image);
    blurAlpha(halo, w, h, radius());
    // The picture is laid over the halo, so the glow shows only where the picture is not fully
    // opaque.
    const auto tint = tints(color(), [this](int v) { return int(amplified(v) * opacity()); });
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = over(line[x], tint[halo[std::size_t(y) * w + x]]);
    }
}

void InnerGlowEffect::apply(QImage& image, const EffectContext&) const {
    const int w = image.width(), h = image.height();
    std::vector<std::uint8_t> outside = alphaOf(image);
    // Blurring the inverted alpha spreads the outside inward. Pixels near a transparent edge get
    // high values, and those deep inside get about zero.
    for (auto& a : outside)
        a = std::uint8_t(255 - a);
    blurAlpha(outside, w, h, radius());
    const int cr = color().red(), cg = color().green(), cb = color().blue();
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            if (a == 0)
                continue;
            const int g = int(amplified(outside[std::size_t(y) * w + x]) * opacity());
            const int k = 255 - g;
            // The glow colour is scaled by the pixel's alpha before weighting, so the pixel stays
            // premultiplied with alpha a unchanged; g 0 leaves it as it was.
            line[x] = qRgba((qRed(p) * k + cr * a / 255 * g) / 255, (qGreen(p) * k + cg * a / 255 * g) / 255,
                            (qBlue(p) * k + cb * a / 255 * g) / 255, a);
        }
    }
}

ShadowEffect::ShadowEffect(Control* parent) : SoftEffect(parent) {
    setColor(Qt::black);
    setOpacity(0.6);
    // Softness 0.3 gives a blur radius of 2.
    setSoftness(0.3);
}

void ShadowEffect::setDistance(double pixels) {
    m_distance = pixels;
    changed();
}

void ShadowEffect::setDirection(double degrees) {
    m_direction = degrees;
    changed();
}

int ShadowEffect::margin() const {
    // Distance 5 and radius 2 give 5 + 4 = 9.
    return int(std::ceil(std::abs(m_distance))) + radius() * 2;
}

bool ShadowEffect::floatProperty(const QString& path, double& value) const {
    if (pathIs(path, "Distance"_L1))
        value = m_distance;
    else if (pathIs(path, "Direction"_L1))
        value = m_direction;
    else
        return SoftEffect::floatProperty(path, value);
    return true;
}

bool ShadowEffect::setFloatProperty(const QString& path, double value) {
    if (pathIs(path, "Distance"_L1))
        setDistance(value);
    else if (pathIs(path, "Direction"_L1))
        setDirection(value);
    else
        return SoftEffect::setFloatProperty(path, value);
    return true;
}

void ShadowEffect::apply(QImage& image, const EffectContext&) const {
    const int w = image.width(), h = image.height();
    std::vector<std::uint8_t> shade = alphaOf(image);
    blurAlpha(shade, w, h, radius());
    const double angle = qDegreesToRadians(m_direction);
    // Direction 90 with distance 5 gives dx 0 and dy 5: the shadow falls 5 rows lower, as y grows
    // downwards.
    const int dx = int(std::round(std::cos(angle) * m_distance));
    const int dy = int(std::round(std::sin(angle) * m_distance));
    // Unlike the glows, the shade is not amplified, only scaled by opacity.
    const auto tint = tints(color(), [this](int v) { return int(v * opacity()); });
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int sy = y - dy;
        if (sy < 0 || sy >= h)
            continue;
        // Pixel (x, y) takes the shade of (x − dx, y − dy); the column range keeps x − dx within
        // 0..w−1.
        for (int x = std::max(0, dx); x < std::min(w, w + dx); ++x) {
            const QRgb under = tint[shade[std::size_t(sy) * w + (x - dx)]];
            // A clear shadow or an opaque pixel leaves the pixel as it is.
            if (under != 0 && qAlpha(line[x]) != 255)
                line[x] = over(line[x], under);
        }
    }
}

} // namespace ui
