#pragma once

#include "ui/layout.h"

namespace ui {
class Rectangle;
class Image;
class Label;
class Timer;
class MediaPlayer;
class FloatAnimation;
class BitmapListAnimation;
class FillRGBEffect;
} // namespace ui

// The steps of the demonstration, in order.
enum class TAction { idle, left, right, up, down, jump, action, attack, back, front, runLeft, runRight };

// The how-to-play screen: every 2000 ms the hero performs the next of twelve moves while a caption
// names it and the matching control of a drawn pad glows gold and pulses; then the screen invites
// the player to start. The click on `btnPlay` belongs to the main window, which shows the story.
class TGameHowToPlay : public ui::Layout {
    Q_OBJECT
public:
    explicit TGameHowToPlay(ui::Control* parent);

    // Starts over from `idle`; the music plays once when `musiques` is on.
    void Initialiser();
    // Leaving the screen: hidden, the steps, the hero, the pad's pulses and the music stopped.
    void quitter();
    // Shows the step `action` (or the final invitation once `termine`).
    void afficherAction();

    TAction action = TAction::idle;
    bool termine = false;
    // Copies of the menu's music and sound options, set by the screen switch.
    bool musiques = true;
    bool sons = true;

    ui::Rectangle* recFond = nullptr;
    ui::Layout* layTitre = nullptr;
    ui::Layout* layHowToPlay = nullptr;
    ui::Image* imgJoueur = nullptr;
    ui::BitmapListAnimation* aniPlayer = nullptr;
    ui::FloatAnimation* aniDeplacement = nullptr;
    ui::FloatAnimation* aniDeplacement2 = nullptr;
    ui::Rectangle* recInfoSpecial = nullptr;
    ui::Label* lblInfoSpecial = nullptr;
    ui::Label* lblMessage = nullptr;
    ui::Layout* layIHMMobile = nullptr;
    ui::Layout *LeftBTN = nullptr, *UpBTN = nullptr, *DownBTN = nullptr, *RightBTN = nullptr,
               *ActionBTN = nullptr, *JumpBTN = nullptr;
    ui::Image *Image5 = nullptr, *Image8 = nullptr, *Image9 = nullptr, *Image6 = nullptr, *Image4 = nullptr,
              *Image2 = nullptr; // left, up, down, right, action, jump
    ui::Rectangle* btnPlay = nullptr;
    ui::Label* lblPlay = nullptr;
    ui::FillRGBEffect* rgbEffect = nullptr;
    ui::FillRGBEffect* rgbEffect2 = nullptr;
    ui::Timer* tChangementAction = nullptr;
    ui::FloatAnimation* aniZoom = nullptr;
    ui::FloatAnimation* aniZoom2 = nullptr;
    ui::MediaPlayer* mpMusique = nullptr;
    ui::MediaPlayer* mpClic = nullptr;

private:
    void creerScene();
    void creerManette();
    ui::Image* creerTouche(ui::Layout* groupe, const QString& nomBouton, const QString& nomImage,
                           const QString& fichier, QPointF position, double largeur, ui::Layout** bouton);
    void reinitialiserTouches();
    void surligner(ui::FillRGBEffect* effet, ui::FloatAnimation* pulsation, ui::Image* icone, double de,
                   double a);
    void deplacer(TAction etape);
    // Stops the hero's movements where they are, without the next part of a jump or run following.
    void arreterDeplacements();
    void jouerPlanche(const QString& planche, int images, bool boucle, double duree);

    void tChangementActionTimer();
    void aniDeplacementFinish();
    void aniZoomFinish();

    ui::Layout* contenu_ = nullptr; // everything but the sky, scaled down on small windows
    double solY_ = 0;               // the hero's Y when standing on the ground
};
