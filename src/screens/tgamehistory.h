#pragma once

#include "ui/animation.h"
#include "ui/layout.h"

#include <QColor>

namespace ui {
class Rectangle;
class Image;
class Label;
class MediaPlayer;
class FloatAnimation;
class BitmapListAnimation;
} // namespace ui

class AnimationDegrade;

// The story screen: the hero shows his ring of seven consoles, the sky darkens, a thief drops in,
// takes the ring and flies away (18 s in all). `btnPlay` ("Skip story", then "START") works at any
// time; its click belongs to the main window, which shows the world map.
class TGameHistory : public ui::Layout {
    Q_OBJECT
public:
    explicit TGameHistory(ui::Control* parent);

    // Resets the scene and its texts and starts the chain; the music plays when `musiques` is on.
    void initialiser();
    // Leaving the story: hidden, the chain, the hero and the music stopped.
    void quitter();

    // Copies of the menu's music and sound options, set by the screen switch.
    bool musiques = true;
    bool sons = true;

    ui::Rectangle* Rectangle1 = nullptr; // the sky
    AnimationDegrade* aniGradient = nullptr;
    ui::Image* imgNuit = nullptr;
    ui::FloatAnimation* aniNuit = nullptr;
    ui::Layout* Layout1 = nullptr; // the ring: a point at the centre of the scene
    ui::Image* consoles[7] = {};   // Image1 to Image7
    ui::FloatAnimation* aniConsoles = nullptr;
    ui::FloatAnimation* aniVol = nullptr;
    ui::Layout* Layout3 = nullptr; // the hero and his speech bubble
    ui::Layout* CalloutRectangle1 = nullptr;
    ui::Label* lblHistory = nullptr;
    ui::Image* Image8 = nullptr;
    ui::BitmapListAnimation* aniPlayer = nullptr;
    ui::Layout* Layout2 = nullptr; // the thief's side
    ui::Image* imgVoleur = nullptr;
    ui::BitmapListAnimation* aniVoleur = nullptr;
    ui::FloatAnimation* aniVoleurDescend = nullptr;
    ui::FloatAnimation* aniVoleurRemonte = nullptr;
    ui::Layout* CalloutRectangle2 = nullptr;
    ui::Label* lblVoleur = nullptr;
    ui::Rectangle* btnPlay = nullptr;
    ui::Label* lblPlay = nullptr;
    ui::MediaPlayer* mpMusique = nullptr;
    ui::MediaPlayer* mpClic = nullptr;

private:
    void creerCiel();
    void creerAnneau();
    void creerHeros();
    void creerVoleur();
    void creerBas();
    void arreterRecit();
    void poserHerosAuSol();

    void aniConsolesProcess();
    void aniConsolesFinish();
    void aniGradientFinish();
    void aniVoleurDescendFinish();
    void aniVolProcess();
    void aniVolFinish();
    void aniVoleurRemonteFinish();

    ui::Layout* contenu_ = nullptr; // the scene but the sky and the button, scaled down on small windows
    // False while the chain is stopped (on leaving, or by initialiser before it starts again): the
    // ends of its animations must not move the story on.
    bool recitActif_ = false;
};

// Animates a rectangle's two-colour vertical gradient (bottom colour, top colour) from one pair to
// another; it is a child of the rectangle.
class AnimationDegrade : public ui::Animation {
    Q_OBJECT
public:
    explicit AnimationDegrade(ui::Rectangle* ciel);

    void setDepart(const QColor& bas, const QColor& haut);
    void setArrivee(const QColor& bas, const QColor& haut);

protected:
    void apply(double progress) override;

private:
    ui::Rectangle* m_ciel;
    QColor m_bas0, m_haut0, m_bas1, m_haut1;
};
