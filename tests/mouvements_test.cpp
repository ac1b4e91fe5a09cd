/*
 * Checks how the main window's CreerAnimation turns a movement text into float animations on an
 * element, and how an enemy turns around at the end of a one-way pass. Each case builds a fresh
 * element with the fixture's element helper and runs CreerAnimation. It then collects the
 * FloatAnimation children with animationsDe and compares each, in child order, with the expected
 * property, values, delay, timing, easing and running state. The random-delay test repeats one
 * text 200 times on the fixture's seeded generator. The turn-around test moves the virtual clock
 * past a pass and checks the element's tag, its picture's cache key and the animation's inverse
 * flag.
 */
#include "niveau_fixture.h"

#include "game/uutils.h"
#include "ui/bitmaplistanimation.h"
#include "ui/floatanimation.h"
#include "ui/image.h"
#include "ui/rectangle.h"
#include "ui/resources.h"

#include <QSet>
#include <cmath>
#include <vector>

namespace {

// One expected animation: the property it drives, its start and stop values, and the range and
// step its delay must fall on; min and max of 0 with a step of 1 demand no delay at all.
struct Attendu {
    const char* propriete;
    double depart, fin;
    double delaiMin, delaiMax, pas; // the delay lies in [min, max] on a multiple of pas
};

// One movement text, the enemy and random flags passed to CreerAnimation, the animations it must
// produce in child order, and the settings each of them must share.
struct CasMouvement {
    const char* texte;
    bool ennemi, aleatoire;
    std::vector<Attendu> animations;
    int duree;
    bool boucle, retour;
    ui::Interpolation interpolation;
    ui::AnimationType type;
};

// Keeps only the children that qobject_cast accepts as FloatAnimation, in child order, so other
// children such as a BitmapListAnimation are skipped.
std::vector<ui::FloatAnimation*> animationsDe(const ui::Control* image) {
    std::vector<ui::FloatAnimation*> r;
    for (QObject* o : image->childObjects()) {
        if (auto* a = qobject_cast<ui::FloatAnimation*>(o))
            r.push_back(a);
    }
    return r;
}

} // namespace

class Mouvements : public NiveauTest {
protected:
    // An element placed at (640, 288) with 32-pixel tiles; the test owns it.
    ui::Image* element(float tagFloat = 1) {
        // A 32-pixel tile gives known pixel offsets: a distance of -8 on x ends at 640 - 8 * 32 =
        // 384, and 3 on y ends at 288 + 96 = 384.
        fenetre->TileSize = 32;
        auto* image = new ui::Image();
        image->setPosition(QPointF(640, 288));
        // The turn-around cases pass their pv value through this tag float; the other cases keep
        // 1.
        image->setTagFloat(tagFloat);
        return image;
    }
};

TEST_F(Mouvements, EachAxisBuildsItsStartedAnimations) {
    using I = ui::Interpolation;
    using T = ui::AnimationType;
    // A duration of 2.5 counts 5, an unknown interpolation such as sinusoidalr becomes Linear, a
    // delay of 1,5 reads 1.5, xy with a delay of 1 delays only its X animation, the unknown axis q
    // still yields one animation with no property, and none in any case or an empty text yields
    // nothing.
    const CasMouvement cas[] = {
        {"x:3:-8:sinusoidal:InOut:noloop:noautoreverse",
         true,
         false,
         {{"Position.X", 640, 384, 0, 0, 1}},
         3,
         false,
         false,
         I::Sinusoidal,
         T::InOut},
        {"y:2:3:sinusoidal:InOut:loop:autoreverse",
         false,
         false,
         {{"Position.Y", 288, 384, 0, 0, 1}},
         2,
         true,
         true,
         I::Sinusoidal,
         T::InOut},
        {"o:5:1:linear:InOut:loop:autoreverse",
         false,
         false,
         {{"Opacity", 0, 1, 0, 2, 0.5}},
         5,
         true,
         true,
         I::Linear,
         T::InOut},
        {"r:1:360:linear:InOut:loop:noautoreverse",
         true,
         true,
         {{"RotationAngle", 0, 360, 0, 2, 0.5}},
         1,
         true,
         false,
         I::Linear,
         T::InOut},
        {"X:2.5:1:Cubic:OUT:Loop:AutoReverse",
         false,
         false,
         {{"Position.X", 640, 672, 0, 0, 1}},
         5,
         true,
         true,
         I::Cubic,
         T::Out},
        {"x:4:10:sinusoidalr:in:noloop:noautoreverse",
         true,
         true,
         {{"Position.X", 640, 960, 0, 5, 1}},
         4,
         false,
         false,
         I::Linear,
         T::In},
        {"x:4:10:bounce:in:noloop:noautoreverse:1,5",
         true,
         true,
         {{"Position.X", 640, 960, 1.5, 1.5, 0.5}},
         4,
         false,
         false,
         I::Bounce,
         T::In},
        {"xy:4:2:linear:in:loop:autoreverse:1",
         true,
         false,
         {{"Position.X", 640, 704, 1, 1, 1}, {"Position.Y", 288, 352, 0, 0, 1}},
         4,
         true,
         true,
         I::Linear,
         T::In},
        {"q:1:1:linear:in:loop:autoreverse",
         false,
         false,
         {{"", 0, 0, 0, 0, 1}},
         1,
         true,
         true,
         I::Linear,
         T::In},
        {"none", true, false, {}, 0, false, false, I::Linear, T::In},
        {"NoNe:3:4:linear:in:loop:autoreverse", false, false, {}, 0, false, false, I::Linear, T::In},
        {"", false, false, {}, 0, false, false, I::Linear, T::In},
    };
    for (const CasMouvement& c : cas) {
        SCOPED_TRACE(c.texte);
        ui::Image* image = element();
        fenetre->CreerAnimation(QString::fromLatin1(c.texte), image, c.ennemi, c.aleatoire);
        const std::vector<ui::FloatAnimation*> faites = animationsDe(image);
        // ASSERT stops the case when the counts differ, so faites[i] and c.animations[i] below
        // stay in range.
        ASSERT_EQ(faites.size(), c.animations.size());
        for (std::size_t i = 0; i < faites.size(); ++i) {
            const ui::FloatAnimation& a = *faites[i];
            const Attendu& e = c.animations[i];
            EXPECT_EQ(a.propertyName(), QLatin1String(e.propriete));
            EXPECT_DOUBLE_EQ(a.startValue(), e.depart);
            EXPECT_DOUBLE_EQ(a.stopValue(), e.fin);
            EXPECT_GE(a.delay(), e.delaiMin);
            EXPECT_LE(a.delay(), e.delaiMax);
            // The remainder against pas checks the step: with pas 0.5 a delay of 1.5 leaves 0 but
            // 1.25 would not; with pas 1 only whole seconds pass.
            EXPECT_DOUBLE_EQ(std::fmod(a.delay(), e.pas), 0.0);
            EXPECT_DOUBLE_EQ(a.duration(), c.duree);
            EXPECT_EQ(a.loop(), c.boucle);
            EXPECT_EQ(a.autoReverse(), c.retour);
            EXPECT_EQ(a.interpolation(), c.interpolation);
            EXPECT_EQ(a.animationType(), c.type);
            // Each animation must already be started, not only set up.
            EXPECT_TRUE(a.running());
        }
        // The element helper leaves ownership to the test, so each case deletes its own element.
        delete image;
    }
}

TEST_F(Mouvements, RandomDelaysAreWholeSecondsUpToFive) {
    QSet<double> vus;
    // The text has no delay field, so the random flag alone chooses the delay; 200 rounds on the
    // fixture's seed 7 must show every allowed value.
    for (int i = 0; i < 200; ++i) {
        ui::Image* image = element();
        fenetre->CreerAnimation(QStringLiteral("x:4:10:linear:in:noloop:noautoreverse"), image, true, true);
        vus.insert(animationsDe(image).front()->delay());
        delete image;
    }
    // Set equality asks both that no other delay came up and that each whole second from 0 to 5
    // appeared at least once.
    EXPECT_EQ(vus, (QSet<double>{0, 1, 2, 3, 4, 5}));
}

namespace {

// A turn-around case: the movement text, the pv put in the tag float, the two sheet names split by
// ';' in the tag string, and whether the enemy must turn after one pass.
struct CasDemiTour {
    const char* texte;
    float pv;
    const char* planches;
    bool seRetourne;
};

} // namespace

// One pass lasts a second: an enemy that turns faces the other way, shows its second sheet and runs
// the pass back; looping movements, spins and the -3 enemies never turn.
TEST_F(Mouvements, EnemiesTurnAroundAtTheEndOfAPass) {
    // The bee's sheet list has nothing after ';', so its picture must keep the first sheet's cache
    // key even though it turns.
    const CasDemiTour cas[] = {
        {"x:1:2:linear:in:noloop:noautoreverse", 2, "foret-snail-left.png;foret-snail.png", true},
        {"y:1:-1:linear:in:noloop:noautoreverse", -2, "foret-bee.png;", true},
        {"x:1:2:linear:in:noloop:noautoreverse", pvTraversable, "foret-snail-left.png;foret-snail.png",
         false},
        {"r:1:90:linear:in:noloop:noautoreverse", 2, "foret-snail-left.png;foret-snail.png", false},
        {"x:1:2:linear:in:loop:noautoreverse", 2, "foret-snail-left.png;foret-snail.png", false},
    };
    for (const CasDemiTour& c : cas) {
        SCOPED_TRACE(c.texte);
        ui::Image* image = element(c.pv);
        image->setTagString(QString::fromLatin1(c.planches));
        // The sheet animation is made a child of the element before CreerAnimation, so a turn can
        // swap its bitmap; animationsDe skips it, being no FloatAnimation.
        auto* images = new ui::BitmapListAnimation(image);
        const QString premiere = image->tagString().section(u';', 0, 0);
        images->setAnimationBitmap(ui::Resources::image(premiere));
        // The cache key identifies the loaded pixmap, so pictures are compared without comparing
        // pixels.
        const qint64 clePremiere = images->animationBitmap().cacheKey();
        fenetre->CreerAnimation(QString::fromLatin1(c.texte), image, true, false);
        // front() assumes the text built at least one animation, which every case here does.
        ui::FloatAnimation* mouvement = animationsDe(image).front();

        // 1050 ms passes the end of the one-second pass with 50 ms to spare.
        avancer(1050);
        // The tag is 1 while the enemy faces back and 0 when it has not turned.
        EXPECT_EQ(image->tag(), c.seRetourne ? 1 : 0);
        const QString seconde = image->tagString().section(u';', 1, 1);
        const qint64 cleAttendue =
            c.seRetourne && !seconde.isEmpty() ? ui::Resources::image(seconde).cacheKey() : clePremiere;
        EXPECT_EQ(images->animationBitmap().cacheKey(), cleAttendue);
        if (c.seRetourne) {
            EXPECT_TRUE(mouvement->inverse());
            EXPECT_TRUE(mouvement->running());
            // At 2 s the pass back ends where the enemy was placed, and it turns again.
            avancer(950);
            EXPECT_EQ(image->tag(), 0);
            EXPECT_FALSE(mouvement->inverse());
            // Only the axis the text names is checked, against where element placed it: 640 across
            // or 288 down.
            EXPECT_DOUBLE_EQ(c.texte[0] == 'x' ? image->x() : image->y(), c.texte[0] == 'x' ? 640.0 : 288.0);
        }
        delete image;
    }
}
