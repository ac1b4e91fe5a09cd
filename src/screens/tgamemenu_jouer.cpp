// The Play panel of the menu: new game (name entry) and the list of saved games.
#include "screens/tgamemenu.h"

#include "screens/tgamemenu_outils.h"
#include "screens/uutils_brouillage.h"
#include "screens/uutils_fichiers.h"
#include "screens/uutils_sauvegarde.h"
#include "ui/editbox.h"
#include "ui/listbox.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>

#include <tuple>
#include <utility>

using namespace fabrique;
using namespace menuoutils;

namespace {

// The name entry, the question before a save is replaced and the load list share a place in the
// Play panel; each is opaque and stops clicks.
ui::Layout* sousPanneau(ui::Control* parent, const QString& nom) {
    ui::Layout* l = disposition(parent, nom);
    // Placed below the New game and Load game buttons, which end at y 108, inside the 520 by 380
    // Play panel.
    l->setPosition(QPointF(20, 125));
    l->setSize(QSizeF(480, 240));
    l->setVisible(false);
    l->setHitTest(true);
    l->setPaintHandler([](QPainter* p, const QRectF& r) { p->fillRect(r, kFondPanneau); });
    return l;
}

// The OK and cancel images of a sub-panel, side by side at height y.
std::pair<ui::Image*, ui::Image*> okAnnuler(ui::Control* parent, const QString& ok, const QString& annuler,
                                            double y) {
    ui::Image* o = boutonImage(parent, ok, QStringLiteral("button-ok.png"), QSizeF(48, 48));
    o->setPosition(QPointF(170, y));
    ui::Image* a = boutonImage(parent, annuler, QStringLiteral("button-cancel.png"), QSizeF(48, 48));
    a->setPosition(QPointF(262, y));
    return {o, a};
}

} // namespace

// The three sub-panels are built here, before any Play click, because montrerSousPanneau touches
// all three at once.
void TGameMenu::creerPanneauJouer() {
    layPlay = panneau(this, QStringLiteral("layPlay"), QStringLiteral("Play"), QSizeF(520, 380), &aniLayPlay,
                      QStringLiteral("aniLayPlay"));
    btnNewGame = bouton(layPlay, QStringLiteral("btnNewGame"), QStringLiteral("New game"), QSizeF(200, 48));
    btnNewGame->setPosition(QPointF(40, 60));
    btnLoadGame =
        bouton(layPlay, QStringLiteral("btnLoadGame"), QStringLiteral("Load game"), QSizeF(200, 48));
    btnLoadGame->setPosition(QPointF(280, 60));
    btnQuitPlay = boutonImage(layPlay, QStringLiteral("btnQuitPlay"), QStringLiteral("button-close.png"));
    btnQuitPlay->setPosition(QPointF(472, 8));
    connect(btnNewGame, &ui::Control::clicked, this, &TGameMenu::btnNewGameClick);
    connect(btnLoadGame, &ui::Control::clicked, this, &TGameMenu::btnLoadGameClick);
    creerSaisieNom(layPlay);
    creerChargement(layPlay);
    creerQuestionRemplacer(layPlay);
}

void TGameMenu::creerSaisieNom(ui::Control* panneau) {
    layPseudo = sousPanneau(panneau, QStringLiteral("layPseudo"));
    ui::Label* invite = texte(layPseudo, QStringLiteral("lblPseudo"), QStringLiteral("Enter your name :"),
                              QRectF(0, 10, 480, 30), 20);
    alignerTexte(invite, Qt::AlignCenter);
    ePseudo = creer<ui::EditBox>(layPseudo, QStringLiteral("ePseudo"));
    ePseudo->setPosition(QPointF(90, 50));
    ePseudo->setSize(QSizeF(300, 36));
    ePseudo->setFontSize(20);
    // The name names the save file: only letters, digits, blanks, "-" and "_", and not too many.
    ePseudo->setCharCase(ui::EditBox::CharCase::Upper);
    ePseudo->setCharFilter(caractereNomValide);
    ePseudo->setMaxLength(kNomJoueurMax);
    // A red glow on the name box, created switched off.
    effectValiderPseudo = new ui::GlowEffect(ePseudo);
    effectValiderPseudo->setObjectName(QStringLiteral("effectValiderPseudo"));
    effectValiderPseudo->setColor(Qt::red);
    effectValiderPseudo->setSoftness(0.5);
    effectValiderPseudo->setEnabled(false);
    // std::tie assigns the returned pair to the two member pointers: OK at x 170, cancel at x 262.
    std::tie(btnValiderPseudo, btnCancelPseudo) =
        okAnnuler(layPseudo, QStringLiteral("btnValiderPseudo"), QStringLiteral("btnCancelPseudo"), 110);
    connect(btnCancelPseudo, &ui::Control::clicked, this, &TGameMenu::btnCancelPseudoClick);
}

void TGameMenu::creerQuestionRemplacer(ui::Control* panneau) {
    layRemplacer = sousPanneau(panneau, QStringLiteral("layRemplacer"));
    // Created empty; demanderRemplacement fills it with the player's name, and word wrap keeps a
    // long name inside the 440 by 94 box.
    lblRemplacer = texte(layRemplacer, QStringLiteral("lblRemplacer"), QString(), QRectF(20, 8, 440, 94), 18);
    alignerTexte(lblRemplacer, Qt::AlignCenter);
    lblRemplacer->setWordWrap(true);
    std::tie(btnRemplacerOui, btnRemplacerNon) =
        okAnnuler(layRemplacer, QStringLiteral("btnRemplacerOui"), QStringLiteral("btnRemplacerNon"), 110);
    connect(btnRemplacerNon, &ui::Control::clicked, this, &TGameMenu::btnRemplacerNonClick);
}

void TGameMenu::creerChargement(ui::Control* panneau) {
    layLoad = sousPanneau(panneau, QStringLiteral("layLoad"));
    ui::Label* invite = texte(layLoad, QStringLiteral("lblLoad"), QStringLiteral("Select a save state"),
                              QRectF(0, 0, 480, 28), 18);
    alignerTexte(invite, Qt::AlignCenter);
    lbSaveStates = creer<ui::ListBox>(layLoad, QStringLiteral("lbSaveStates"));
    lbSaveStates->setPosition(QPointF(10, 32));
    lbSaveStates->setSize(QSizeF(230, 150));
    lbSaveStates->setFontSize(16);
    // Right of the list and as high as it; afficherInfos fills it.
    lblInfo = texte(layLoad, QStringLiteral("lblInfo"), QString(), QRectF(255, 32, 215, 150), 15);
    lblInfo->setVertAlign(ui::TextAlign::Leading);
    std::tie(btnCharger, btnAnnuler) =
        okAnnuler(layLoad, QStringLiteral("btnCharger"), QStringLiteral("btnAnnuler"), 188);
    // Any change of selection, by a click or the arrow keys, shows that save's information.
    connect(lbSaveStates, &ui::ListBox::changed, this, &TGameMenu::afficherInfos);
    connect(btnAnnuler, &ui::Control::clicked, this, &TGameMenu::btnAnnulerClick);
}

// One part of the Play panel at a time: what the other parts hold neither shows through nor takes a click.
void TGameMenu::montrerSousPanneau(ui::Layout* partie) {
    // Every other sub-panel is hidden and only the chosen one stays visible.
    for (ui::Layout* autre : {layPseudo, layRemplacer, layLoad})
        autre->setVisible(autre == partie);
    partie->bringToFront();
}

// The panel returns to the state panneau built it in, hidden at opacity 0, so its next fade-in
// starts from nothing.
void TGameMenu::btnQuitPlayClick() {
    cliquer();
    layPlay->setVisible(false);
    layPlay->setOpacity(0);
}

void TGameMenu::btnNewGameClick() {
    cliquer();
    // The glow the pointer lit on the button is switched off by the click.
    eteindreLueur(btnNewGame);
    montrerSousPanneau(layPseudo);
    // The box is emptied each time, so a name typed earlier never carries over.
    ePseudo->setText(QString());
    ePseudo->takeFocus();
}

void TGameMenu::btnCancelPseudoClick() {
    cliquer();
    layPseudo->setVisible(false);
}

void TGameMenu::demanderRemplacement(const QString& nom) {
    cliquer();
    // The untrimmed name is kept for the replacement; only the question shows it trimmed.
    nomARemplacer = nom;
    lblRemplacer->setText(nom.trimmed() +
                          QStringLiteral(" already has a saved game.\nStart again and replace it "
                                         "at the next return to the map?"));
    montrerSousPanneau(layRemplacer);
}

void TGameMenu::btnRemplacerNonClick() {
    cliquer();
    // Forgetting the name means no replacement stays pending; the player is sent back to the name
    // entry to type another.
    nomARemplacer.clear();
    montrerSousPanneau(layPseudo);
    ePseudo->takeFocus();
}

void TGameMenu::btnAnnulerClick() {
    cliquer();
    layLoad->setVisible(false);
}

// The list is rebuilt from the folder on every opening, so saves written since the last opening
// appear.
void TGameMenu::btnLoadGameClick() {
    cliquer();
    eteindreLueur(btnLoadGame);
    montrerSousPanneau(layLoad);
    lblInfo->setText(QString());
    lbSaveStates->clear();
    const QDir dossier(getDossierSauvegardes());
    // With no save folder, the list stays empty and the information blank.
    if (!dossier.exists())
        return;
    // Only files ending exactly in ".save" (case counts), sorted by name without regard to case.
    const QFileInfoList fichiers = dossier.entryInfoList(
        {QStringLiteral("*.save")}, QDir::Files | QDir::CaseSensitive, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& fichier : fichiers) {
        QString nom = fichier.fileName();
        // Drops the five characters of ".save": "ABC.save" gives "ABC".
        nom.chop(5);
        // Only names this game could have written; any other file there is none of its saves.
        if (nomJoueurValide(nom))
            lbSaveStates->addItem(nom);
    }
    // Selecting the first save shows its information (the list's change handler).
    if (lbSaveStates->count() > 0)
        lbSaveStates->setItemIndex(0);
    // Focus on the list lets the arrow keys move the selection at once.
    lbSaveStates->takeFocus();
}

namespace {

// Maps the difficulty value of a save, "0", "1" or "2", to a word; any other value gives an empty
// text, and the Difficulty line is then left out.
QString texteDifficulte(const QString& valeur) {
    if (valeur == QLatin1String("0"))
        return QStringLiteral("easy");
    if (valeur == QLatin1String("1"))
        return QStringLiteral("normal");
    if (valeur == QLatin1String("2"))
        return QStringLiteral("hard");
    return QString();
}

} // namespace

// Shows the difficulty and the date of the selected save. The file is decoded with the save keys,
// and a missing file, a failed decode or too few lines all give the same message.
void TGameMenu::afficherInfos() {
    lblInfo->setText(QString());
    const QString nom = lbSaveStates->selectedText();
    if (nom.isEmpty())
        return;
    const auto brouille = lireFichierTexte(getFichierSauvegarde(nom));
    bool lisible = brouille.has_value();
    // The decoder gets lisible's address and may set it to false; a file that could not be read is
    // never decoded.
    const QStringList lignes =
        lisible ? decouperLignes(decoderTexte(*brouille, kCleSauvegarde1, kCleSauvegarde2, true, &lisible))
                : QStringList();
    // At least four lines are needed, since the date is read from the second line and the
    // difficulty from the fourth.
    if (!lisible || lignes.size() < 4) {
        lblInfo->setText(QStringLiteral("This save cannot be read."));
        return;
    }
    QString info;
    if (const QString d = texteDifficulte(valeurLigne(lignes[3]).value_or(QString())); !d.isEmpty())
        info = QStringLiteral("Difficulty:\n   ") + d;
    // A missing value gives an empty text, which fails the eight-digit test below.
    const QString date = valeurLigne(lignes[1]).value_or(QString());
    static const QRegularExpression huitChiffres(QStringLiteral("^[0-9]{8}$"));
    // Eight digits are read as year, month, day and shown day first: "12345678" gives
    // "78/56/1234". Anything else shows no date.
    if (huitChiffres.match(date).hasMatch())
        info +=
            QStringLiteral("\n\nDate: \n   ") + date.mid(6, 2) + u'/' + date.mid(4, 2) + u'/' + date.left(4);
    lblInfo->setText(info);
}
