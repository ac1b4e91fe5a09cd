/*
 * Builds the intro screen as a control tree: a full-screen black backdrop, the centred logo with a
 * "presents" label below it, and a dotted-edged black mask laid over the logo. Initialiser fits
 * the mask to the logo through ResizeIntro, starts the intro music, then starts aniScroll, which
 * narrows the mask. When aniScroll finishes, aniScrollFinish hides the mask and starts the label's
 * fade-in. ResizeIntro is also tied to resized, so a new window size re-lays the mask and resets
 * the width the scroll starts from.
 */
#include "screens/tgameintro.h"

#include "game/fabrique.h"
#include "game/usounds.h"
#include "game/uutils.h"
#include "ui/mediaplayer.h"

using namespace fabrique;

TGameIntro::TGameIntro(ui::Control* parent) : ui::Layout(parent) {
    setName(QStringLiteral("frmGameIntro"));
    setAlign(ui::Align::Client);

    // Fills the whole screen behind everything else; like the logo and the mask, it takes no
    // clicks.
    recFond = rectangle(this, QStringLiteral("recFond"), QSizeF(), Qt::black);
    recFond->setAlign(ui::Align::Contents);
    recFond->setHitTest(false);

    recQuenlix = creer<ui::Rectangle>(this, QStringLiteral("recQuenlix"));
    recQuenlix->setSize(QSizeF(500, 250));
    recQuenlix->setAlign(ui::Align::Center);
    recQuenlix->setStrokeKind(ui::StrokeKind::None);
    recQuenlix->setHitTest(false);
    QPixmap logo;
    if (chargerImage(logo, QStringLiteral("logo.png")))
        recQuenlix->setFillBitmap(logo);
    recQuenlix->setBitmapFill(ui::BitmapFill::Stretch);

    // Below the logo's middle: centred with a top margin of 200.
    Layout1 = disposition(recQuenlix, QStringLiteral("Layout1"), ui::Align::Center);
    Layout1->setSize(QSizeF(200, 50));
    Layout1->setMargins(QMarginsF(0, 200, 0, 0));
    Label1 = label(Layout1, QStringLiteral("Label1"), QStringLiteral("presents"), 28);
    Label1->setAlign(ui::Align::Client);
    alignerTexte(Label1, Qt::AlignCenter);
    Label1->setOpacity(0);
    // Opacity goes from 0 to 1 over 6 s; only aniScrollFinish starts it, so the label stays hidden
    // until the mask has closed.
    aniLibelle = animation(Label1, QStringLiteral("aniLibelle"), QStringLiteral("Opacity"), 0, 1, 6);
    aniLibelle->setInterpolation(ui::Interpolation::Sinusoidal);
    aniLibelle->setAnimationType(ui::AnimationType::InOut);

    recMasqueNoir = rectangle(this, QStringLiteral("recMasqueNoir"), QSizeF(512, 300), Qt::black);
    recMasqueNoir->setAlign(ui::Align::Center);
    recMasqueNoir->setOpacity(0.8);
    recMasqueNoir->setHitTest(false);
    recMasqueNoir->setStrokeColor(QColor(0xC8, 0xC8, 0xC8));
    recMasqueNoir->setStrokeThickness(6);
    recMasqueNoir->setStrokeDash(Qt::DotLine);
    recMasqueNoir->setStrokeSides(Qt::LeftEdge | Qt::RightEdge);
    aniScroll =
        animation(recMasqueNoir, QStringLiteral("aniScroll"), QStringLiteral("Size.Width"), 500, 0, 4);
    aniScroll->setDelay(1.5);
    aniScroll->setInterpolation(ui::Interpolation::Sinusoidal);
    aniScroll->setAnimationType(ui::AnimationType::InOut);
    aniScroll->setOnFinish([this](ui::Animation*) { aniScrollFinish(); });

    MediaPlayerMusique = new ui::MediaPlayer(this);
    MediaPlayerMusique->setObjectName(QStringLiteral("MediaPlayerMusique"));

    connect(this, &ui::Control::resized, this, &TGameIntro::ResizeIntro);
}

void TGameIntro::ResizeIntro() {
    recMasqueNoir->setVisible(true);
    recMasqueNoir->setPosition(recQuenlix->position());
    recMasqueNoir->setHeight(300);
    // Widened by two stroke thicknesses so the dotted left and right edges sit just outside the
    // logo: 500 + 2 × 6 = 512.
    recMasqueNoir->setWidth(recQuenlix->width() + 2 * recMasqueNoir->strokeThickness());
    aniScroll->setStartValue(recQuenlix->width());
}

void TGameIntro::Initialiser() {
    ResizeIntro();
    chargerSon(MediaPlayerMusique, QString::fromLatin1(nomsSons::musiqueIntro));
    MediaPlayerMusique->setVolume(volumeMusique);
    MediaPlayerMusique->play();
    aniScroll->setStopValue(0);
    aniScroll->start();
}

void TGameIntro::aniScrollFinish() {
    // Closed to nothing, its dotted edges would still cross the logo.
    recMasqueNoir->setVisible(false);
    aniLibelle->start();
}
