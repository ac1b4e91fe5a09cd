// The Options panel of the menu and the settings file behind it.
#include "screens/tgamemenu.h"

#include "screens/resolutions.h"
#include "screens/tgamemenu_outils.h"
#include "screens/uutils_config.h"
#include "screens/uutils_fichiers.h"
#include "screens/uutils_touches.h"
#include "ui/combobox.h"
#include "ui/numberbox.h"
#include "ui/tabcontrol.h"

#include <QFileInfo>

using namespace fabrique;
using namespace menuoutils;

namespace {

// Seven option rows start at y 62, one every 42, so the last is at 314 and the opacity row after
// them at 356.
constexpr double kPremiereLigne = 62;
constexpr double kPasLigne = 42;

// The text is upper-cased before the search, so "on" read from a file also counts, while "OFF"
// holds no "ON".
bool afficheOn(const ui::Label* label) {
    return label->text().toUpper().contains(QLatin1String("ON"));
}

QString onOff(bool on) {
    return on ? QStringLiteral("ON") : QStringLiteral("OFF");
}

// Turns ON into OFF and anything else into ON.
void basculer(ui::Label* label) {
    label->setText(onOff(!afficheOn(label)));
}

// A key list with its caption; its tag text is the key it has in the layout.
ui::ComboBox* liste(ui::Control* parent, const QString& nom, const QString& legende, double y,
                    const QStringList& choix, const QString& choixInitial) {
    // The caption is named after the list with "lbl" in front: "cbUp" gives "lblcbUp".
    texte(parent, QStringLiteral("lbl") + nom, legende, QRectF(10, y, 90, 28), 16);
    auto* cb = creer<ui::ComboBox>(parent, nom);
    cb->setPosition(QPointF(105, y));
    cb->setSize(QSizeF(200, 28));
    cb->setFontSize(15);
    cb->setItems(choix);
    cb->selectText(choixInitial);
    // The tag keeps the first choice; codeTouche falls back to it when nothing is selected.
    cb->setTagString(choixInitial);
    return cb;
}

} // namespace

// Builds the Options panel: the option rows and the opacity box on the left, the controls on the
// right, and the OK image at the bottom centre.
void TGameMenu::creerOptions() {
    layOptions = panneau(this, QStringLiteral("layOptions"), QStringLiteral("Options"), QSizeF(780, 490),
                         &aniLayOptions, QStringLiteral("aniLayOptions"));
    creerLignesOptions(layOptions);
    creerTouches(layOptions);
    btnOkOptions = boutonImage(layOptions, QStringLiteral("btnOkOptions"), QStringLiteral("button-ok.png"),
                               QSizeF(48, 48));
    btnOkOptions->setPosition(QPointF(366, 430));
}

void TGameMenu::creerLignesOptions(ui::Control* panneau) {
    // One option row: its caption, the value label and its two arrow buttons, each with the member
    // that receives it and its object name, the first text shown and the handlers of the two
    // arrows.
    struct Ligne {
        const char* legende;
        ui::Label** valeur;
        const char* nomValeur;
        ui::Rectangle** precedent;
        const char* nomPrecedent;
        ui::Rectangle** suivant;
        const char* nomSuivant;
        const char* texteInitial;
        void (TGameMenu::*surPrecedent)();
        void (TGameMenu::*surSuivant)();
    };
    // The music, sound, FPS and zoom rows are ON/OFF switches, so both of their arrows call the
    // same toggling handler. Difficulty and lives start empty; btnOptionsClick fills them from the
    // current values.
    const Ligne lignes[] = {
        {"Difficulty", &lblDifficulteValeur, "lblDifficulteValeur", &btnDifficultePrec, "btnDifficultePrec",
         &btnDifficulteSuiv, "btnDifficulteSuiv", "", &TGameMenu::btnDifficultePrecClick,
         &TGameMenu::btnDifficulteSuivClick},
        {"Lives", &lblVieValeur, "lblVieValeur", &btnViePrec, "btnViePrec", &btnVieSuiv, "btnVieSuiv", "",
         &TGameMenu::btnViePrecClick, &TGameMenu::btnVieSuivClick},
        {"Musics", &lblMusicValeur, "lblMusicValeur", &btnMusicPrevious, "btnMusicPrevious", &btnMusicNext,
         "btnMusicNext", "ON", &TGameMenu::btnMusicNextClick, &TGameMenu::btnMusicNextClick},
        {"Sounds", &lblSoundValeur, "lblSoundValeur", &btnSoundPrevious, "btnSoundPrevious", &btnSoundNext,
         "btnSoundNext", "ON", &TGameMenu::btnSoundNextClick, &TGameMenu::btnSoundNextClick},
        {"Resolution", &lblFullscreenValeur, "lblFullscreenValeur", &btnFullScreenPrevious,
         "btnFullScreenPrevious", &btnFullscreenNext, "btnFullscreenNext", "1920X1080",
         &TGameMenu::btnFullScreenPreviousClick, &TGameMenu::btnFullscreenNextClick},
        {"Show FPS", &lblFPSValeur, "lblFPSValeur", &btnFPSPrevious, "btnFPSPrevious", &btnFPSNext,
         "btnFPSNext", "OFF", &TGameMenu::btnFPSNextClick, &TGameMenu::btnFPSNextClick},
        {"Zoom", &lblZoomValeur, "lblZoomValeur", &ZoomMoins, "ZoomMoins", &ZoomPlus, "ZoomPlus", "ON",
         &TGameMenu::ZoomPlusClick, &TGameMenu::ZoomPlusClick},
    };
    double y = kPremiereLigne;
    for (const Ligne& l : lignes) {
        // The caption's name is the value's name with "Valeur" replaced by "Titre": "lblVieValeur"
        // gives "lblVieTitre".
        texte(panneau,
              QString::fromLatin1(l.nomValeur).replace(QLatin1String("Valeur"), QLatin1String("Titre")),
              QLatin1String(l.legende), QRectF(30, y, 150, 28), 18);
        *l.precedent = fleche(panneau, QLatin1String(l.nomPrecedent), false);
        (*l.precedent)->setPosition(QPointF(190, y));
        *l.valeur = texte(panneau, QLatin1String(l.nomValeur), QLatin1String(l.texteInitial),
                          QRectF(225, y, 130, 28), 18, kOr);
        alignerTexte(*l.valeur, Qt::AlignCenter);
        *l.suivant = fleche(panneau, QLatin1String(l.nomSuivant), true);
        (*l.suivant)->setPosition(QPointF(360, y));
        // The table's member pointers are connected with this as receiver, so each arrow calls its
        // handler on the menu.
        connect(*l.precedent, &ui::Control::clicked, this, l.surPrecedent);
        connect(*l.suivant, &ui::Control::clicked, this, l.surSuivant);
        y += kPasLigne;
    }
    // y now stands just past the seven rows, at 356.
    texte(panneau, QStringLiteral("lblOpacity"), QStringLiteral("Opacity 1st plane :"),
          QRectF(30, y, 190, 28), 18);
    nbOpacity = creer<ui::NumberBox>(panneau, QStringLiteral("nbOpacity"));
    nbOpacity->setPosition(QPointF(225, y));
    nbOpacity->setSize(QSizeF(130, 28));
    nbOpacity->setFontSize(15);
    // Opacity from 0 to 1, in steps of 0.1, shown with two decimals, starting at 0.4.
    nbOpacity->setRange(0, 1);
    nbOpacity->setStep(0.1);
    nbOpacity->setDecimals(2);
    nbOpacity->setValue(0.4);
    // Every change in the box is written to opacity at once, not only when OK is clicked.
    connect(nbOpacity, &ui::NumberBox::changed, this, [this](double v) { opacity = float(v); });
}

void TGameMenu::creerTouches(ui::Control* panneau) {
    layConfigTouche = disposition(panneau, QStringLiteral("layConfigTouche"));
    layConfigTouche->setPosition(QPointF(420, 56));
    layConfigTouche->setSize(QSizeF(340, 360));
    ui::Label* groupe = texte(layConfigTouche, QStringLiteral("lblControls"), QStringLiteral("Controls"),
                              QRectF(0, 0, 340, 28), 20, kOr);
    alignerTexte(groupe, Qt::AlignCenter);
    // Keyboard is item 0 and Joypad item 1, in the same order as the tabs added below.
    cbTypeControl = liste(layConfigTouche, QStringLiteral("cbTypeControl"), QStringLiteral("Input :"), 36,
                          {QStringLiteral("Keyboard"), QStringLiteral("Joypad")}, QStringLiteral("Keyboard"));
    TabControl1 = creer<ui::TabControl>(layConfigTouche, QStringLiteral("TabControl1"));
    TabControl1->setPosition(QPointF(0, 76));
    TabControl1->setSize(QSizeF(340, 284));
    ui::Layout* clavier = TabControl1->addTab(QStringLiteral("Keyboard"));
    ui::Layout* manette = TabControl1->addTab(QStringLiteral("Joypad"));
    // Choosing an input type shows the tab with the same index.
    connect(cbTypeControl, &ui::ComboBox::changed, this,
            [this] { TabControl1->setTabIndex(cbTypeControl->itemIndex()); });

    texte(clavier, QStringLiteral("lblRedefine"), QStringLiteral("Redefine keys"), QRectF(10, 6, 320, 24), 16,
          kOr);
    // Every key list offers the same names, and codeTouche turns the chosen one into a key code.
    const QStringList touches = nomsTouches();
    const std::tuple<ui::ComboBox**, const char*, const char*, const char*> lignes[] = {
        {&cbUp, "cbUp", "Up :", "Up arrow"},         {&cbDown, "cbDown", "Down :", "Down arrow"},
        {&cbLeft, "cbLeft", "Left :", "Left arrow"}, {&cbRight, "cbRight", "Right :", "Right arrow"},
        {&cbAction, "cbAction", "Action :", "a"},    {&cbJump, "cbJump", "Jump :", "Space"},
    };
    // Six key lists, one every 36 from y 36 down to 216.
    double y = 36;
    for (const auto& [cb, nom, legende, initial] : lignes) {
        *cb = liste(clavier, QLatin1String(nom), QLatin1String(legende), y, touches, QLatin1String(initial));
        y += 36;
    }
    QStringList boutons;
    // Button 1 to Button 6; a list's item index is what gets saved, so Button 1 is saved as 0.
    for (int i = 1; i <= 6; ++i)
        boutons << QStringLiteral("Button %1").arg(i);
    // By default jump is Button 1, action Button 2 and pause Button 3.
    cbJoypadBtnJump =
        liste(manette, QStringLiteral("cbJoypadBtnJump"), QStringLiteral("Jump :"), 10, boutons, boutons[0]);
    cbJoypadBtnAction = liste(manette, QStringLiteral("cbJoypadBtnAction"), QStringLiteral("Action :"), 46,
                              boutons, boutons[1]);
    cbJoypadBtnPause = liste(manette, QStringLiteral("cbJoypadBtnPause"), QStringLiteral("Pause :"), 82,
                             boutons, boutons[2]);
}

// Fills the difficulty, lives and opacity from the current values before the panel fades in; the
// switch rows keep whatever their labels already show.
void TGameMenu::btnOptionsClick() {
    cliquer();
    afficherDifficulte();
    lblVieValeur->setText(QString::number(nbVie));
    // The option in use, whoever set it last (the file, the defaults or the box itself).
    nbOpacity->setValue(opacity);
    layConfigTouche->setVisible(true);
    ouvrirPanneau(layOptions, aniLayOptions);
}

void TGameMenu::afficherDifficulte() {
    switch (difficulte) {
    case TDifficulte::facile:
        lblDifficulteValeur->setText(QStringLiteral("Easy"));
        break;
    case TDifficulte::normal:
        lblDifficulteValeur->setText(QStringLiteral("Normal"));
        break;
    case TDifficulte::difficile:
        lblDifficulteValeur->setText(QStringLiteral("Hard"));
        break;
    }
}

// Stops at the easiest level; the label is refreshed even when nothing changed.
void TGameMenu::btnDifficultePrecClick() {
    cliquer();
    if (difficulte != TDifficulte::facile)
        difficulte = TDifficulte(int(difficulte) - 1);
    afficherDifficulte();
}

// Stops at the hardest level.
void TGameMenu::btnDifficulteSuivClick() {
    cliquer();
    if (difficulte != TDifficulte::difficile)
        difficulte = TDifficulte(int(difficulte) + 1);
    afficherDifficulte();
}

void TGameMenu::btnViePrecClick() {
    cliquer();
    // Never fewer than one life.
    if (nbVie > 1)
        --nbVie;
    lblVieValeur->setText(QString::number(nbVie));
}

void TGameMenu::btnVieSuivClick() {
    cliquer();
    // Raises lives only from 4 or below, so the arrow stops at 5.
    if (nbVie <= 4)
        ++nbVie;
    lblVieValeur->setText(QString::number(nbVie));
}

// Both music arrows land here and flip the label between ON and OFF.
void TGameMenu::btnMusicNextClick() {
    cliquer();
    basculer(lblMusicValeur);
}

void TGameMenu::btnSoundNextClick() {
    cliquer();
    basculer(lblSoundValeur);
}

void TGameMenu::btnFPSNextClick() {
    cliquer();
    basculer(lblFPSValeur);
}

void TGameMenu::ZoomPlusClick() {
    cliquer();
    basculer(lblZoomValeur);
}

namespace {

// The first entry whose key the resolution text contains decides; the last is the fallback.
QString resolutionVoisine(const QString& actuelle, const std::pair<const char*, const char*> (&table)[5]) {
    // Lower-cased, so the "1920X1080" the row starts with matches as well.
    const QString bas = actuelle.toLower();
    for (const auto& [cle, suivante] : table)
        if (cle[0] == '\0' || bas.contains(QLatin1String(cle)))
            return QLatin1String(suivante);
    return QString();
}

} // namespace

void TGameMenu::btnFullscreenNextClick() {
    // The keys are tried in order, so "1920x1080" goes to "800x600", that to "1280x720", which
    // matches no key and takes the last entry, "1366x768", then "1600x900" and back to
    // "1920x1080".
    static const std::pair<const char*, const char*> suivantes[5] = {{"1920", "800x600"},
                                                                     {"800", "1280x720"},
                                                                     {"1600", "1920x1080"},
                                                                     {"1366", "1600x900"},
                                                                     {"", "1366x768"}};
    cliquer();
    lblFullscreenValeur->setText(resolutionVoisine(lblFullscreenValeur->text(), suivantes));
}

void TGameMenu::btnFullScreenPreviousClick() {
    // The same cycle run backwards: "800x600" matches no key and goes back to "1920x1080".
    static const std::pair<const char*, const char*> precedentes[5] = {{"1920", "1600x900"},
                                                                       {"1280", "800x600"},
                                                                       {"1600", "1366x768"},
                                                                       {"1366", "1280x720"},
                                                                       {"", "1920x1080"}};
    cliquer();
    lblFullscreenValeur->setText(resolutionVoisine(lblFullscreenValeur->text(), precedentes));
}

// Difficulty, lives and opacity already changed with their arrows and box; the switch rows and the
// resolution are read from their labels here, and the panel is closed before the settings are
// written.
void TGameMenu::btnOkOptionsClick() {
    cliquer();
    musics = afficheOn(lblMusicValeur);
    sounds = afficheOn(lblSoundValeur);
    // The row's upper-case "X" becomes "x": "1920X1080" gives "1920x1080".
    resolution = lblFullscreenValeur->text().toLower();
    showFPS = afficheOn(lblFPSValeur);
    activerZoom = afficheOn(lblZoomValeur);
    layOptions->setVisible(false);
    layOptions->setOpacity(0);
    sauvegarderConfiguration();
}

// The selected key name, or the list's first choice when nothing is selected, turned into a key
// code.
int TGameMenu::codeTouche(const ui::ComboBox* liste) const {
    const QString nom = liste->selectedText();
    return getCodeTouche(nom.isEmpty() ? liste->tagString() : nom);
}

// Writes every option as the controls show them, including keys and joypad buttons. On a write
// failure it logs the path and reason, tells the player through avis, and returns false.
bool TGameMenu::sauvegarderConfiguration() {
    TConfiguration c;
    c.difficulte = int(difficulte);
    c.vie = nbVie;
    c.opacite = opacity;
    c.toucheHaut = codeTouche(cbUp);
    c.toucheBas = codeTouche(cbDown);
    c.toucheGauche = codeTouche(cbLeft);
    c.toucheDroite = codeTouche(cbRight);
    c.toucheSaut = codeTouche(cbJump);
    c.toucheAction = codeTouche(cbAction);
    // Item 1 of the input list is Joypad.
    c.joypad = cbTypeControl->itemIndex() == 1;
    c.boutonSaut = cbJoypadBtnJump->itemIndex();
    c.boutonAction = cbJoypadBtnAction->itemIndex();
    c.boutonPause = cbJoypadBtnPause->itemIndex();
    c.musiques = afficheOn(lblMusicValeur);
    c.sons = afficheOn(lblSoundValeur);
    c.resolution = lblFullscreenValeur->text().toLower();
    c.fps = afficheOn(lblFPSValeur);
    c.zoom = afficheOn(lblZoomValeur);
    QString erreur;
    // One setting per line, with a newline after the last.
    if (!ecrireFichierTexte(getFichierConfig(), lignesConfiguration(c).join(u'\n') + u'\n', &erreur)) {
        qWarning("Options not saved to %s: %s", qPrintable(getFichierConfig()), qPrintable(erreur));
        emit avis(QStringLiteral("The options could not be saved."));
        return false;
    }
    return true;
}

void TGameMenu::chargerConfiguration() {
    const QString chemin = getFichierConfig();
    // Without a settings file, the options keep the values they were built with, and the player is
    // not told.
    if (!QFileInfo::exists(chemin))
        return;
    QString erreur;
    std::optional<TConfiguration> c;
    // A read failure leaves c empty with the reason in erreur, and so does a file
    // lireConfiguration rejects.
    if (const auto texte = lireFichierTexte(chemin, &erreur))
        c = lireConfiguration(decouperLignes(*texte), &erreur);
    if (!c) {
        qWarning("Options file %s not read: %s", qPrintable(chemin), qPrintable(erreur));
        emit avis(QStringLiteral("The options file could not be read: the options stay as they were."));
        return;
    }
    appliquerConfiguration(*c);
}

void TGameMenu::appliquerConfiguration(const TConfiguration& c) {
    // A difficulty outside 0 to 2 keeps the current one.
    if (c.difficulte >= 0 && c.difficulte <= 2)
        difficulte = TDifficulte(c.difficulte);
    // Lives and opacity are taken as read, and the opacity box shows the new value.
    nbVie = c.vie;
    opacity = c.opacite;
    nbOpacity->setValue(opacity);
    const std::pair<ui::ComboBox*, int> touches[] = {{cbUp, c.toucheHaut},     {cbDown, c.toucheBas},
                                                     {cbLeft, c.toucheGauche}, {cbRight, c.toucheDroite},
                                                     {cbJump, c.toucheSaut},   {cbAction, c.toucheAction}};
    for (const auto& [cb, code] : touches)
        cb->selectText(getNomTouche(code));
    cbTypeControl->setItemIndex(c.joypad ? 1 : 0);
    // The joypad buttons are restored by their item index, the same index sauvegarderConfiguration
    // writes.
    cbJoypadBtnJump->setItemIndex(c.boutonSaut);
    cbJoypadBtnAction->setItemIndex(c.boutonAction);
    cbJoypadBtnPause->setItemIndex(c.boutonPause);
    lblMusicValeur->setText(onOff(c.musiques));
    lblSoundValeur->setText(onOff(c.sons));
    // A size the options do not offer keeps the shown one, as a missing line does.
    if (c.resolution && resolutionProposee(*c.resolution))
        lblFullscreenValeur->setText(*c.resolution);
    // FPS and zoom change only when the file holds them; otherwise both the value and its label
    // stay as they were.
    if (c.fps) {
        showFPS = *c.fps;
        lblFPSValeur->setText(onOff(*c.fps));
    }
    if (c.zoom) {
        activerZoom = *c.zoom;
        lblZoomValeur->setText(onOff(*c.zoom));
    }
}
