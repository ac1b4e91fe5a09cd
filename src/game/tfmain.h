#pragma once

#include "game/highscores.h"
#include "game/ugame.h"
#include "ui/gamepad.h"
#include "ui/window.h"

#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace ui {
class Animation;
class Control;
class Layout;
class Rectangle;
class Image;
class Label;
class Timer;
class MediaPlayer;
class FloatAnimation;
class BitmapListAnimation;
class PixelateEffect;
class InnerGlowEffect;
class GlowEffect;
class GreyOutEffect;
class ShadowEffect;
} // namespace ui

class QPainter;
class TVXRTimeline;
class TScrolling;
class TMeteo;
class TGameIntro;
class TGameMenu;
class TfMap;
class TfStore;
class TGameHistory;
class TGameHowToPlay;
struct TNiveauTexte;

// What became of a level load: refused (nothing changed; erreur names the level, the key and the
// reason) or built, perhaps with pictures that are not embedded (avertissements, drawn as nothing).
struct TChargementNiveau {
    bool ok = false;
    QString erreur;
    QStringList avertissements;
};

// The screens, in this order.
enum class TStage { intro, menu, map, jeu, history, howToPlay };

// Date-time values are counted in days, as the game's clock arithmetic expects.
using TDateTime = double;

// ---- Play: tick, movement, collisions, camera, planes, level start and lives ------------
// What the collision test met last, in the order the tests run.
enum class TCollisionAvec { pasDeCollision, avecPlateforme, avecDecor, avecEnnemi, avecSpecial, avecBonus };
// The axes along which the parallax layers move.
enum class TAxes { x, y, all };
// A Qt key (Qt::Key) as the code that key bindings store: arrows 37 to 40, Escape 27, Enter 13,
// Shift 16, Control 17, Space 32, letters as their lower-case character codes (97 to 122), other
// printable keys as their ASCII codes unless that code is one of the named keys'; 0 for the rest.
int codeToucheVirtuel(int cleQt);

// The main window: every component of the game and all game state, in plain fields.
// Components are owned by the control tree (Qt parents); the window owns the bitmaps,
// the falling-platform timeline, the weather and the element lists.
class TfMain : public ui::Window {
    Q_OBJECT
public:
    TfMain();
    ~TfMain() override;
    TfMain(const TfMain&) = delete;
    TfMain& operator=(const TfMain&) = delete;

    // Life cycle.
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void appliquerPolice(const QString& famille, ui::Control* controle);
    void remplirEnergie();
    void libererListes();

    // Screen switch.
    void afficherStage(TStage stage);
    void calculerDemiZoneJeu();
    // Enters the level of that name (any case) at a start tile (-1, -1: its own start) and plane
    // (1 front, 2 back), or returns to the world map for "map"; a level that is not embedded leads
    // to the world map.
    void allerAuNiveau(const QString& nom, int colonne, int ligne, int plan);
    void initialiserFrame();

    // Level loader. The text is read and checked whole before the current level is cleared, so a
    // refused text leaves the current level as it was. nomfic names an embedded level in any case.
    TChargementNiveau chargerNiveau(const QString& nomfic);
    // Starts decoding the pictures of that level on worker threads, so that entering it waits for
    // nothing: called when the player is about to enter it (a door, a zone of the map under the mouse).
    void preparerNiveau(const QString& nomfic);
    TChargementNiveau chargerNiveauTexte(const QByteArray& texte, const QString& nomNiveau);
    // Empties every level container and catalogue; safe at any time, a second call changes nothing.
    // What play lends to level objects (falling-platform timeline, hit-point bar, hit flash) is given
    // back to the window first.
    void initialiserConteneurs();
    void SupprimerAnimations(ui::Control* unRec);
    // The level containers, front plane first, in the order clearing empties them.
    QList<ui::Control*> conteneursNiveau() const;

    // Generators: one placement text of one plane each (niveau2 false: the front plane). Element
    // images take the names, containers, tags and child order the collision test relies on.
    void genererDecor(const QString& decor, bool niveau2);
    void genererDecorFromTileSet(const QString& decor, bool niveau2);
    void genererDecorImage(const QString& decor, bool niveau2);
    void genererBonus(const QString& bonus, bool niveau2);
    void genererPlateformes(const QString& plateforme, bool niveau2);
    void creerAnimationPlateformeTournante(const QString& animation, ui::Image* image);
    void genererEnnemis(const QString& ennemi, bool niveau2);
    void genererSpeciaux(const QString& speciaux, bool niveau2);
    // Turns a movement text into started float animations of `parent` (seconds); `ennemi` asks for the
    // turn-around at the end of each pass, `aleatoire` for a start delay of 0 to 5 whole seconds.
    void CreerAnimation(const QString& animation, ui::Image* parent, bool ennemi, bool aleatoire);
    // Finish event of an enemy's movement: the enemy faces the other way and runs the pass back.
    void DeplacerEnnemiFinish(ui::Animation* Sender);

    // ---- Play: tick, movement, collisions, camera, planes, level start and lives ---------
    // Connects the tick, run and frame-rate timers, the hero's and the planes' animations, the keys,
    // the window's paint and resize to the handlers below. Called once, when the window is made.
    void brancherJeu();
    // Game tick: one fixed step every 16 ms of the scheduler; speeds are level pixels per step.
    void tGameloopTimer();
    void executerBoucleJeu();
    void entretenirMusique();
    void centrerNuit();
    // One painted frame while the play area shows; tFPSTimer shows and resets the count each second.
    void FormPaint();
    void tFPSTimer();
    // A normal level's step; the bonus stage's step, and its end (time up or a cloud touched).
    void executerBoucleNormale();
    void executerBoucleBonus();
    void terminerBonus();
    // Sets the won flag of the bonus stage named by nomNiveauBonus.
    void gagnerBonus();
    // The clock label's step in a normal level, and its red blinking.
    void avancerChrono();
    void clignoterChrono();
    // maxTime - tempsEcoule - (now - heureDebut), in days; negative once the time is up.
    TDateTime tempsRestant() const;

    // The return to the map of allerAuNiveau: saved game, then the zone's bonus stage or the map.
    void retournerCarte();
    // Music, tick and level stopped and cleared; quitterVersCarte then shows the world map.
    void arreterNiveau();
    void quitterVersCarte();

    // Movement step and collision test, against the plane the hero is on.
    void deplacerJoueur();
    TCollisionAvec testerCollisions();
    void aniParticuleBonusFinish(ui::Animation* Sender);
    void aniParticuleBonusProcess(ui::Animation* Sender);
    // The steps of the collision test; p is the hero's position in whole pixels. Each returns
    // whether its kind took effect.
    void porterParPlateforme(ui::Image* q);
    void faireTomberPlateforme(ui::Image* q);
    void suivrePlateforme(ui::Image* q, const QString& propriete);
    bool ramasserBonus(QPoint p);
    void mangerNourriture(int points);
    bool toucherSpecial(QPoint p);
    void afficherMessageSpecial(QPoint p, const ui::Image* s);
    bool toucherDecorBloquant(QPoint p);

    // Keyboard: key events only set and clear held flags; gererTouches acts on them once per step.
    void FormKeyDown(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift);
    void FormKeyUp(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift);
    void gererTouches();
    void avancer();
    void reculer();
    void sauter();
    void orienterSaut();
    void animerHaut();
    void accroupir();
    void gererAction();
    // The hero can strike: he owns a sword, whichever.
    bool possedeEpee() const;
    void stopperMouvement(bool droite);
    void relacherHautBas();
    // droite: the key pressed is right (else left).
    void autoriserCourse(bool droite);
    void gererRelacheCourse();
    void initialiserTouches(bool initierAction);
    void setAnimationPrecedente();
    // The hero's sprite animation shows this sheet of that many frames.
    void poserFeuille(const QPixmap& feuille, int images);
    // The hero's position in the level, each axis rounded half to even.
    QPoint getPositionJoueur() const;
    void animerPoussiereSaut();
    void aniPoussiereFinish(ui::Animation* Sender);
    void tPeutCourirTimer();
    void tCourtTimer();
    void tJoypadTimer();
    // Reads the joypad (opened at the first reading) and sends its presses and releases through
    // the key events, as the keys bound to the same commands would.
    void lireJoypad();
    void presserJoypad(size_t commande);
    void relacherJoypad(size_t commande);
    // Lets go of whatever the joypad holds, as when it is switched off.
    void lacherJoypad();
    // At a level's start with the joypad chosen and none connected, a short message says so.
    void signalerJoypadAbsent();

    // Camera, parallax and planes. The hero stays put on screen; the level layers move instead.
    void calculerBornes();
    void deplacerNiveaux();
    void deplacementNormal();
    void deplacementBornerX();
    void deplacementBornerY();
    void deplacementBornerHautBas();
    void deplacementBornerHautBasEtGaucheDroite();
    float deplacementVertical() const;
    // Both planes and the front decor, which move together (the back plane demiTile higher).
    void placerPlansX(double x);
    void placerPlansY(double y);
    void deplacerScrollings(TAxes axe, float vitesseX, float vitesseYScolling, bool deplacementPlateforme);
    void mettreScrollingPremierPlan();
    void gererAnimations();
    bool Niveau2Possible() const;
    void passerSurPlan2();
    void passerSurPlan1();
    void placerSurPlan2();
    void placerSurPlan1();
    // The move itself: avecSaut for a jump, without one for a teleport.
    void changerPlan(bool versPlan2, bool avecSaut);
    // The night mask, the foreground parallax layers and the HUD over the planes, in that order.
    void mettreIHMDevant();
    void aniBasculePlan2Process(ui::Animation* Sender);
    void aniBasculePlan2Finish(ui::Animation* Sender);
    void aniBasculePlan1Process(ui::Animation* Sender);
    void aniBasculePlan1Finish(ui::Animation* Sender);
    void aniZoomProcess(ui::Animation* Sender);
    void FormResize();

    // Level start, lives and game over. plan 1 is the front plane, any other value the back plane;
    // initX and initY are a start tile, both -1 for the level's own start position.
    void initialiserNiveau(bool complet, int initX, int initY, int plan);
    // Its steps, in the order it runs them.
    void placerNuit();
    void preparerJoueur();
    void choisirPlanDepart(int plan);
    void placerAuDepart(int initX, int initY);
    void commencerNiveau(bool caseDonnee);
    void ajusterZoneJeu();
    void rangerZoneJeu();
    void placerScrollingsAuDepart();
    void lancerNiveau();
    bool estFinDeJeu();
    void mourir();
    void aniPlayerFinish(ui::Animation* Sender);
    void terminerPartie();
    void arreterJeu();
    void ajouterHighScore();
    void libererPlateformeTombe();
    // The level's wall clock, in days; the window's scheduler clock in play and in tests.
    TDateTime maintenant() const;
    // Remaining level time as "nn:ss".
    static QString formaterChrono(TDateTime temps);

    // ---- Components of the play area -------------------------------------------------
    ui::Layout* layZoneJeu = nullptr;
    ui::Image* joueurPoussiere = nullptr;
    ui::BitmapListAnimation* aniPoussiere = nullptr;
    ui::Layout* layNiveau = nullptr;
    ui::Layout* layNiveau2 = nullptr;
    ui::Layout* recDecorDevant = nullptr;
    ui::Layout* layIHM = nullptr;
    ui::Rectangle* recInfoSpecial = nullptr;
    ui::Label* lblInfoSpecial = nullptr;
    ui::PixelateEffect* PixelateEffect = nullptr;
    ui::FloatAnimation* aniPixel = nullptr;
    ui::FloatAnimation* aniPixel2 = nullptr;
    ui::Image* joueurBonus = nullptr;
    ui::BitmapListAnimation* aniPlayerJoueurBonus = nullptr;
    ui::Layout* layMeteo = nullptr;
    ui::FloatAnimation* aniZoom = nullptr;

    // Plane containers: front plane (layNiveau) and back plane (layNiveau2).
    ui::Rectangle* recDecor = nullptr;
    ui::Rectangle* recDecorAnime = nullptr;
    ui::Rectangle* recDecorBloquant = nullptr;
    ui::Rectangle* recPlateforme = nullptr;
    ui::Rectangle* recPlateformeTournante = nullptr;
    ui::Rectangle* recBonus = nullptr;
    ui::Rectangle* recEnnemi = nullptr;
    ui::Rectangle* recSpeciaux = nullptr;
    ui::Rectangle* recDecor2 = nullptr;
    ui::Rectangle* recDecorAnime2 = nullptr;
    ui::Rectangle* recDecorBloquant2 = nullptr;
    ui::Rectangle* recPlateforme2 = nullptr;
    ui::Rectangle* recBonus2 = nullptr;
    ui::Rectangle* recEnnemi2 = nullptr;
    ui::Rectangle* recSpeciaux2 = nullptr;

    // The hero and what the front plane holds besides its containers.
    ui::Image* joueur = nullptr;
    ui::BitmapListAnimation* aniPlayer = nullptr;
    ui::InnerGlowEffect* effetTouche = nullptr;
    ui::FloatAnimation* aniGoto = nullptr;
    ui::FloatAnimation* aniBasculePlan2 = nullptr;
    ui::FloatAnimation* aniBasculePlan1 = nullptr;
    ui::Rectangle* recNuit = nullptr;
    ui::Rectangle* recNuitHaut = nullptr;
    ui::Rectangle* recNuitBas = nullptr;
    ui::Rectangle* recNuitGauche = nullptr;
    ui::Rectangle* recNuitDroite = nullptr;
    ui::Rectangle* recEnergieEnnemi = nullptr;
    ui::Rectangle* recMarqueurEnergieEnnemi = nullptr;

    // HUD.
    ui::Layout* layChrono = nullptr;
    ui::Layout* layEnergie = nullptr;
    ui::Rectangle* recEnergie = nullptr;
    ui::Rectangle* recMarqueurEnergie = nullptr;
    ui::Layout* layPoints = nullptr;
    ui::Label* lblNbPoints = nullptr;
    ui::Layout* layVie = nullptr;
    ui::Image* imgVie = nullptr;
    ui::Label* lblNbVie = nullptr;
    ui::Layout* layDiamants = nullptr;
    ui::Image* imgDiamant = nullptr;
    ui::Label* lblNbBonus = nullptr;
    ui::Layout* layDemo = nullptr;
    ui::Layout* layHautDroite = nullptr;
    ui::Label* lblChrono = nullptr;
    ui::FloatAnimation* aniChrono = nullptr;
    ui::Rectangle* layPlan = nullptr;
    ui::Label* lblPlan = nullptr;
    ui::Label* lblFPS = nullptr;
    ui::Layout* layNomNiveau = nullptr;
    ui::Label* lblNomNiveau = nullptr;
    ui::FloatAnimation* aniNomNiveau = nullptr;
    ui::Rectangle* recDemo = nullptr;

    // ---- Components outside the play area --------------------------------------------
    TGameIntro* frmGameIntro = nullptr;
    TGameMenu* frmGameMenu = nullptr;
    TfMap* frmMap = nullptr;
    TfStore* frmStore = nullptr;
    TGameHistory* frmGameHistory = nullptr;
    TGameHowToPlay* frmGameHowToPlay = nullptr;
    ui::Rectangle* recWaiting = nullptr;
    ui::Label* lblWaiting = nullptr;
    ui::Image* imgPause = nullptr;
    ui::Rectangle* recMenuPause = nullptr;
    ui::Image* imgMusics = nullptr;
    ui::Image* imgSound = nullptr;
    ui::Image* imgJoypad = nullptr;
    ui::Image* imgFPS = nullptr;
    ui::GreyOutEffect* FillRGBEffectMusics = nullptr;
    ui::GreyOutEffect* FillRGBEffectSounds = nullptr;
    ui::GreyOutEffect* FillRGBEffectJoypad = nullptr;
    ui::GreyOutEffect* FillRGBEffectFPS = nullptr;
    ui::Layout* layGameOver = nullptr;
    ui::Image* imgGameover = nullptr;
    ui::Rectangle* btnBackToMenu = nullptr;
    ui::Layout* layBonus = nullptr;
    ui::Image* imgReady = nullptr;
    ui::FloatAnimation* aniReady = nullptr;
    ui::Image* imgGo = nullptr;
    ui::FloatAnimation* aniGo = nullptr;
    ui::Label* lblMessageBonus = nullptr;
    ui::FloatAnimation* aniLblMessageBonus = nullptr;
    ui::Rectangle* rectangleBonusFin = nullptr;
    ui::Label* lblFinBonus = nullptr;
    ui::Image* imgFinBonus = nullptr;
    ui::Rectangle* btnPlay = nullptr;
    ui::Image* iExplosion = nullptr;
    ui::BitmapListAnimation* aniExplosion = nullptr;
    ui::Image* iParticuleBonus = nullptr;
    ui::FloatAnimation* aniParticuleBonus = nullptr;
    ui::InnerGlowEffect* effetToucheEnnemi = nullptr;
    ui::Layout* layIHMMobile = nullptr;

    ui::Timer* tGameloop = nullptr;
    ui::Timer* tFPS = nullptr;
    ui::Timer* tInvincible = nullptr;
    ui::Timer* tPeutCourir = nullptr;
    ui::Timer* tCourt = nullptr;
    ui::Timer* tEnnemiTouche = nullptr;
    ui::Timer* tJoypad = nullptr;

    ui::MediaPlayer* MediaMusique = nullptr;
    ui::MediaPlayer* MediaMusiqueBoss = nullptr;
    ui::MediaPlayer* MediaSaut = nullptr;
    ui::MediaPlayer* MediaTomber = nullptr;
    ui::MediaPlayer* MediaTouche = nullptr;
    ui::MediaPlayer* MediaBonusNourriture = nullptr;
    ui::MediaPlayer* MediaBonusDiamant = nullptr;
    ui::MediaPlayer* MediaEnnemiTouche = nullptr;
    ui::MediaPlayer* mediaCoup = nullptr;
    ui::MediaPlayer* mpGetConsole = nullptr;
    ui::MediaPlayer* mpVie = nullptr;
    ui::MediaPlayer* mpEnnemiMeurt = nullptr;
    ui::MediaPlayer* mpJoueurMeurt = nullptr;
    ui::MediaPlayer* mpUpgradePlayer = nullptr;
    ui::MediaPlayer* mpMusiqueGameover = nullptr;

    THighScoreTable memHighScore;
    QString ficBDD;

    // ---- Hero: physics and pose -----------------------------------------------------
    float vitesseX = 0;
    float vitesseY = 0;
    float gravite = 0;
    float vitesseXMax = 0;
    float vitesseXMaxCourt = 0;
    float vitesseXMaxEnMontee = 0;
    float vitesseXMaxEnMonteeCourt = 0;
    float vitesseYMax = 0;
    float accelerationH = 0;
    float accelerationV = 0;
    float oldPosY = 0;
    float oldPlateformePosX = 0;
    float demiJoueurW = 0;
    QRect playerHitBox;
    TDirection direction = TDirection::droite;
    TDirection oldDirection = TDirection::droite;
    TAnimationJoueur oldAnimation = TAnimationJoueur::idleDroite;
    bool estSurPlan2 = false;
    bool basculePlanEnCours = false;
    bool enCollisionAvecPlateforme = false;
    bool enCollisionAvecEnnemi = false;
    bool attaqueEncours = false;
    bool gestionAttaqueEncours = false;
    bool aniPoussiereJouee = false;
    bool peutCourir = false;
    bool peutCourirDroite = false;
    bool peutCourirGauche = false;
    bool joueurCourt = false;
    bool invincible = false;
    bool estMort = false;
    int attaque = 0;
    int oldTileX = 0;
    QString nomDecorTouche;
    ui::FloatAnimation* animationAArreter = nullptr;

    // ---- Keys and input --------------------------------------------------------------
    bool toucheDroite = false;
    bool toucheGauche = false;
    bool toucheHaut = false;
    bool toucheBas = false;
    bool toucheSauter = false;
    bool toucheAction = false;
    bool toucheJoypadPause = false;
    int codeToucheDroite = 0;
    int codeToucheGauche = 0;
    int codeToucheHaut = 0;
    int codeToucheBas = 0;
    int codeToucheSaut = 0;
    int codeToucheAction = 0;
    bool useJoypad = false;
    std::unique_ptr<ui::Gamepad> manette;
    // Held at the last reading: right, left, down, up, jump, action, pause.
    std::array<bool, 7> joypadTenu{};

    // ---- View and level geometry -------------------------------------------------------
    float SCALE = 0;
    float demiZoneJeuW = 0;
    float demiZoneJeuH = 0;
    bool bornerADroite = false;
    bool bornerAGauche = false;
    bool bornerEnHaut = false;
    bool bornerEnBas = false;
    int TileSize = 0;
    float demiTile = 0;
    int nbCol = 0;
    int nbLg = 0;
    int nbTilePerLine = 0;
    int playerStartPosX = 0;
    int playerStartPosY = 0;
    int attaqueHitBox = 0;

    // ---- Level settings and texts ----------------------------------------------------
    QString musique;
    QString meteo;
    bool night = false;
    bool needConsole = false;
    bool niveauBonus = false;
    TDateTime MaxTimeEasy = 0;
    TDateTime MaxTimeNormal = 0;
    TDateTime MaxTimeDifficult = 0;
    QString decor, decorImage, decorFromTileSet, plateformes, bonus, ennemis, ennemisNormal, ennemisDifficile,
        speciaux;
    QString decor2, decorImage2, decorFromTileSet2, plateformes2, bonus2, ennemis2, ennemisNormal2,
        ennemisDifficile2, speciaux2;
    bool decorAnimeDevantDecor = false;
    bool decorAnime2DevantDecor2 = false;

    // ---- Zone run and progress ---------------------------------------------------------
    QString playerName;
    TDifficulte difficulte = TDifficulte::facile;
    QString nomNiveau;
    QString niveau;
    QString nomNiveauBonus;
    bool accesVillage = false;
    bool accesJungle = false;
    bool accesGrotte = false;
    bool accesDesert = false;
    bool accesMontagnes = false;
    bool accesChateau = false;
    bool consoleAttrapee = false;
    bool aNes = false, aMS = false, aPC = false, aMD = false;
    bool aSNES = false, aNeo = false, aSuper = false;
    bool aNesBonus = false, aMSBonus = false, aPCBonus = false, aMDBonus = false, aSNESBonus = false,
         aSuperBonus = false;
    bool oneLife = false;
    bool aEpee = false, aEpee2 = false, aEpee3 = false;
    int puissanceEpee = 0;
    bool aSuperBottes = false;
    int tEnnemiToucheDelais = 0;

    // ---- Counters and energy -----------------------------------------------------------
    int nbVie = 0;
    int nbVieMaxOption = 0;
    int nbPoints = 0;
    int nbBonus = 0;
    int nbBonusOr = 0;
    int nbBonusMax = 0; // diamonds placed in the level
    float nbEnergie = 0;
    float maxEnergie = 0;
    float endurance = 0;
    int FPaintCount = 0;

    // ---- Clocks ------------------------------------------------------------------------
    TDateTime heureDebut = 0;
    TDateTime tempsEcoule = 0;
    TDateTime tempsEcouleTotal = 0;
    TDateTime maxTime = 0;
    TDateTime saveTime = 0;

    // ---- Options and play state --------------------------------------------------------
    bool musiques = false;
    bool sons = false;
    bool activerZoom = false;
    float opacity = 0;
    bool enPause = false;
    bool musiqueChangee = false;
    bool aniPlateformeTombeJouee = false;

    // ---- Owned objects -----------------------------------------------------------------
    QList<TScrolling*> listeScrollings;
    std::vector<TDecor> listeDecor;
    std::vector<std::unique_ptr<TDecorFromTile>> listeDecorsTileset;
    std::vector<TBonus> listeBonus;
    std::vector<TEnnemi> listeEnnemis;
    std::vector<TSpecial> listeSpecial;
    std::vector<std::unique_ptr<TPlateforme>> listePlateformes;
    QList<ui::Image*> listeEnnemisBonus;
    QList<ui::Image*> listeBonusOrBonus;
    TVXRTimeline* aniPlateformeTombe = nullptr;
    std::unique_ptr<TMeteo> flocons;

    QPixmap playerIdle, playerIdleGauche, playerWalk, playerWalkGauche, playerRun, playerRunGauche;
    QPixmap playerSauter, playerSauterGauche, playerSauterFin, playerSauterFinGauche, playerSauterDerriere,
        playerSauterDevant;
    QPixmap playerCrouch, playerCrouchGauche, playerHit, playerHitGauche;
    QPixmap playerAttaque1, playerAttaque1Gauche, playerAttaque2, playerAttaque2Gauche, playerAttaqueAir,
        playerAttaqueAirGauche;
    QPixmap playerMort, playerMortGauche, dustJump, dustLand;
    QPixmap tileSet, tileSet2;

    // ---- Screen buttons, saved games and messages (tfmain_boutons.cpp, tfmain_sauvegarde.cpp) ----
    bool aFreeze = false; // the freeze item bought in a shop
    // The handlers of the frames' buttons that change the game or move to another screen.
    void frmGameIntroaniLibelleFinish();
    void frmGameMenubtnQuitterClick();
    void frmGameMenubtnQuitPlayClick();
    // A new game under the name typed; a name that cannot name a save lights the box red instead.
    void frmGameMenubtnValiderPseudoClick();
    // The player agreed that the new game may replace the save of the name asked about.
    void frmGameMenubtnRemplacerOuiClick();
    // Starts a new game under a valid name, as the name entry's OK does.
    void commencerPartie(const QString& nom);
    // Enter (or the keypad's Enter) in the name box validates the name.
    void frmGameMenuePseudoKeyDown(int key);
    void frmGameMenubtnChargerClick();
    void frmGameMenubtnOkOptionsClick();
    void frmGameMenubtnHighScoreClick();
    void frmMapImage2Click();
    void btnBackToMenuClick();
    void frmGameHistorybtnPlayClick();
    void frmGameHowToPlaybtnPlayClick();
    // Opens the zones a caught console opens, then writes the saved game of `nom` from the game as it
    // stands. False, and reported to the player, when the name cannot name a file or the write failed.
    bool sauvegarderPartie(const QString& nom);
    // Loads the save selected in the menu's load list and shows the world map. Nothing selected: only
    // the click. False when the save could not be loaded: it is reported and nothing changes.
    bool chargerPartie();
    // A short message in front of every screen, fading out after a few seconds.
    void afficherMessage(const QString& texte);
    ui::Rectangle* recMessage = nullptr;
    ui::Label* lblMessage = nullptr;
    ui::FloatAnimation* aniMessage = nullptr;

    // Return (or the keypad's Enter) clicks the main button of the screen in front, if it has one;
    // on the Game Over screen Escape and Space lead back to the menu as well.
    void confirmerEcran(int key);
    ui::Control* boutonPrincipal() const;
    // How much the HUD and the panels over play grow in this window: 1 up to 736 pixels high.
    double echelleEcran() const;
    void mettreAEchelleCalques();

private:
    void initialiserBoutons();
    void clicMenu();
    void choisirTouches();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void creerComposants();
    void creerZoneJeu();
    void creerPlans();
    void creerJoueur();
    void creerNuit();
    void creerHUD();
    void creerHUDGauche();
    void creerHUDDroite();
    // The HUD's scale: larger in taller windows, the play area's zoom undone while on it.
    void mettreAEchelleIHM();
    void creerCadres();
    void creerPause();
    void creerGameOver();
    void creerBonus();
    void creerEffetsEnnemi();
    void creerTimers();
    void creerMediaPlayers();
    void placerZonesCarte();
    // The window takes the offered size the option names (the default for any other text), or the
    // largest offered size its screen shows whole.
    void appliquerResolution(const QString& option);
    // Hides and stills every screen but the one about to show; quitterJeu hides play and its layers.
    void quitterEcrans(TStage montre);
    void quitterJeu();
    void afficherIntro();
    void afficherMenu();
    void afficherCarte();
    void afficherJeu();
    void afficherHistoire();
    void afficherCommentJouer();
    // Play left for another screen: what only play drew is given back (once, not on every switch).
    void rendreMemoireJeu();
    void rendrePiecesPretees();
    void appliquerReglages(const TNiveauTexte& n);
    void appliquerMeteo();
    void chargerSprites(const TNiveauTexte& n);
    void creerScrollings(const TNiveauTexte& n);
    void remplirCatalogues(const TNiveauTexte& n);
    void construirePlan(bool niveau2);
    void empilerConteneurs();
    void annoncerCouches();

    bool montre_ = false;
    bool detruit_ = false;
    bool jeuOuvert_ = false; // play was shown and not yet left for another screen

    // ---- Play: enemy contact and sword combat, special objects, pause, bonus stage, weather ----
public:
    // Connects the timers, transitions, pause-menu icons, bonus-stage animations and the weather
    // layer's paint to the handlers below; calling it again changes nothing.
    void lierActionsJeu();

    // The enemy step of the collision test: the player at p (whole level pixels) against the enemies
    // of the plane the player is on. Returns avecEnnemi when an enemy hurt the player, else resultat.
    TCollisionAvec testerCollisionsEnnemis(QPoint p, TCollisionAvec resultat);
    void tInvincibleTimer(QObject* Sender);
    void tEnnemiToucheTimer(QObject* Sender);
    void aniExplosionFinish(ui::Animation* Sender);

    // Carries out the action text (tag text) of recInfoSpecial: shop, teleport, level or map exit.
    void executerActionSpecial();
    void aniPixelFinish(ui::Animation* Sender);
    void aniPixel2Finish(ui::Animation* Sender);
    void aniGotoFinish(ui::Animation* Sender);
    // champs: "goto", column, row, plane; the numbers are read strictly, a bad text changes nothing.
    void teleporterJoueur(const QStringList& champs);

    // Toggles the pause; avecImage shows or hides the pause picture with it.
    void basculerPause(bool avecImage);
    void imgMusicsClick();
    void imgSoundClick();
    void imgJoypadClick();
    void imgFPSClick();

    // Bonus stage: set-ups (gold items, then clouds), the opening, one tick of each mover, the
    // end test and the result panel's "Ok". Speeds in pixels per tick.
    void initialiserBonusOr();
    void initialiserNuages();
    void aniReadyFinish(ui::Animation* Sender);
    void aniGoFinish(ui::Animation* Sender);
    void deplacerBonusOr();
    void deplacerNuages();
    void deplacerJoueurBonusDroite();
    void deplacerJoueurBonusGauche();
    void deplacerJoueurBonusHaut();
    void deplacerJoueurBonusBas();
    bool estFinBonus();
    TCollisionAvec testerCollisionsBonus();
    void btnPlayClick(QObject* Sender);

    // Weather: replace flocons with rain (800 drops) or snow (250 flakes) over the play area.
    void creerPluie();
    void creerNeige();
    void layMeteoPaint(QObject* Sender, QPainter* c, const QRectF& area);
    void deplacerMeteo();

private:
    void frapperEnnemi(ui::Image* ennemi);
    void vaincreEnnemi(ui::Image* ennemi);
    void reactionEnnemi(ui::Image* ennemi, float pv);
    // Holds (or frees) the walk of the enemy in its hit reaction.
    void tenirEnnemiTouche(bool tenir);
    TCollisionAvec toucherEnnemi(ui::Image* ennemi, TCollisionAvec resultat);
    // Frees an enemy image, taking back first what play lent it.
    void libererEnnemi(ui::Image* ennemi);
    void quitterPourNiveau();
    void placerVueTeleport();
    ui::Image* creerBonusOr();
    ui::Image* creerNuage();
    void placerADroite(ui::Image* image, int ecart);
    void libererImagesBonus();

    bool actionsJeuLiees_ = false;
    QString actionSpeciale_; // the action text being carried out

    // ---- Frames: zone choice on the world map and the shop ---------------------------------
public:
    // Connects the world map's zones and the shop's tiles and buttons to the handlers below;
    // called once, when the frames are made.
    void lierCadres();
    // A zone of the map starts its first level (and remembers its bonus stage); locked zones do nothing.
    void frmMapimgForetClick();
    void frmMapimgVillageClick();
    void frmMapimgJungleClick();
    // Fills the shop from a special object's action text "store:" title ":" message lines
    // separated by "|", un-greys what the player's purchases allow, and shows it centred in front.
    // The caller has paused the game; Exit emits boutiqueQuittee so that it resumes it.
    void ouvrirBoutique(const QString& texteAction);
    // Shows the confirmation for an article key ("sword1" ... "meat"); an unknown key does nothing.
    void preparerAchat(const QString& article);
    // Pays for the pending article and applies it; without enough diamonds it does nothing.
    void frmStorebtnBuyClick();
    // Hides the shop (a pending confirmation stays) and emits boutiqueQuittee.
    void frmStorebtnForgeBackClick();

signals:
    // The shop's Exit: the game is to resume (the pause toggles without the pause picture).
    void boutiqueQuittee();

private:
    void choisirZone(const QString& premierNiveau, const QString& zone, const QString& bonus);
    void appliquerAchat(const QString& article);

    // ---- Play: held keys, pause bookkeeping, platforms that fell ----------------------------
protected:
    // In play a key's auto-repeat presses are dropped: only real presses act.
    void keyPressEvent(QKeyEvent* event) override;
    // Keys released while the window has no focus are never seen: losing it lets go of every key.
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Sets the held flags a press of the bound code (or, in a bonus stage, of an arrow) sets.
    void appuyerTouche(int code);
    // Clears the held flags the release of the bound code (or, in a bonus stage, of an arrow) clears.
    void relacherTouche(int code);
    void gererEchap();
    // A level exit dissolving or focusing, a teleport fading, a bonus stage's result on screen.
    bool transitionEnCours() const;
    void arreterCourse();
    // At the end of a pause and at a level's start or restart the held flags follow the keys held
    // now (the action key excepted).
    void reprendreTouches();
    ui::MediaPlayer* musiqueEnCours() const;
    // What moves without the tick: the hero's dust, plane jump and effects, the clock's blink,
    // the level name's fade, the bonus stage.
    void mettreEnPauseMouvements(bool pause);
    // A lost life puts back every platform that fell, where it was before its fall.
    void restaurerPlateformesTombees();
    void oublierPlateformesTombees();
    void rappelerChutePlateforme();

    QSet<int> touchesTenues_;    // key codes pressed and not yet released
    bool toucheRepetee_ = false; // the key press being handled is a held key's repeat
    // The moving platform whose X oldPlateformePosX holds.
    QPointer<ui::Image> plateformePortante_;
    struct TPlateformeTombee {
        QPointer<ui::Image> image;
        QPointer<ui::Control> conteneur;
        int indice = 0;                   // its place among the container's children
        double y = 0;                     // before the fall
        std::unique_ptr<ui::Image> garee; // off the level after the fall, until a life is lost
    };
    std::vector<TPlateformeTombee> plateformesTombees_;
};
