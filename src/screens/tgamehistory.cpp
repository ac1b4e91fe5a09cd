// The story screen's scene: sky, ring of consoles, the hero with his speech bubble, the thief.
#include "screens/tgamehistory.h"

#include "game/fabrique.h"
#include "game/uarrondi.h"
#include "game/uutils.h"
#include "screens/habillage.h"
#include "ui/mediaplayer.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

using namespace fabrique;

namespace {

constexpr double kPointe = 18; // height of a bubble's pointer

// Top-left corners of the seven consoles around the ring's point.
constexpr QPointF kPlacesConsoles[7] = {{86, -70},  {30, -186}, {-95, -216}, {-197, -138},
                                        {-201, -9}, {-102, 74}, {24, 51}};

// A speech bubble: a rounded white box with its pointer at the bottom, `pointeX` from the left.
ui::Layout* bulle(ui::Control* parent, const QString& nom, QSizeF taille, double pointeX) {
    // The bubble is drawn by a paint handler, not built from children. It is a rounded box inset 2
    // pixels, whose bottom is kPointe above the bottom edge, joined to a triangle whose tip
    // reaches 2 pixels above that edge.
    ui::Layout* b = disposition(parent, nom);
    b->setSize(taille);
    b->setPaintHandler([pointeX](QPainter* p, const QRectF& r) {
        const QRectF boite = r.adjusted(2, 2, -2, -kPointe);
        QPainterPath chemin;
        chemin.addRoundedRect(boite, 16, 16);
        QPainterPath pointe;
        // The triangle's base runs from pointeX - 12 to pointeX + 14 just inside the box, and its
        // tip leans to pointeX + 4. For example, pointeX 110 gives a base from 98 to 124 and a tip
        // at 114.
        pointe.moveTo(pointeX - 12, boite.bottom() - 2);
        pointe.lineTo(pointeX + 4, r.bottom() - 2);
        pointe.lineTo(pointeX + 14, boite.bottom() - 2);
        pointe.closeSubpath();
        // Uniting the paths removes the box's edge across the pointer's base, so a single outline
        // is stroked.
        chemin = chemin.united(pointe);
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(QColor(0x1B, 0x1B, 0x2F), 3));
        p->setBrush(Qt::white);
        p->drawPath(chemin);
    });
    return b;
}

ui::Label* texteBulle(ui::Layout* b, const QString& nom, double taille) {
    ui::Label* l = label(b, nom, QString(), taille);
    l->setFontColor(QColor(0x1B, 0x1B, 0x2F));
    l->setAlign(ui::Align::Client);
    // The bottom margin, kPointe + 8 = 26, keeps the text out of the pointer.
    l->setMargins(QMarginsF(16, 10, 16, kPointe + 8));
    alignerTexte(l, Qt::AlignCenter);
    return l;
}

} // namespace

// The sky and the button strip are children of the frame itself, outside the 1280 x 720 scene, so
// they are not scaled with the ring, the hero and the thief.
TGameHistory::TGameHistory(ui::Control* parent) : ui::Layout(parent) {
    setName(QStringLiteral("frmGameHistory"));
    setAlign(ui::Align::Client);
    creerCiel();
    contenu_ = habillage::scene(this, QStringLiteral("layContenu"), QSizeF(1280, 720));
    creerAnneau();
    creerHeros();
    creerVoleur();
    creerBas();
    mpMusique = new ui::MediaPlayer(this);
    mpMusique->setObjectName(QStringLiteral("mpMusique"));
    mpClic = new ui::MediaPlayer(this);
    mpClic->setObjectName(QStringLiteral("mpClic"));
}

void TGameHistory::creerCiel() {
    Rectangle1 = creer<ui::Rectangle>(this, QStringLiteral("Rectangle1"));
    Rectangle1->setAlign(ui::Align::Contents);
    Rectangle1->setStrokeKind(ui::StrokeKind::None);
    Rectangle1->setHitTest(false);
    aniGradient = new AnimationDegrade(Rectangle1);
    aniGradient->setObjectName(QStringLiteral("aniGradient"));
    aniGradient->setDuration(3);
    aniGradient->setOnFinish([this](ui::Animation*) { aniGradientFinish(); });
    // The night's stars and moon come out as the sky darkens.
    imgNuit = image(this, QStringLiteral("imgNuit"), QSizeF(), QStringLiteral("story-sky.png"));
    imgNuit->setWrapMode(ui::WrapMode::Stretch);
    // It covers the frame without being distorted: wider or taller than the window, hills at the bottom.
    connect(this, &ui::Control::resized, imgNuit, [this] {
        const QSizeF image = imgNuit->bitmap().size();
        // A picture that has not loaded has an empty size, and k would then come from dividing by
        // zero.
        if (image.isEmpty())
            return;
        const double k = std::max(width() / image.width(), height() / image.height());
        imgNuit->setSize(image * k);
        imgNuit->setPosition(QPointF((width() - image.width() * k) / 2, height() - image.height() * k));
    });
    imgNuit->setHitTest(false);
    // The night starts invisible; aniNuit raises its opacity from 0 to 1 over 3.
    imgNuit->setOpacity(0);
    aniNuit = animation(imgNuit, QStringLiteral("aniNuit"), QStringLiteral("Opacity"), 0, 1, 3);
}

void TGameHistory::creerAnneau() {
    Layout1 = disposition(contenu_, QStringLiteral("Layout1"), ui::Align::Center);
    // The 1 x 1 centred layout is the ring's point. The consoles are placed around its top-left
    // corner by kPlacesConsoles, and rotating the layout carries them all with it.
    Layout1->setSize(QSizeF(1, 1));
    QPixmap planche;
    // The sheet holds the seven 150 x 128 consoles side by side, and console i is cut from x = i x
    // 150.
    chargerImage(planche, QStringLiteral("story-consoles.png"));
    for (int i = 0; i < 7; ++i) {
        consoles[i] = image(Layout1, QStringLiteral("Image%1").arg(i + 1), QSizeF(150, 128));
        consoles[i]->setBitmap(copierZone(planche, i * 150, 0, 150, 128));
        consoles[i]->setPosition(kPlacesConsoles[i]);
        consoles[i]->setHitTest(false);
    }
    // One full turn over 5, after a delay of 1, then back again through auto-reverse.
    aniConsoles =
        animation(Layout1, QStringLiteral("aniConsoles"), QStringLiteral("RotationAngle"), 0, 360, 5);
    aniConsoles->setDelay(1);
    aniConsoles->setInterpolation(ui::Interpolation::Sinusoidal);
    aniConsoles->setAnimationType(ui::AnimationType::InOut);
    aniConsoles->setAutoReverse(true);
    aniConsoles->setOnProcess([this](ui::Animation*) { aniConsolesProcess(); });
    aniConsoles->setOnFinish([this](ui::Animation*) { aniConsolesFinish(); });
    // aniVol shrinks the ring's horizontal scale from 1 to 0 over 0.5, after a 0.5 delay.
    aniVol = animation(Layout1, QStringLiteral("aniVol"), QStringLiteral("Scale.X"), 1, 0, 0.5);
    aniVol->setDelay(0.5);
    aniVol->setOnProcess([this](ui::Animation*) { aniVolProcess(); });
    aniVol->setOnFinish([this](ui::Animation*) { aniVolFinish(); });
}

void TGameHistory::creerHeros() {
    Layout3 = disposition(contenu_, QStringLiteral("Layout3"));
    Layout3->setSize(QSizeF(250, 280));
    Layout3->setPosition(QPointF(48, 0));
    // The hero's 250 x 160 bubble, pointer 110 from the left, sits at the top of the 250 x 280
    // hero layout. The 64 x 49 sprite, shown at double scale, sits below it at y = 168.
    CalloutRectangle1 = bulle(Layout3, QStringLiteral("CalloutRectangle1"), QSizeF(250, 160), 110);
    CalloutRectangle1->setOpacity(0.9);
    lblHistory = texteBulle(CalloutRectangle1, QStringLiteral("lblHistory"), 16);
    Image8 = image(Layout3, QStringLiteral("Image8"), QSizeF(64, 49));
    Image8->setScaleX(2);
    Image8->setScaleY(2);
    Image8->setPosition(QPointF(61, 168));
    Image8->setHitTest(false);
    // Eight frames from idle.png over 0.8, looping and enabled at once.
    aniPlayer = animationImages(Image8, QStringLiteral("aniPlayer"), 8, 0.8, QStringLiteral("idle.png"));
    aniPlayer->setLoop(true);
    aniPlayer->setEnabled(true);
}

void TGameHistory::creerVoleur() {
    Layout2 = disposition(contenu_, QStringLiteral("Layout2"));
    Layout2->setSize(QSizeF(400, 1));
    imgVoleur = image(Layout2, QStringLiteral("imgVoleur"), QSizeF(64, 64));
    imgVoleur->setScaleX(2);
    imgVoleur->setScaleY(2);
    imgVoleur->setHitTest(false);
    imgVoleur->setVisible(false);
    aniVoleur =
        animationImages(imgVoleur, QStringLiteral("aniVoleur"), 6, 0.7, QStringLiteral("story-thief.png"));
    aniVoleur->setLoop(true);
    // The thief drops from -256 to 0 with a bouncing ease-out over 2. aniVoleurRemonte then lifts
    // him from 0 to -150 over 1.
    aniVoleurDescend =
        animation(imgVoleur, QStringLiteral("aniVoleurDescend"), QStringLiteral("Position.Y"), -256, 0, 2);
    aniVoleurDescend->setInterpolation(ui::Interpolation::Bounce);
    aniVoleurDescend->setAnimationType(ui::AnimationType::Out);
    aniVoleurDescend->setOnFinish([this](ui::Animation*) { aniVoleurDescendFinish(); });
    aniVoleurRemonte =
        animation(imgVoleur, QStringLiteral("aniVoleurRemonte"), QStringLiteral("Position.Y"), 0, -150, 1);
    aniVoleurRemonte->setInterpolation(ui::Interpolation::Sinusoidal);
    aniVoleurRemonte->setOnFinish([this](ui::Animation*) { aniVoleurRemonteFinish(); });
    CalloutRectangle2 = bulle(Layout2, QStringLiteral("CalloutRectangle2"), QSizeF(200, 75), 100);
    CalloutRectangle2->setVisible(false);
    lblVoleur = texteBulle(CalloutRectangle2, QStringLiteral("lblVoleur"), 18);
    lblVoleur->setText(QStringLiteral("AH AH AH !!!"));
    lblVoleur->setBold(true);
}

void TGameHistory::creerBas() {
    ui::Layout* bas = disposition(this, QStringLiteral("layBas"), ui::Align::Bottom);
    bas->setHeight(65);
    bas->setMargins(QMarginsF(0, 0, 0, 28));
    btnPlay = habillage::bouton(bas, QStringLiteral("btnPlay"), QStringLiteral("lblPlay"),
                                QStringLiteral("Skip story"), QSizeF(275, 65), 22);
    btnPlay->setAlign(ui::Align::Right);
    btnPlay->setMargins(QMarginsF(0, 0, 36, 0));
    // lblPlay is the label bouton made inside the button, found by searching its children.
    lblPlay = habillage::texteBouton(btnPlay);
}

AnimationDegrade::AnimationDegrade(ui::Rectangle* ciel) : ui::Animation(ciel), m_ciel(ciel) {}

void AnimationDegrade::setDepart(const QColor& bas, const QColor& haut) {
    // Colours are converted to RGB once, so apply can mix their channels directly.
    m_bas0 = bas.toRgb();
    m_haut0 = haut.toRgb();
}

void AnimationDegrade::setArrivee(const QColor& bas, const QColor& haut) {
    m_bas1 = bas.toRgb();
    m_haut1 = haut.toRgb();
}

// Each channel moves from the start colour toward the end colour by progress, then is rounded and
// kept within 0 to 255. For example, red going from 40 to 200 at progress 0.25 gives 40 + 160 x
// 0.25 = 80. The top colour goes at gradient stop 0 and the bottom colour at stop 1.
void AnimationDegrade::apply(double progress) {
    auto melange = [progress](const QColor& a, const QColor& b) {
        auto canal = [progress](int x, int y) { return qBound(0, arrondir(x + (y - x) * progress), 255); };
        return QColor(canal(a.red(), b.red()), canal(a.green(), b.green()), canal(a.blue(), b.blue()),
                      canal(a.alpha(), b.alpha()));
    };
    m_ciel->setFillGradient({{0.0, melange(m_haut0, m_haut1)}, {1.0, melange(m_bas0, m_bas1)}});
}
