#include "testscene.h"
#include "ui/blur.h"
#include "ui/effect.h"
#include "ui/image.h"

#include <QGraphicsEffect>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace ui;

namespace {

// Two colours in 1-pixel columns: any averaging or recolouring shows at once.
QPixmap stripes(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, x % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return QPixmap::fromImage(img);
}

struct EffectScene {
    EffectScene() : t(QSizeF(64, 32)), image(new Image(t.root)) {
        image->setPosition(QPointF(16, 8));
        image->setSize(QSizeF(32, 16));
        image->setBitmap(stripes(32, 16));
    }
    TestScene t;
    Image* image;
};

} // namespace

// Every effect leaves the picture alone while disabled and changes it once enabled.
TEST(UiEffects, ChangePixelsOnlyWhenEnabled) {
    const std::pair<const char*, std::function<Effect*(Control*)>> kinds[] = {
        {"pixelate",
         [](Control* c) {
             auto* e = new PixelateEffect(c);
             e->setBlockCount(4);
             return e;
         }},
        {"glow", [](Control* c) { return new GlowEffect(c); }},
        {"inner glow",
         [](Control* c) {
             auto* e = new InnerGlowEffect(c);
             e->setColor(Qt::white);
             e->setSoftness(2);
             return e;
         }},
        {"fill",
         [](Control* c) {
             auto* e = new FillRGBEffect(c);
             e->setColor(Qt::gray);
             return e;
         }},
        {"monochrome", [](Control* c) { return new MonochromeEffect(c); }},
        {"grey out", [](Control* c) { return new GreyOutEffect(c); }},
        {"ripple",
         [](Control* c) {
             auto* e = new RippleEffect(c);
             e->setAmplitude(1);
             e->setFrequency(40);
             return e;
         }},
        {"shadow", [](Control* c) { return new ShadowEffect(c); }},
    };
    for (const auto& [name, make] : kinds) {
        EffectScene s;
        const QImage plain = s.t.render(Qt::white);
        Effect* effect = make(s.image);
        effect->setEnabled(false);
        EXPECT_EQ(s.t.render(Qt::white), plain) << name;
        ASSERT_NE(s.image->graphicsEffect(), nullptr) << name;
        EXPECT_FALSE(s.image->graphicsEffect()->isEnabled()) << name << ": no offscreen pass while off";
        effect->setEnabled(true);
        EXPECT_NE(s.t.render(Qt::white), plain) << name;
        delete effect;
        EXPECT_EQ(s.t.render(Qt::white), plain) << name << " removed";
    }
}

// The ripple writes a new picture: the one it read stays as the effect stack keeps it, and the pixel
// at the very centre, which no wave moves, is carried over.
TEST(UiEffects, RippleLeavesItsSourceAndCarriesTheCentre) {
    QImage picture = stripes(32, 32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage kept = picture; // shared, as the stack's cached source is
    const QImage before = picture.copy();
    RippleEffect ripple;
    ripple.setAmplitude(1);
    ripple.setFrequency(40);
    ripple.apply(picture, EffectContext{32});
    EXPECT_EQ(kept, before);
    EXPECT_NE(picture, before);
    EXPECT_EQ(picture.pixel(16, 16), before.pixel(16, 16));
}

// The ripple works its waves out per ring of a quarter pixel: next to the wave taken at each pixel's
// own distance, nearly every pixel comes out the same and none moves by more than a pixel's worth.
TEST(UiEffects, RippleFollowsTheWaveAtEachPixelsDistance) {
    QImage picture(120, 48, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, (x / 3 + y / 5) % 3 ? qRgba(x * 2, 255 - y * 5, 90, 255) : 0);
    struct Case {
        double frequency, amplitude;
        QPointF centre;
    };
    for (const Case& c : {Case{8, 0.2, {0.5, 0.5}}, Case{3.5, 0.2, {0.5, 0.5}}, Case{40, 1, {0.2, 0.8}}}) {
        RippleEffect ripple;
        ripple.setFrequency(c.frequency);
        ripple.setAmplitude(c.amplitude);
        ripple.setCenter(c.centre);
        QImage rippled = picture;
        ripple.apply(rippled, EffectContext{1});
        const int w = picture.width(), h = picture.height();
        const double span = std::max(w, h), push = c.amplitude * 0.1 * span;
        int apart = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const double dx = x - c.centre.x() * w, dy = y - c.centre.y() * h;
                const double dist = std::hypot(dx, dy), d = dist / span;
                const double falloff = std::max(0.0, 1.0 - d) * std::max(0.0, 1.0 - d);
                const double shift = dist > 0 ? push * std::sin(c.frequency * d) * falloff / dist : 0;
                const QRgb p = picture.pixel(std::clamp(int(x + dx * shift), 0, w - 1),
                                             std::clamp(int(y + dy * shift), 0, h - 1));
                const double light = 0.9 + 0.1 * std::cos(c.frequency * d) * falloff;
                const QRgb got = rippled.pixel(x, y);
                const bool near = qAlpha(got) == qAlpha(p) &&
                                  std::abs(qRed(got) - int(qRed(p) * light)) <= 2 &&
                                  std::abs(qGreen(got) - int(qGreen(p) * light)) <= 2 &&
                                  std::abs(qBlue(got) - int(qBlue(p) * light)) <= 2;
                apart += near ? 0 : 1;
            }
        }
        EXPECT_LT(apart, w * h / 200) << "frequency " << c.frequency;
    }
}

TEST(UiEffects, ControlsWithoutEffectsHaveNoOffscreenPass) {
    EffectScene s;
    auto* anim = new QObject(s.image);
    (void)anim;
    EXPECT_EQ(s.image->graphicsEffect(), nullptr);
}

// Blocks of the stripes average to one colour each: half red, half blue. The same holds when a child
// reaches far off screen and only the visible part is drawn offscreen.
TEST(UiEffects, PixelateMakesUniformBlocks) {
    for (const bool farChild : {false, true}) {
        EffectScene s;
        if (farChild) {
            auto* far = new Image(s.image);
            far->setPosition(QPointF(100000, 0));
            far->setBitmap(solidPixmap(8, 8, Qt::green));
        }
        auto* pixelate = new PixelateEffect(s.image);
        pixelate->setBlockCount(4); // 32 pixels across: blocks of 8
        const QImage shot = s.t.render();
        for (int by = 0; by < 2; ++by) {
            for (int bx = 0; bx < 4; ++bx) {
                const QRgb first = shot.pixel(16 + bx * 8, 8 + by * 8);
                EXPECT_NEAR(qRed(first), 128, 2) << farChild;
                EXPECT_NEAR(qBlue(first), 128, 2) << farChild;
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 8; ++x)
                        ASSERT_EQ(shot.pixel(16 + bx * 8 + x, 8 + by * 8 + y), first) << bx << "," << by;
            }
        }
        pixelate->setFloatProperty("blockcount", 32);
        EXPECT_EQ(s.t.render().pixel(17, 8), qRgb(255, 0, 0)) << "one-pixel blocks change nothing";
    }
}

// The fill colour takes every pixel and keeps its alpha.
TEST(UiEffects, FillKeepsAlpha) {
    TestScene t(QSizeF(4, 1));
    QImage src(4, 1, QImage::Format_ARGB32);
    const int alphas[] = {255, 128, 64, 0};
    for (int x = 0; x < 4; ++x)
        src.setPixel(x, 0, qRgba(0, 0, 255, alphas[x]));
    auto* image = new Image(t.root);
    image->setSize(QSizeF(4, 1));
    image->setBitmap(QPixmap::fromImage(src));
    auto* fill = new FillRGBEffect(image);
    EXPECT_TRUE(fill->setColorProperty("Color", QColor(0, 255, 0)));
    const QImage shot = t.render(Qt::transparent).convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < 4; ++x) {
        const QRgb p = shot.pixel(x, 0);
        EXPECT_NEAR(qAlpha(p), alphas[x], 2) << x;
        if (alphas[x] > 0) {
            EXPECT_NEAR(qGreen(p), 255, 4) << x;
            EXPECT_EQ(qBlue(p), 0) << x;
        }
    }
}

// Greyed out, a light glyph on a dark badge stays lighter than the badge, both in grey, alpha kept.
TEST(UiEffects, GreyOutKeepsLightAndDarkApart) {
    TestScene t(QSizeF(3, 1));
    QImage src(3, 1, QImage::Format_ARGB32);
    src.setPixel(0, 0, qRgba(0x2e, 0x6f, 0xb0, 255));
    src.setPixel(1, 0, qRgba(0xf4, 0xf4, 0xfc, 255));
    src.setPixel(2, 0, qRgba(0xf4, 0xf4, 0xfc, 128));
    auto* image = new Image(t.root);
    image->setSize(QSizeF(3, 1));
    image->setBitmap(QPixmap::fromImage(src));
    new GreyOutEffect(image);
    const QImage shot = t.render(Qt::transparent).convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < 3; ++x) {
        const QRgb p = shot.pixel(x, 0);
        EXPECT_EQ(qRed(p), qGreen(p)) << x;
        EXPECT_EQ(qGreen(p), qBlue(p)) << x;
        EXPECT_NEAR(qAlpha(p), qAlpha(src.pixel(x, 0)), 2) << x;
    }
    EXPECT_GT(qRed(shot.pixel(1, 0)) - qRed(shot.pixel(0, 0)), 60) << "the glyph still reads";
    EXPECT_LT(qRed(shot.pixel(1, 0)), 0xf4 - 20) << "and is dimmed";
    EXPECT_NEAR(qRed(shot.pixel(2, 0)), qRed(shot.pixel(1, 0)), 3) << "whatever its alpha";
}

// A drop shadow darkens below and to the right of a white block, not above it.
TEST(UiEffects, ShadowFallsAlongItsDirection) {
    TestScene t(QSizeF(40, 40));
    auto* image = new Image(t.root);
    image->setPosition(QPointF(10, 10));
    image->setSize(QSizeF(10, 10));
    image->setBitmap(solidPixmap(10, 10, Qt::white));
    auto* shadow = new ShadowEffect(image);
    shadow->setSoftness(0);
    shadow->setDistance(4);
    shadow->setDirection(90);
    shadow->setOpacity(1);
    const QImage shot = t.render(Qt::white);
    EXPECT_LT(qRed(shot.pixel(15, 22)), 200);
    EXPECT_EQ(shot.pixel(15, 8), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(15, 15), qRgb(255, 255, 255));
}

// A parent fading in or out makes Qt redraw the shadowed picture every frame; the shadow made from the
// same pixels may be kept, but the frames must match a first drawing, and a new picture must show.
TEST(UiEffects, AShadowUnderAFadingParentMatchesAFreshDrawing) {
    struct Scene {
        Scene() : t(QSizeF(64, 32)), parent(new Layout(t.root)), image(new Image(parent)) {
            parent->setSize(QSizeF(64, 32));
            image->setPosition(QPointF(16, 8));
            image->setSize(QSizeF(32, 16));
            image->setBitmap(stripes(32, 16));
            new ShadowEffect(image);
        }
        TestScene t;
        Layout* parent;
        Image* image;
    };
    Scene fading;
    fading.t.render(Qt::white);
    for (const double opacity : {0.8, 0.5, 0.5, 0.2}) {
        fading.parent->setOpacity(opacity);
        Scene fresh;
        fresh.parent->setOpacity(opacity);
        EXPECT_EQ(fading.t.render(Qt::white), fresh.t.render(Qt::white)) << opacity;
    }
    fading.parent->setOpacity(0.6);
    fading.image->setBitmap(solidPixmap(32, 16, Qt::green));
    Scene fresh;
    fresh.parent->setOpacity(0.6);
    fresh.image->setBitmap(solidPixmap(32, 16, Qt::green));
    EXPECT_EQ(fading.t.render(Qt::white), fresh.t.render(Qt::white));
}

namespace {

// Three box passes, across then down, each output the plain sum of its window (outside counts as clear).
std::vector<std::uint8_t> boxBlurByHand(std::vector<std::uint8_t> a, int w, int h, int radius) {
    const int r = std::max(1, radius / 3);
    auto at = [&](const std::vector<std::uint8_t>& v, int x, int y) {
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : int(v[std::size_t(y * w + x)]);
    };
    for (int pass = 0; pass < 6; ++pass) {
        std::vector<std::uint8_t> out(a.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int d = -r; d <= r; ++d)
                    sum += pass % 2 ? at(a, x, y + d) : at(a, x + d, y);
                out[std::size_t(y * w + x)] = std::uint8_t(sum / (2 * r + 1));
            }
        a = out;
    }
    return a;
}

} // namespace

// The blur skips the clear part of the map around what is drawn: same values as blurring it all.
TEST(UiEffects, BlurMatchesAPlainBoxBlur) {
    struct Case {
        const char* name;
        QRect drawn; // the non-clear part of a 40 x 24 map
        int radius;
    };
    const Case cases[] = {
        {"small spot in the middle", QRect(18, 10, 3, 2), 3},
        {"touching the left and top edges", QRect(0, 0, 5, 4), 8},
        {"touching the right and bottom edges", QRect(30, 15, 10, 9), 6},
        {"all of it", QRect(0, 0, 40, 24), 4},
        {"nothing", QRect(), 5},
        {"wide radius", QRect(12, 8, 2, 2), 24},
    };
    const int w = 40, h = 24;
    for (const Case& c : cases) {
        std::vector<std::uint8_t> map(std::size_t(w * h), 0);
        for (int y = c.drawn.top(); y <= c.drawn.bottom(); ++y)
            for (int x = c.drawn.left(); x <= c.drawn.right(); ++x)
                map[std::size_t(y * w + x)] = std::uint8_t(60 + (x * 37 + y * 11) % 196);
        const std::vector<std::uint8_t> expected = boxBlurByHand(map, w, h, c.radius);
        ui::blurAlpha(map, w, h, c.radius);
        EXPECT_EQ(map, expected) << c.name;
    }
}
