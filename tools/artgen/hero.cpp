// The hero: a young adventurer with a red scarf, drawn from a small skeleton posed per frame.
// Right-facing sheets are drawn; left-facing ones mirror each frame about the body's axis, so the
// body stays over the same hit box whichever way the hero looks.

#include "draw.h"
#include "heropose.h"
#include "pixel.h"

#include <cmath>
#include <functional>
#include <map>

namespace {

constexpr double kPi = 3.14159265358979;
// Size of an output frame; frame() draws on a canvas 24 rows taller and moves the figure
// vertically into these 49 rows.
constexpr int kFrameW = 64, kFrameH = 49;
// Pose's default hipX of 33 lies in pixel column 33, whose centre is 33.5; drawHero mirrors
// left-facing sheets about this line.
constexpr double kAxis = 33.5; // the body's centre line in a frame

// Angles are measured from straight down, positive towards the facing side.
QPointF dir(double a) {
    // With y growing downwards, a = 0 gives (0, 1), straight down, and a = pi/2 gives (1, 0),
    // towards +x, the facing side.
    return {std::sin(a), std::cos(a)};
}

// Each Far palette is its near palette moved one step darker, its light tone being the near middle
// tone. These are for the limbs further from the viewer.
struct Mats {
    int skin, hair, tunic, tunicFar, trousers, trousersFar, boots, bootsFar, scarf, belt, blade, hilt;
};

Mats heroMaterials(Sketch& s) {
    Mats m;
    m.skin = s.material(Tones{hex(0xc8785a), hex(0xf2b48a), hex(0xffdcb8)}, Shade::Volume);
    m.hair = s.material(Tones{hex(0x4a2418), hex(0x7a3e22), hex(0xb0643a)}, Shade::Volume);
    m.tunic = s.material(Tones{hex(0x1e4a86), hex(0x2f74c0), hex(0x64a8ea)}, Shade::Volume);
    m.tunicFar = s.material(Tones{hex(0x1a3466), hex(0x1e4a86), hex(0x2f74c0)});
    m.trousers = s.material(Tones{hex(0x3a2c3a), hex(0x5a4650), hex(0x7e6870)});
    m.trousersFar = s.material(Tones{hex(0x2a2030), hex(0x3a2c3a), hex(0x5a4650)});
    m.boots = s.material(Tones{hex(0x4a2a1c), hex(0x7a4828), hex(0xa86e3e)});
    m.bootsFar = s.material(Tones{hex(0x3a2018), hex(0x4a2a1c), hex(0x7a4828)});
    m.scarf = s.material(Tones{hex(0xa81e2a), hex(0xe8382e), hex(0xff8a4a)});
    m.belt = s.material(Tones{hex(0x3a2018), hex(0x5a3420), hex(0x7a4828)}, Shade::Flat);
    m.blade = s.material(Tones{hex(0x7888a8), hex(0xc4d4e8), hex(0xffffff)});
    m.hilt = s.material(Tones{hex(0xa86a18), hex(0xe8b030), hex(0xfff08a)});
    return m;
}

// Local skeleton coordinates turned into frame coordinates (rotation about the pivot for the fall).
struct Xf {
    double px, py, angle;
    // Rotates p by angle about (px, py). With angle -1.57, as in the last death frames, a point 10
    // px above the pivot comes out 10 px to its left at pivot height, so the body lies towards -x.
    QPointF operator()(QPointF p) const {
        const double c = std::cos(angle), s = std::sin(angle);
        const double x = p.x() - px, y = p.y() - py;
        return {px + x * c - y * s, py + x * s + y * c};
    }
};

struct Skeleton {
    QPointF hip, neck, head, up, fwd;
    QPointF kneeF, ankleF, toeF, kneeB, ankleB, toeB;
    QPointF shoulder, elbowF, handF, elbowB, handB;
};

Skeleton bones(const Pose& p) {
    Skeleton k;
    k.hip = {p.hipX, p.hipY};
    k.up = {std::sin(p.lean), -std::cos(p.lean)};
    k.fwd = {std::cos(p.lean), std::sin(p.lean)};
    k.neck = k.hip + k.up * (12 + p.breathe);
    k.head = k.neck + k.up * 7 + k.fwd * 1.0;
    const QPointF hipF = k.hip + k.fwd * 1.0, hipB = k.hip - k.fwd * 1.5;
    k.kneeF = hipF + dir(p.thighF) * 8;
    k.ankleF = k.kneeF + dir(p.shinF) * 8;
    k.toeF = k.ankleF + dir(p.shinF + kPi / 2 + p.footF) * 3.5;
    k.kneeB = hipB + dir(p.thighB) * 8;
    k.ankleB = k.kneeB + dir(p.shinB) * 8;
    k.toeB = k.ankleB + dir(p.shinB + kPi / 2 + p.footB) * 3.5;
    k.shoulder = k.neck - k.up * 2.5;
    // Arm angles get lean added, so they are relative to the torso; the leg angles above are not,
    // so legs stay in frame space.
    k.elbowF = k.shoulder + dir(p.armF + p.lean) * 6;
    k.handF = k.elbowF + dir(p.foreF + p.lean) * 5.5;
    k.elbowB = k.shoulder - k.fwd * 1.0 + dir(p.armB + p.lean) * 6;
    k.handB = k.elbowB + dir(p.foreB + p.lean) * 5.5;
    return k;
}

void limb(Sketch& s, const Xf& x, QPointF a, QPointF b, double r) {
    const QPointF pa = x(a), pb = x(b);
    s.capsule(pa.x(), pa.y(), pb.x(), pb.y(), r);
}

// The hip offsets must stay equal to those in bones(). Trousers end half way down the shin and the
// boot starts two thirds down; the rounded capsule ends close the gap between them.
void leg(Sketch& s, const Xf& x, const Skeleton& k, bool near, const Mats& m) {
    const QPointF hip = k.hip + k.fwd * (near ? 1.0 : -1.5);
    const QPointF knee = near ? k.kneeF : k.kneeB, ankle = near ? k.ankleF : k.ankleB;
    const QPointF toe = near ? k.toeF : k.toeB;
    s.begin(near ? m.trousers : m.trousersFar, near);
    limb(s, x, hip, knee, 2.6);
    limb(s, x, knee, (knee + ankle) / 2, 2.4);
    s.begin(near ? m.boots : m.bootsFar, near);
    limb(s, x, (knee + ankle * 2) / 3, ankle, 2.6);
    limb(s, x, ankle, toe, 2.2);
}

// The far shoulder moves 1 px back, matching the far elbow's offset in bones(); the hand is a
// boot-coloured disc.
void arm(Sketch& s, const Xf& x, const Skeleton& k, bool near, const Mats& m) {
    const QPointF sh = k.shoulder - k.fwd * (near ? 0.0 : 1.0);
    const QPointF elbow = near ? k.elbowF : k.elbowB, hand = near ? k.handF : k.handB;
    s.begin(near ? m.tunic : m.tunicFar, near);
    limb(s, x, sh, elbow, 2.2);
    s.begin(m.skin, near);
    limb(s, x, elbow, hand, 1.7);
    s.begin(near ? m.boots : m.bootsFar, near);
    const QPointF h = x(hand);
    s.disc(h.x(), h.y(), 2.1);
}

// The tunic widens from the neck down to 6 px each side at 3.5 px below the hip; the disc rounds
// off the shoulders.
void torso(Sketch& s, const Xf& x, const Skeleton& k, const Mats& m) {
    const QPointF u = k.up, f = k.fwd;
    s.begin(m.tunic, true);
    s.polygon({x(k.neck - u * 1.5 - f * 5.0), x(k.neck - u * 1.5 + f * 4.5), x(k.hip - u * 3.5 + f * 6.0),
               x(k.hip - u * 3.5 - f * 6.0)});
    const QPointF sh = x(k.neck - u * 3.0);
    s.disc(sh.x(), sh.y(), 4.8);
    s.begin(m.belt);
    limb(s, x, k.hip + u * 0.5 - f * 5.2, k.hip + u * 0.5 + f * 5.0, 1.0);
}

void head(Sketch& s, const Xf& x, const Skeleton& k, const Mats& m) {
    const QPointF u = k.up, f = k.fwd, c = k.head;
    // at(fw, dn) places an offset forward and downward from the head centre, so a negative dn is
    // above it. Order matters: hair mass first, then the face ellipse over it, then the fringe
    // over the face, then the ear.
    auto at = [&](double fw, double dn) { return x(c + f * fw - u * dn); };
    s.begin(m.hair);
    QPointF h = at(-1.3, -1.6);
    s.disc(h.x(), h.y(), 6.2);
    s.polygon({at(-6.5, -3.5), at(-9.5, -1.5), at(-6.5, 0.5)}); // tuft at the back
    s.polygon({at(-3.5, -5.5), at(-4.5, -8.6), at(0.0, -6.0)}); // tuft on top
    s.begin(m.skin, true);
    h = at(1.8, 1.0);
    s.ellipse(h.x(), h.y(), 4.6, 4.9);
    s.begin(m.hair);
    s.polygon({at(-1.5, -6.8), at(5.2, -5.4), at(6.0, -2.2), at(3.6, -3.4), at(1.8, -1.6), at(0.4, -3.0)});
    s.begin(m.skin);
    h = at(-1.6, 1.2);
    s.dot(int(std::floor(h.x())), int(std::floor(h.y()))); // ear
}

void face(Sketch& s, const Xf& x, const Skeleton& k, int eyes) {
    // The eye sits 3.6 px forward of the head centre, and any eyes value above 2 takes the crossed
    // pattern. The mouth is a single pixel 3 px lower.
    const QPointF e = x(k.head + k.fwd * 3.6 - k.up * 0.2);
    const int ex = int(std::floor(e.x())), ey = int(std::floor(e.y()));
    switch (eyes) {
    case 0:
        s.detail(ex, ey, kOutline);
        s.detail(ex, ey + 1, kOutline);
        break;
    case 1:
        s.detail(ex, ey + 1, kOutline);
        s.detail(ex - 1, ey + 1, kOutline);
        break;
    case 2:
        s.detail(ex - 1, ey - 1, kOutline);
        s.detail(ex, ey, kOutline);
        s.detail(ex - 1, ey + 1, kOutline);
        break;
    default:
        s.detail(ex - 1, ey - 1, kOutline);
        s.detail(ex + 1, ey - 1, kOutline);
        s.detail(ex, ey, kOutline);
        s.detail(ex - 1, ey + 1, kOutline);
        s.detail(ex + 1, ey + 1, kOutline);
    }
    const QPointF mo = x(k.head + k.fwd * 4.2 + k.up * -3.0); // mouth
    s.detail(int(std::floor(mo.x())), int(std::floor(mo.y())), hex(0xb05a48));
}

// Two tails streaming behind the neck; lift raises them, wave swings them.
void scarfTails(Sketch& s, const Xf& x, const Skeleton& k, const Pose& p, const Mats& m) {
    // Tail 0 has four segments and tail 1 three, starting 1.2 px lower. Each step goes scarfBack
    // px towards -x, unaffected by lean, and 2.4 px down less scarfLift (0.7 of it for tail 1),
    // plus 1.2 for tail 1 and the wave. With run's lift of 2.4, tail 0 steps level and tail 1
    // drops 1.92 px.
    for (int tail = 0; tail < 2; ++tail) {
        s.begin(m.scarf);
        QPointF prev = k.neck - k.fwd * 3.5 - k.up * (0.2 + tail * 1.2);
        const int segments = 4 - tail;
        for (int i = 1; i <= segments; ++i) {
            const double wave = p.scarfWave * std::sin(p.scarfPhase + i * 1.3 + tail * 2.0);
            const QPointF next = prev +
                                 QPointF(-p.scarfBack, 2.4 - p.scarfLift * (1.0 - 0.3 * tail) + 1.2 * tail) +
                                 QPointF(0, wave);
            limb(s, x, prev, next, 1.5 - i * 0.15);
            prev = next;
        }
    }
}

// Drawn after head() so the band lies over the neck and the bottom of the face.
void scarfBand(Sketch& s, const Xf& x, const Skeleton& k, const Mats& m) {
    s.begin(m.scarf, true);
    limb(s, x, k.neck - k.fwd * 3.5 - k.up * 0.3, k.neck + k.fwd * 3.0 - k.up * 0.3, 2.0);
}

void sword(Sketch& s, const Xf& x, const Skeleton& k, const Pose& p, const Mats& m) {
    // swordA is absolute, not added to lean. The blade runs 3 to 16 px out from the near hand; the
    // guard crosses it 2.2 px out and reaches 2.6 px to each side.
    const QPointF d = dir(p.swordA), n(-d.y(), d.x());
    s.begin(m.blade, true);
    limb(s, x, k.handF + d * 3.0, k.handF + d * 16.0, 1.2);
    s.begin(m.hilt, true);
    limb(s, x, k.handF + d * 2.2 - n * 2.6, k.handF + d * 2.2 + n * 2.6, 0.9);
}

// The smear of a sword stroke: a pale arc between two blade directions around the hand's pivot.
void swingTrail(QImage& img, const Xf& x, const Skeleton& k, const Pose& p) {
    if (p.trailFrom == p.trailTo)
        return;
    // The arc is centred on the shoulder. atan2(dx, dy) measures from straight down towards +x
    // like dir(), so its angles compare directly with swordA.
    const QPointF c = x(k.shoulder);
    const double lo = std::min(p.trailFrom, p.trailTo), hi = std::max(p.trailFrom, p.trailTo);
    for (int y = 0; y < img.height(); ++y)
        for (int i = 0; i < img.width(); ++i) {
            const double dx = i + 0.5 - c.x(), dy = y + 0.5 - c.y();
            const double r = std::hypot(dx, dy);
            double a = std::atan2(dx, dy);
            // Trail angles reach 3.6, above atan2's range, so lower angles are lifted by full
            // turns. For attack1 frame 1 (2.3 to 3.6), a pixel at -3.0 becomes 3.28 and is drawn.
            while (a < lo)
                a += 2 * kPi;
            if (a > hi || r < 13 || r > 26)
                continue;
            // along runs 0 to 1 from lo to hi, and head is 1 at trailTo, which the attack poses
            // set to that frame's blade angle.
            const double along = (a - lo) / std::max(0.01, hi - lo);
            const double head = p.trailTo > p.trailFrom ? along : 1 - along; // 1 at the blade
            const double band = (r - 13) / 13.0;
            // Inside an inner band of the ring, pixels are dithered out where the Bayer value
            // exceeds head. That band shrinks from 0.55 of the ring at the tail to 0.1 at the
            // blade, so the smear thins away from the sword.
            if (band < 0.55 - 0.45 * head && bayer4(i, y) > head)
                continue;
            img.setPixel(i, y, band > 0.7 ? hex(0xffffff) : hex(0xbfe8ff));
        }
}

QImage frame(const Pose& p) {
    Sketch s(kFrameW, kFrameH + 24);
    const Mats m = heroMaterials(s);
    const Skeleton k = bones(p);
    const Xf x{p.pivotX, p.hipY + 18.5, p.turn};
    // Parts go back to front: tails, far arm and leg, torso, near leg, head, scarf band, sword,
    // near arm, then face details over everything.
    scarfTails(s, x, k, p, m);
    arm(s, x, k, false, m);
    leg(s, x, k, false, m);
    torso(s, x, k, m);
    leg(s, x, k, true, m);
    head(s, x, k, m);
    scarfBand(s, x, k, m);
    if (p.sword)
        sword(s, x, k, p, m);
    arm(s, x, k, true, m);
    face(s, x, k, p.eyes);
    QImage body = s.render();
    QImage full(kFrameW, kFrameH + 24, QImage::Format_ARGB32);
    full.fill(kClear);
    swingTrail(full, x, k, p);
    stamp(full, body, 0, 0);
    // Grounded frames stand on the bottom row; airborne ones keep the idle hip height.
    int shift = 0;
    if (p.grounded) {
        // Finds the lowest row holding a kOutline pixel and shifts so that row lands on row 48; a
        // lowest outline at row 50 gives shift -2. If there is no outline, the search stops at row
        // 0.
        int bottom = full.height() - 1;
        for (; bottom > 0; --bottom) {
            bool any = false;
            for (int i = 0; i < kFrameW && !any; ++i)
                any = qAlpha(full.pixel(i, bottom)) > 0 && full.pixel(i, bottom) == kOutline;
            if (any)
                break;
        }
        shift = kFrameH - 1 - bottom;
    } else {
        // The airborne poses leave hipY at 29, so their shift is 0 and the canvas keeps its
        // layout.
        shift = 29 - int(p.hipY) + 0;
    }
    QImage out(kFrameW, kFrameH, QImage::Format_ARGB32);
    out.fill(kClear);
    blit(out, full, 0, shift);
    return out;
}

using PoseFn = std::function<Pose(int frame, int count)>;

QImage sheet(int frames, const PoseFn& fn) {
    std::vector<QImage> out;
    for (int f = 0; f < frames; ++f)
        out.push_back(frame(fn(f, frames)));
    return sheetOf(out);
}

// The hero seen from the front (jumping towards the front plane) or from behind.
QImage facing(bool front) {
    // One frame drawn without the skeleton, symmetric about cx = 33; only the scarf, hair and face
    // details differ between the two views.
    Sketch s(kFrameW, kFrameH);
    const Mats m = heroMaterials(s);
    const double cx = kAxis - 0.5;
    s.begin(m.scarf); // tails hang behind, visible from the back
    if (!front) {
        s.capsule(cx - 1, 18, cx - 3, 27, 1.6);
        s.capsule(cx + 1, 18, cx + 2, 26, 1.4);
    }
    for (int side : {-1, 1}) { // arms raised, legs apart
        s.begin(m.tunic, true);
        s.capsule(cx + side * 5, 19, cx + side * 9, 13, 2.1);
        s.begin(m.skin, true);
        s.capsule(cx + side * 9, 13, cx + side * 10, 7, 1.7);
        s.begin(m.boots);
        s.disc(cx + side * 10, 6, 2.1);
        s.begin(m.trousers, true);
        s.capsule(cx + side * 2.5, 30, cx + side * 5, 40, 2.6);
        s.begin(m.boots, true);
        s.capsule(cx + side * 5, 40, cx + side * 5.5, 46, 2.5);
    }
    s.begin(m.tunic, true);
    s.polygon({{cx - 5, 18}, {cx + 5, 18}, {cx + 6.5, 33}, {cx - 6.5, 33}});
    s.begin(m.belt);
    s.rect(int(cx) - 6, 29, 13, 2);
    s.begin(m.skin);
    s.disc(cx, 11, 6.3);
    s.begin(m.hair);
    if (front) {
        s.polygon({{cx - 6.5, 10},
                   {cx - 6, 5},
                   {cx - 2, 3},
                   {cx + 3, 3},
                   {cx + 6.5, 6},
                   {cx + 6.5, 10},
                   {cx + 4, 7},
                   {cx + 1, 8},
                   {cx - 2, 7},
                   {cx - 4, 9}});
    } else {
        s.disc(cx, 10.5, 6.6);
        s.polygon({{cx - 2, 5}, {cx - 1, 2.5}, {cx + 1.5, 5}});
    }
    s.begin(m.scarf, true);
    s.capsule(cx - 4.5, 17, cx + 4.5, 17, 2.0);
    if (front)
        s.capsule(cx + 2, 18, cx + 3, 24, 1.5);
    if (front) {
        s.detail(int(cx) - 3, 11, kOutline);
        s.detail(int(cx) - 3, 12, kOutline);
        s.detail(int(cx) + 2, 11, kOutline);
        s.detail(int(cx) + 2, 12, kOutline);
        s.detail(int(cx), 14, hex(0xb05a48));
    }
    return s.render();
}

QImage dust(int frames, bool landing) {
    std::vector<QImage> out;
    // Frames are 96 px wide and centred on x = 49. k runs from 1/frames to 1; radius scales by 0.7
    // + k up to 0.4 and by 1.5 - k after, so puffs swell then shrink, and puffs under 0.9 are
    // skipped. At k = 1 the first landing puff has radius 2.75.
    const Tones t{hex(0xa8987c), hex(0xd8ccb0), hex(0xf6eedc)};
    for (int f = 0; f < frames; ++f) {
        Sketch s(96, 49);
        const int mat = s.material(t, Shade::Volume);
        const double k = double(f + 1) / frames; // progress
        const int puffs = landing ? 4 : 3;
        for (int side : {-1, 1})
            for (int i = 0; i < puffs; ++i) {
                const double spread = landing ? 6 + i * 5 + k * 14 : 4 + i * 4 + k * 10;
                const double rise = landing ? 2 + i * 0.5 + k * 2 : 3 + i * 2.5 + k * 6;
                double r = (landing ? 5.5 - i * 0.8 : 5.2 - i * 0.9) * (k < 0.4 ? 0.7 + k : 1.5 - k);
                if (r < 0.9)
                    continue;
                s.begin(mat);
                s.disc(49 + side * spread, 46 - rise, r);
            }
        out.push_back(s.render());
    }
    return sheetOf(out);
}

} // namespace

QImage drawHero(const Picture& p) {
    // Maps a name to its frame count and pose function. The count must equal Picture::frames,
    // since several poses index fixed tables by frame; otherwise a null image is returned.
    static const std::map<QString, std::pair<int, Pose (*)(int, int)>> sheets = {
        {"idle", {8, pose::idle}},
        {"walk", {8, pose::walk}},
        {"run", {8, pose::run}},
        {"jump", {3, pose::jumpUp}},
        {"jumpend", {3, pose::jumpDown}},
        {"crouch", {6, pose::crouch}},
        {"attack1", {5, pose::attack1}},
        {"attack2", {6, pose::attack2}},
        {"attackair", {5, pose::attackAir}},
        {"hit", {4, pose::hit}},
        {"death", {6, pose::death}},
    };
    if (p.name == "dust-jump")
        return dust(p.frames, false);
    if (p.name == "dust-land")
        return dust(p.frames, true);
    if (p.name == "jump-front")
        return facing(true);
    if (p.name == "jump-back")
        return facing(false);
    // A -left name drops its five-character suffix and mirrors each frame of the right-facing
    // sheet about kAxis.
    const bool left = p.name.endsWith("-left");
    const QString base = left ? p.name.chopped(5) : p.name;
    const auto it = sheets.find(base);
    if (it == sheets.end() || it->second.first != p.frames)
        return {};
    const QImage right = sheet(it->second.first, it->second.second);
    return left ? mirrorFrames(right, kFrameW, kAxis) : right;
}
