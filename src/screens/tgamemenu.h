#pragma once

#include "game/ugame.h"
#include "ui/layout.h"

#include <QList>

#include <array>

namespace ui {
class BitmapListAnimation;
class ComboBox;
class EditBox;
class FlowLayout;
class FloatAnimation;
class GlowEffect;
class Image;
class Label;
class ListBox;
class MediaPlayer;
class NumberBox;
class Rectangle;
class RippleEffect;
class TabControl;
} // namespace ui

class TFondMenu;
struct TConfiguration;
class TVue3D;

// The main menu frame: a title sequence over a moving background, five buttons, and the panels they
// open (play with name entry and saved games, options, credits, high scores). Its option fields are
// the game's options, kept in the settings file and copied into the main window when a game starts.
// The main window handles the buttons that need it (quit, new game, load, options' OK, high scores).
// Every control is owned by the frame's control tree.
class TGameMenu : public ui::Layout {
    Q_OBJECT
public:
    explicit TGameMenu(ui::Control* parent);

    // Each showing of the menu: defaults, the settings file, music, the title sequence.
    void initialiser();
    // Leaving the menu: hidden, its music and every animation stopped (the panels keep their state).
    void quitter();
    // "Easy", "Normal" or "Hard" in the difficulty row.
    void afficherDifficulte();
    // The difficulty and date of the saved game selected in the load list, in lblInfo.
    void afficherInfos();
    // Reads the settings file, when there is one, into the options and their controls.
    // A file that is not the game's changes nothing and is reported through avis().
    void chargerConfiguration();
    // Writes the settings file from the options; false (reported through avis()) when it failed.
    bool sauvegarderConfiguration();
    // The key code of a key list's selection; a list without one gives its layout key.
    int codeTouche(const ui::ComboBox* liste) const;

    // The frame's own handlers.
    void btnPlayClick();
    void btnQuitPlayClick();
    void btnNewGameClick();
    void btnCancelPseudoClick();
    // A new game under a name that already has a save: asks before the save may be replaced.
    void demanderRemplacement(const QString& nom);
    void btnRemplacerNonClick();
    void btnLoadGameClick();
    void btnAnnulerClick();
    void btnOptionsClick();
    void btnOkOptionsClick();
    void btnCreditClick();
    void btnOkCreditsClick();
    void btnOkHallOfFameClick();
    void btnDifficultePrecClick();
    void btnDifficulteSuivClick();
    void btnViePrecClick();
    void btnVieSuivClick();
    void btnMusicNextClick();
    void btnSoundNextClick();
    void btnFPSNextClick();
    void ZoomPlusClick();
    void btnFullscreenNextClick();
    void btnFullScreenPreviousClick();
    // Opens a panel: shows it and fades it in.
    void ouvrirPanneau(ui::Control* panneau, ui::FloatAnimation* apparition);
    // Plays the click when sounds are on.
    void cliquer();

    // ---- The game's options ---------------------------------------------------------------
    TDifficulte difficulte = TDifficulte::normal;
    int nbVie = 3;
    float opacity = 0.6f;
    bool musics = true;
    bool sounds = true;
    bool showFPS = false;
    bool activerZoom = true;
    QString resolution = QStringLiteral("1920x1080"); // width "x" height, lower case

    // ---- Background, title and runner ------------------------------------------------------
    TFondMenu* recFond = nullptr;
    ui::FloatAnimation* aniFond = nullptr;
    TVue3D* Viewport3D1 = nullptr;
    ui::FloatAnimation* aniMenu1 = nullptr;
    ui::FloatAnimation* aniMenu2 = nullptr;
    QList<ui::FloatAnimation*> FloatAnimations; // FloatAnimation1 to FloatAnimation9
    ui::Image* imgTitre = nullptr;
    ui::FloatAnimation* aniTransparenceTitre = nullptr;
    ui::FloatAnimation* aniRemonteeTitre = nullptr;
    ui::FloatAnimation* aniRotationTitre = nullptr;
    ui::RippleEffect* RippleEffect1 = nullptr;
    ui::FloatAnimation* aniImgTitre = nullptr;
    ui::Layout* layBas = nullptr;
    ui::Image* joueur = nullptr;
    ui::BitmapListAnimation* aniPlayerCourtVersDroite = nullptr;
    ui::FloatAnimation* aniDeplacementJoueur = nullptr;
    ui::Label* Label13 = nullptr; // the footer link

    // ---- Menu ------------------------------------------------------------------------------
    ui::Layout* layMenu = nullptr;
    ui::FloatAnimation* aniApparitionMenu = nullptr;
    ui::FlowLayout* layIHM = nullptr;
    ui::Rectangle *btnPlay = nullptr, *btnCredit = nullptr, *btnHighScore = nullptr, *btnOptions = nullptr,
                  *btnQuitter = nullptr;
    ui::MediaPlayer* mpMusique = nullptr;
    ui::MediaPlayer* mpClic = nullptr;

    // ---- Play panel: new game and saved games --------------------------------------------------
    ui::Rectangle* layPlay = nullptr;
    ui::FloatAnimation* aniLayPlay = nullptr;
    ui::Rectangle *btnNewGame = nullptr, *btnLoadGame = nullptr;
    ui::Image* btnQuitPlay = nullptr;
    ui::Layout* layPseudo = nullptr;
    ui::EditBox* ePseudo = nullptr;
    ui::GlowEffect* effectValiderPseudo = nullptr;
    ui::Image *btnValiderPseudo = nullptr, *btnCancelPseudo = nullptr;
    // The question asked before a new game may replace a save; nomARemplacer is the name it is about.
    ui::Layout* layRemplacer = nullptr;
    ui::Label* lblRemplacer = nullptr;
    ui::Image *btnRemplacerOui = nullptr, *btnRemplacerNon = nullptr;
    QString nomARemplacer;
    ui::Layout* layLoad = nullptr;
    ui::ListBox* lbSaveStates = nullptr;
    ui::Label* lblInfo = nullptr;
    ui::Image *btnCharger = nullptr, *btnAnnuler = nullptr;

    // ---- Options panel -------------------------------------------------------------------------
    ui::Rectangle* layOptions = nullptr;
    ui::FloatAnimation* aniLayOptions = nullptr;
    ui::Image* btnOkOptions = nullptr;
    ui::Label *lblDifficulteValeur = nullptr, *lblVieValeur = nullptr, *lblMusicValeur = nullptr,
              *lblSoundValeur = nullptr, *lblFullscreenValeur = nullptr, *lblFPSValeur = nullptr,
              *lblZoomValeur = nullptr;
    ui::Rectangle *btnDifficultePrec = nullptr, *btnDifficulteSuiv = nullptr, *btnViePrec = nullptr,
                  *btnVieSuiv = nullptr, *btnMusicPrevious = nullptr, *btnMusicNext = nullptr,
                  *btnSoundPrevious = nullptr, *btnSoundNext = nullptr, *btnFullScreenPrevious = nullptr,
                  *btnFullscreenNext = nullptr, *btnFPSPrevious = nullptr, *btnFPSNext = nullptr,
                  *ZoomMoins = nullptr, *ZoomPlus = nullptr;
    ui::NumberBox* nbOpacity = nullptr;
    ui::Layout* layConfigTouche = nullptr;
    ui::ComboBox* cbTypeControl = nullptr;
    ui::TabControl* TabControl1 = nullptr;
    ui::ComboBox *cbUp = nullptr, *cbDown = nullptr, *cbLeft = nullptr, *cbRight = nullptr,
                 *cbAction = nullptr, *cbJump = nullptr;
    ui::ComboBox *cbJoypadBtnJump = nullptr, *cbJoypadBtnAction = nullptr, *cbJoypadBtnPause = nullptr;

    // ---- Credits and high scores ---------------------------------------------------------------
    ui::Rectangle* layCredits = nullptr;
    ui::FloatAnimation* aniLayCredits = nullptr;
    ui::Image* btnOkCredits = nullptr;
    ui::Label *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr,
              *Label15 = nullptr, *Label29 = nullptr, *Label12 = nullptr;
    ui::Rectangle* layHallOfFame = nullptr;
    ui::FloatAnimation* aniLayHallOfFame = nullptr;
    ui::Image* btnOkHallOfFame = nullptr;
    ui::Layout* lvHighScore = nullptr;
    static constexpr int kRangs = 7;
    std::array<ui::Layout*, kRangs> layLg{};
    std::array<ui::Image*, kRangs> imgRang{}; // Image3 to Image9: medals in the first three rows
    std::array<ui::Label*, kRangs> lblNom{}, lblScore{}, lblDifficulte{}, lblDate{};

signals:
    // Something the player should know (a settings file that could not be read or written).
    void avis(const QString& message);

private:
    void creerQuestionRemplacer(ui::Control* panneau);
    // Shows that part of the Play panel (name entry, replace question or load list) alone, in front.
    void montrerSousPanneau(ui::Layout* partie);
    void creerFond();
    void creerTitre();
    void creerMenu();
    void creerPanneauJouer();
    void creerSaisieNom(ui::Control* panneau);
    void creerChargement(ui::Control* panneau);
    void creerOptions();
    void creerLignesOptions(ui::Control* panneau);
    void creerTouches(ui::Control* panneau);
    void creerCredits();
    void creerHallOfFame();
    void demarrerTitre();
    // After a change of the window's size: the risen title and the resting runner follow the centre.
    void recentrer();
    void aniTransparenceTitreFinish();
    void aniRemonteeTitreFinish();
    void aniImgTitreProcess();
    void aniImgTitreFinish();
    void appliquerConfiguration(const TConfiguration& configuration);
};
