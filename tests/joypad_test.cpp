// The joypad: SDL's virtual controllers, plugged in by the tests, drive the reader and the hero.
#include "partie_fixture.h"

#include "game/ugame.h"
#include "screens/tgamemenu.h"
#include "ui/bitmaplistanimation.h"
#include "ui/combobox.h"
#include "ui/gamepad.h"
#include "ui/label.h"
#include "ui/rectangle.h"
#include "ui/timer.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <functional>
#include <optional>

namespace {

constexpr double kSol = 399; // the hero's Y standing on the fixture's ground

// A controller plugged in for the test's length, or until unplugged: SDL's virtual joystick described
// as a game controller, so that buttons and axes carry SDL's controller numbering.
class ManetteVirtuelle {
public:
    // If SDL fails to start the controller subsystem, or if the attach fails, joystick stays null
    // and branchee reports false.
    ManetteVirtuelle() {
        // Keeps SDL from installing its own SIGINT and SIGTERM handlers inside the test process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        demarre = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // One axis and one button for each of SDL's controller values, so index b on the virtual
        // joystick is SDL_GameControllerButton b.
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = "test pad";
        if (demarre)
            joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&d));
    }
    // Quits the subsystem only if this instance started it. SDL counts its inits, so two
    // controllers alive at once each balance their own.
    ~ManetteVirtuelle() {
        debrancher();
        if (demarre)
            SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // A copy would close and detach the same joystick a second time.
    ManetteVirtuelle(const ManetteVirtuelle&) = delete;
    ManetteVirtuelle& operator=(const ManetteVirtuelle&) = delete;

    bool branchee() const { return joystick != nullptr; }
    void bouton(SDL_GameControllerButton b, bool appui) { SDL_JoystickSetVirtualButton(joystick, b, appui); }
    void axe(SDL_GameControllerAxis a, int valeur) {
        SDL_JoystickSetVirtualAxis(joystick, a, Sint16(valeur));
    }
    // Releases every button and centres every axis, so the next gesture is read on its own.
    void lacher() {
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
            bouton(SDL_GameControllerButton(b), false);
        for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
            axe(SDL_GameControllerAxis(a), 0);
    }
    // The instance id is read before the close. Detaching needs a device index, so the loop looks
    // for the device carrying that id. Setting joystick to null makes a later call from the
    // destructor do nothing.
    void debrancher() {
        if (joystick == nullptr)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
    }

private:
    bool demarre = false;
    SDL_Joystick* joystick = nullptr;
};

using Geste = std::function<void(ManetteVirtuelle&)>;

// Gestures capture their values by copy so that they can be stored in the tables of cases.
Geste bouton(SDL_GameControllerButton b) {
    return [b](ManetteVirtuelle& m) { m.bouton(b, true); };
}
Geste axe(SDL_GameControllerAxis a, int valeur) {
    return [a, valeur](ManetteVirtuelle& m) { m.axe(a, valeur); };
}

} // namespace

TEST(Gamepad, DPadAndStickPastTheDeadZoneGiveDirectionsAndButtonsFollowTheFixedOrder) {
    ManetteVirtuelle m;
    ASSERT_TRUE(m.branchee()) << SDL_GetError();
    ui::Gamepad g;
    // Release everything, apply one gesture, then take one reading.
    auto lire = [&](const Geste& geste) {
        m.lacher();
        geste(m);
        return g.read();
    };
    auto directions = [](bool l, bool r, bool u, bool d) {
        ui::GamepadState s;
        s.connected = true;
        s.left = l, s.right = r, s.up = u, s.down = d;
        return s;
    };
    // A value equal to kDeadZone gives no direction, and one step past it gives one.
    const int penche = ui::Gamepad::kDeadZone + 1, molle = ui::Gamepad::kDeadZone;
    const struct {
        const char* nom;
        Geste geste;
        ui::GamepadState attendu;
    } cas[] = {
        {"nothing", [](ManetteVirtuelle&) {}, directions(false, false, false, false)},
        {"d-pad left", bouton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), directions(true, false, false, false)},
        {"d-pad right", bouton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), directions(false, true, false, false)},
        {"d-pad up", bouton(SDL_CONTROLLER_BUTTON_DPAD_UP), directions(false, false, true, false)},
        {"d-pad down", bouton(SDL_CONTROLLER_BUTTON_DPAD_DOWN), directions(false, false, false, true)},
        {"stick left", axe(SDL_CONTROLLER_AXIS_LEFTX, -penche), directions(true, false, false, false)},
        {"stick right", axe(SDL_CONTROLLER_AXIS_LEFTX, penche), directions(false, true, false, false)},
        {"stick up", axe(SDL_CONTROLLER_AXIS_LEFTY, -penche), directions(false, false, true, false)},
        {"stick down", axe(SDL_CONTROLLER_AXIS_LEFTY, penche), directions(false, false, false, true)},
        {"stick inside the dead zone", axe(SDL_CONTROLLER_AXIS_LEFTX, molle),
         directions(false, false, false, false)},
        {"right stick", axe(SDL_CONTROLLER_AXIS_RIGHTX, 32767), directions(false, false, false, false)},
        {"start", bouton(SDL_CONTROLLER_BUTTON_START), directions(false, false, false, false)},
    };
    for (const auto& c : cas)
        EXPECT_EQ(lire(c.geste), c.attendu) << c.nom;

    // "Button i+1" in the options is buttons[i]: A, B, X, Y, then the left and right shoulders.
    const SDL_GameControllerButton ordre[ui::kGamepadButtons] = {
        SDL_CONTROLLER_BUTTON_A,
        SDL_CONTROLLER_BUTTON_B,
        SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y,
        SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
        SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    };
    for (int i = 0; i < ui::kGamepadButtons; ++i) {
        ui::GamepadState attendu = directions(false, false, false, false);
        attendu.buttons[size_t(i)] = true;
        EXPECT_EQ(lire(bouton(ordre[i])), attendu) << "Button " << i + 1;
    }
}

TEST(Gamepad, TheFirstConnectedDrivesAndTheNextTakesOverWhenItIsUnplugged) {
    ui::Gamepad g;
    // With no controller, the reading reports not connected.
    EXPECT_FALSE(g.read().connected);
    auto premiere = std::make_unique<ManetteVirtuelle>();
    ManetteVirtuelle seconde;
    ASSERT_TRUE(premiere->branchee() && seconde.branchee());
    // The two controllers hold opposite directions, so the reading shows which one drives.
    seconde.bouton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    premiere->bouton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    ui::GamepadState s = g.read();
    EXPECT_TRUE(s.connected && s.right && !s.left) << "the one plugged in first";
    premiere.reset();
    s = g.read();
    EXPECT_TRUE(s.connected && s.left && !s.right) << "the other one, once the first is pulled out";
    seconde.debrancher();
    // Once both are unplugged, the reading equals a default GamepadState, with nothing connected
    // and nothing held.
    EXPECT_EQ(g.read(), ui::GamepadState{}) << "nothing is held without a controller";
}

// A level on the play screen with "Joypad" chosen and a controller plugged in; the options' buttons are
// the defaults: Button 1 jumps, Button 2 acts, Button 3 pauses.
class Joypad : public PartieTest {
protected:
    // The controller is plugged in after the base set-up. useJoypad and tJoypad are switched on so
    // that the game reads the controller while it plays.
    void SetUp() override {
        PartieTest::SetUp();
        manette.emplace();
        ASSERT_TRUE(manette->branchee()) << SDL_GetError();
        f().useJoypad = true;
        f().tJoypad->setEnabled(true);
    }
    void TearDown() override {
        // The window goes first, while the controller is still plugged in; the base TearDown then
        // finds it already reset.
        fenetre.reset();
        manette.reset();
        PartieTest::TearDown();
    }
    void tenir(SDL_GameControllerButton b, bool appui = true) { manette->bouton(b, appui); }
    // The test level with room to walk both ways, the hero standing on the ground.
    void jouer() {
        QJsonObject n = piste();
        n[QStringLiteral("playerStartPosX")] = 30;
        entrer(n);
        ticks(2);
    }

    std::optional<ManetteVirtuelle> manette;
};

TEST_F(Joypad, TheDPadAndTheStickWalkCrouchAndLookAsTheArrowsDo) {
    jouer();
    // Well past the dead zone.
    const int penche = 30000;
    const struct {
        const char* nom;
        Geste geste;
        float vitesseX;
        TAnimationJoueur pose;
    } cas[] = {
        {"d-pad right", bouton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), -3.5f, TAnimationJoueur::marcheDroite},
        {"d-pad left", bouton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), 3.5f, TAnimationJoueur::marcheGauche},
        {"stick right", axe(SDL_CONTROLLER_AXIS_LEFTX, penche), -3.5f, TAnimationJoueur::marcheDroite},
        {"stick left", axe(SDL_CONTROLLER_AXIS_LEFTX, -penche), 3.5f, TAnimationJoueur::marcheGauche},
        {"d-pad down", bouton(SDL_CONTROLLER_BUTTON_DPAD_DOWN), 0, TAnimationJoueur::bas},
        {"stick up", axe(SDL_CONTROLLER_AXIS_LEFTY, -penche), 0, TAnimationJoueur::haut},
    };
    // Each gesture is held for three ticks, then released for two; the release must stop the hero
    // and clear every direction flag.
    for (const auto& c : cas) {
        c.geste(*manette);
        ticks(3);
        EXPECT_FLOAT_EQ(f().vitesseX, c.vitesseX) << c.nom;
        EXPECT_EQ(f().oldAnimation, c.pose) << c.nom;
        manette->lacher();
        ticks(2);
        EXPECT_FLOAT_EQ(f().vitesseX, 0) << c.nom << ": the release stops the hero";
        EXPECT_FALSE(f().toucheDroite || f().toucheGauche || f().toucheHaut || f().toucheBas) << c.nom;
    }
}

TEST_F(Joypad, TheStickRolledFromUpToRightInOneReadingWalksRight) {
    jouer();
    manette->axe(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    // lireJoypad is called straight away, so each stick position is taken in its own reading.
    f().lireJoypad();
    ticks(1);
    manette->axe(SDL_CONTROLLER_AXIS_LEFTY, 0);
    manette->axe(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    f().lireJoypad();
    ticks(1);
    // Up is released and right is pushed in a single reading, and the hero must still walk right.
    EXPECT_FLOAT_EQ(f().vitesseX, -3.5f) << "the release of up must not cancel the new right";
}

TEST_F(Joypad, ReleasingAndPressingRightAgainWithin150MsRunsWithTheBoots) {
    f().aSuperBottes = true;
    jouer();
    tenir(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ticks(2);
    EXPECT_FLOAT_EQ(f().vitesseX, -3.5f);
    // Two ticks of release before pressing again are short enough to start a run with boots.
    tenir(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    ticks(2);
    tenir(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ticks(2);
    EXPECT_TRUE(f().joueurCourt);
    EXPECT_FLOAT_EQ(f().vitesseX, -6.0f);
    tenir(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    ticks(2);
    EXPECT_FALSE(f().joueurCourt) << "releasing the only held direction ends the run";
}

TEST_F(Joypad, ButtonOneJumpsAndTheHeroLands) {
    jouer();
    tenir(SDL_CONTROLLER_BUTTON_A);
    ticks(2);
    EXPECT_TRUE(enSaut);
    EXPECT_LT(f().joueur->y(), kSol);
    tenir(SDL_CONTROLLER_BUTTON_A, false);
    // Up to 80 ticks for the landing.
    for (int i = 0; i < 80 && enSaut; ++i)
        ticks(1);
    EXPECT_FALSE(enSaut);
    EXPECT_DOUBLE_EQ(f().joueur->y(), kSol);
}

TEST_F(Joypad, TheJumpActionAndPauseButtonsAreTheOnesChosenInTheOptions) {
    jouer();
    TGameMenu& menu = *f().frmGameMenu;
    menu.cbJoypadBtnJump->setItemIndex(3);   // Y
    menu.cbJoypadBtnAction->setItemIndex(4); // left shoulder
    // With no pause button chosen, X no longer pauses, and A no longer jumps now that jump is on
    // Y.
    menu.cbJoypadBtnPause->setItemIndex(-1); // none
    const struct {
        SDL_GameControllerButton b;
        bool saut, action;
    } cas[] = {
        {SDL_CONTROLLER_BUTTON_A, false, false},
        {SDL_CONTROLLER_BUTTON_X, false, false},
        {SDL_CONTROLLER_BUTTON_Y, true, false},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false, true},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false, false},
    };
    for (const auto& c : cas) {
        tenir(c.b);
        f().lireJoypad();
        EXPECT_EQ(f().toucheSauter, c.saut) << int(c.b);
        EXPECT_EQ(f().toucheAction, c.action) << int(c.b);
        EXPECT_FALSE(f().enPause) << int(c.b);
        tenir(c.b, false);
        // Each release clears both flags at the next reading.
        f().lireJoypad();
        EXPECT_FALSE(f().toucheSauter || f().toucheAction) << int(c.b) << ": released";
    }
}

TEST_F(Joypad, ButtonTwoSwingsTheSword) {
    f().aEpee = true;
    jouer();
    tenir(SDL_CONTROLLER_BUTTON_B);
    ticks(2);
    EXPECT_TRUE(f().attaqueEncours);
    EXPECT_EQ(f().aniPlayer->animationCount(), 5);
    tenir(SDL_CONTROLLER_BUTTON_B, false);
    // 600 ms is past the half second after which a stroke ends.
    avancer(600);
    EXPECT_FALSE(f().attaqueEncours);
}

TEST_F(Joypad, ButtonThreePausesOncePerPressAndResumes) {
    jouer();
    tenir(SDL_CONTROLLER_BUTTON_X);
    // Held across five ticks, X toggles the pause only once.
    ticks(5);
    EXPECT_TRUE(f().enPause) << "a held button toggles once";
    EXPECT_TRUE(f().imgPause->isVisible());
    const double niveauX = f().layNiveau->x();
    tenir(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ticks(2);
    // Right is held during the pause, yet the level does not scroll.
    EXPECT_DOUBLE_EQ(f().layNiveau->x(), niveauX) << "nothing moves in the pause";
    tenir(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    tenir(SDL_CONTROLLER_BUTTON_X, false);
    ticks(2);
    // Letting go of X leaves the pause on; only a new press resumes.
    EXPECT_TRUE(f().enPause);
    tenir(SDL_CONTROLLER_BUTTON_X);
    ticks(2);
    EXPECT_FALSE(f().enPause);
    EXPECT_FALSE(f().imgPause->isVisible());
}

TEST_F(Joypad, UnpluggingReleasesEverythingTheKeysStillDriveAndANewControllerTakesOver) {
    jouer();
    tenir(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ticks(2);
    ASSERT_FLOAT_EQ(f().vitesseX, -3.5f);
    manette->debrancher();
    ticks(2);
    // Unplugging clears the held right, so the hero stops.
    EXPECT_FLOAT_EQ(f().vitesseX, 0) << "a pulled-out controller lets go of right";
    EXPECT_FALSE(f().toucheDroite);

    appuyer(Qt::Key_Left);
    ticks(2);
    EXPECT_FLOAT_EQ(f().vitesseX, 3.5f) << "the arrows drive with Joypad chosen";
    relacher(Qt::Key_Left);
    ticks(1);

    // emplace destroys the unplugged controller before plugging in a new one during play.
    manette.emplace();
    tenir(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ticks(2);
    EXPECT_FLOAT_EQ(f().vitesseX, -3.5f) << "a controller plugged in during play drives";
}

// In a bonus stage the d-pad sets toucheDroite and toucheHaut even though the keys are bound to
// 'd' and 'w'.
TEST_F(Joypad, ABonusStageFliesOnTheDPadWhateverTheBoundKeys) {
    f().codeToucheDroite = 'd';
    f().codeToucheHaut = 'w';
    entrer(piste());
    // Set after entrer, so the level load cannot clear it.
    f().niveauBonus = true;
    tenir(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    tenir(SDL_CONTROLLER_BUTTON_DPAD_UP);
    f().lireJoypad();
    EXPECT_TRUE(f().toucheDroite && f().toucheHaut);
    manette->lacher();
    f().lireJoypad();
    EXPECT_FALSE(f().toucheDroite || f().toucheHaut) << "the release clears the flight flags";
}

TEST_F(Joypad, ALevelStartSaysSoWhenNoControllerIsConnected) {
    const struct {
        const char* nom;
        bool joypad, branchee;
        bool message;
    } cas[] = {
        {"Joypad chosen, none connected", true, false, true},
        {"Joypad chosen and connected", true, true, false},
        {"Keyboard chosen", false, false, false},
    };
    // debrancher is harmless on a controller that is already unplugged. Each case ends by plugging
    // a new controller in for the next one.
    for (const auto& c : cas) {
        f().useJoypad = c.joypad;
        if (!c.branchee)
            manette->debrancher();
        // Hidden before each start, so the check sees only what this start shows.
        f().recMessage->setVisible(false);
        entrer(piste());
        EXPECT_EQ(f().recMessage->isVisible(), c.message) << c.nom;
        if (c.message) {
            EXPECT_EQ(f().lblMessage->text(), QStringLiteral("No joypad connected: play with the keyboard"));
        }
        manette.emplace();
    }
}
