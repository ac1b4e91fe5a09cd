#pragma once

#include "ui/propertytarget.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QSize>

#include <cstdint>
#include <vector>

namespace ui {

class Control;

// What an effect knows of the picture it works on.
struct EffectContext {
    // Width, in the picture's pixels, of the control itself (its children may widen the picture).
    double controlWidth = 0.0;
};

// A bitmap effect: a child object of a control that, while enabled, changes how the control and its
// children look. Effects of one control apply in child order. Enabled when made, as in the layouts the
// game was designed with. Float paths common to all: "Opacity" where an effect has one.
class Effect : public QObject, public PropertyTarget {
    Q_OBJECT
public:
    explicit Effect(Control* parent = nullptr);
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    Control* control() const;

    // Extra pixels the effect draws around the picture (glows, shadows).
    virtual int margin() const { return 0; }
    // Works in place on a premultiplied ARGB picture that already has margin() pixels of room around it.
    virtual void apply(QImage& image, const EffectContext& context) const = 0;
    // Changes whenever a setting changes: lets the control reuse its last result.
    quint64 version() const { return m_version; }

    bool floatProperty(const QString& path, double& value) const override;
    bool setFloatProperty(const QString& path, double value) override;

protected:
    void changed();

private:
    quint64 m_version = 0;
    bool m_enabled = true;
};

// Splits the picture into BlockCount square blocks across the control's width, each of one colour.
class PixelateEffect : public Effect {
    Q_OBJECT
public:
    explicit PixelateEffect(Control* parent = nullptr) : Effect(parent) {}
    double blockCount() const { return m_blockCount; }
    void setBlockCount(double count);
    void apply(QImage& image, const EffectContext& context) const override;
    bool floatProperty(const QString& path, double& value) const override;
    bool setFloatProperty(const QString& path, double value) override;

private:
    double m_blockCount = 25.0;
};

// Shared settings of the soft effects: softness (0 hard .. about 9 very soft), colour, opacity (0..1).
class SoftEffect : public Effect {
    Q_OBJECT
public:
    using Effect::Effect;
    double softness() const { return m_softness; }
    void setSoftness(double softness);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);
    // Blur radius in pixels for the softness.
    int radius() const;

    bool floatProperty(const QString& path, double& value) const override;
    bool setFloatProperty(const QString& path, double value) override;
    bool colorProperty(const QString& path, QColor& value) const override;
    bool setColorProperty(const QString& path, const QColor& value) override;

private:
    QColor m_color = QColor(0xFF, 0xD7, 0x00);
    double m_softness = 0.4;
    double m_opacity = 0.9;
};

// A soft halo of colour around the opaque parts.
class GlowEffect : public SoftEffect {
    Q_OBJECT
public:
    explicit GlowEffect(Control* parent = nullptr) : SoftEffect(parent) {}
    int margin() const override { return radius() * 2; }
    void apply(QImage& image, const EffectContext& context) const override;
};

// Colour that glows inwards from the edges of the opaque parts.
class InnerGlowEffect : public SoftEffect {
    Q_OBJECT
public:
    explicit InnerGlowEffect(Control* parent = nullptr) : SoftEffect(parent) {}
    // Room around the picture so that its outer edges glow too.
    int margin() const override { return radius(); }
    void apply(QImage& image, const EffectContext& context) const override;
};

// A soft drop shadow: Distance pixels away in Direction degrees (0 right, 90 down).
class ShadowEffect : public SoftEffect {
    Q_OBJECT
public:
    explicit ShadowEffect(Control* parent = nullptr);
    double distance() const { return m_distance; }
    void setDistance(double pixels);
    double direction() const { return m_direction; }
    void setDirection(double degrees);
    int margin() const override;
    void apply(QImage& image, const EffectContext& context) const override;
    bool floatProperty(const QString& path, double& value) const override;
    bool setFloatProperty(const QString& path, double value) override;

private:
    double m_distance = 3.0;
    double m_direction = 45.0;
};

// Every pixel takes the colour and keeps its alpha.
class FillRGBEffect : public Effect {
    Q_OBJECT
public:
    explicit FillRGBEffect(Control* parent = nullptr) : Effect(parent) {}
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    void apply(QImage& image, const EffectContext& context) const override;
    bool colorProperty(const QString& path, QColor& value) const override;
    bool setColorProperty(const QString& path, const QColor& value) override;

private:
    QColor m_color = Qt::white;
};

// Shades of grey.
class MonochromeEffect : public Effect {
    Q_OBJECT
public:
    explicit MonochromeEffect(Control* parent = nullptr) : Effect(parent) {}
    void apply(QImage& image, const EffectContext& context) const override;
};

// A control switched off: shades of grey drawn in from both ends towards a mid grey, alpha kept. Its
// light and dark parts stay apart, so the picture still reads, plainly dimmed and without colour.
class GreyOutEffect : public Effect {
    Q_OBJECT
public:
    explicit GreyOutEffect(Control* parent = nullptr) : Effect(parent) {}
    void apply(QImage& image, const EffectContext& context) const override;
};

// Circular waves from a centre given relative to the picture (0.5, 0.5 is the middle).
// Frequency: waves across the picture; Amplitude: 0..1 strength; Phase: radians.
class RippleEffect : public Effect {
    Q_OBJECT
public:
    explicit RippleEffect(Control* parent = nullptr) : Effect(parent) {}
    double frequency() const { return m_frequency; }
    void setFrequency(double frequency);
    double amplitude() const { return m_amplitude; }
    void setAmplitude(double amplitude);
    double phase() const { return m_phase; }
    void setPhase(double phase);
    QPointF center() const { return m_center; }
    void setCenter(const QPointF& center);
    void apply(QImage& image, const EffectContext& context) const override;
    bool floatProperty(const QString& path, double& value) const override;
    bool setFloatProperty(const QString& path, double value) override;

private:
    void prepareMap(int w, int h) const;

    // Each pixel's direction and distance from the centre. The waves are worked out on rings a quarter
    // pixel apart (a few thousand) instead of at every pixel (a few hundred thousand); a pixel's push is
    // read between the two rings around it.
    struct Geometry {
        float ux, uy; // unit vector from the centre (0, 0 at the centre itself)
        float rings;  // distance from the centre in quarter pixels
    };
    struct Map {
        QSize size;
        QPointF center;
        std::vector<Geometry> pixels;
        std::vector<float> shifts;        // each ring's push along the radius, for this frame
        std::vector<std::int32_t> lights; // each ring's light, in 256ths, for this frame
    };
    void prepareWaves(int w, int h) const;
    mutable Map m_map;
    QPointF m_center{0.5, 0.5};
    double m_frequency = 70.0;
    double m_amplitude = 0.1;
    double m_phase = 0.0;
};

} // namespace ui
