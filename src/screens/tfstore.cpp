/*
 * Builds the store panel: a centred rounded rectangle holding a title, an italic message line,
 * three rows of article tiles in a centred flow, a purse line with the Exit button, and a hidden
 * confirmation box with Buy and Cancel. The ten articles' keys, names, prices and pictures come
 * from one constant table; tile n reads entry n - 1 and fills articles_[n - 1]. initialiser()
 * shrinks the panel to nothing, shows the row the title names and starts the pop-in. At each step
 * of the pop-in, the vertical scale copies the horizontal one. Four grey-out effects are attached
 * once, three of them enabled from the start.
 */
#include "screens/tfstore.h"

#include "game/fabrique.h"
#include "screens/habillage.h"
#include "ui/effect.h"
#include "ui/floatanimation.h"

using namespace fabrique;

namespace {

// One table row: key, shown name, price text and picture file, each a C string read with
// fromLatin1.
struct Fiche {
    const char* cle;
    const char* nom;
    const char* prix;
    const char* image;
};

// Tiles 1 to 10: black-smith 1-4, potions 5-8, butcher 9-10.
constexpr Fiche kFiches[10] = {
    {"sword1", "Bronze sword", "20", "shop-sword1.png"},
    {"sword2", "Silver sword", "40", "shop-sword2.png"},
    {"sword3", "Gold sword", "70", "shop-sword3.png"},
    {"superboots", "Great boots", "50", "shop-boots.png"},
    {"energy", "More energy", "40", "shop-energy.png"},
    {"onelife", "One life", "100", "shop-life.png"},
    {"stamina", "Better stamina", "30", "shop-stamina.png"},
    {"freeze", "Freeze ennemis", "60", "shop-freeze.png"},
    {"cerise", "cherry", "5", "shop-cherry.png"},
    {"meat", "Meat", "20", "shop-meat.png"},
};

// Sizes in pixels. A row of n tiles is n tile widths plus n - 1 gaps wide.
constexpr QSizeF kPanneau(760, 520);
constexpr double kLargeurTuile = 150;
constexpr double kHauteurTuile = 196;
constexpr double kEcartTuiles = 16;

const QColor kTexteClair(0xF4, 0xEE, 0xFF);
const QColor kTuile(0x2A, 0x1F, 0x3D);
const QColor kBordTuile(0x8A, 0x6F, 0xB0);

// An effect owned by the control it greys, given an object name and enabled or not as asked.
ui::MonochromeEffect* gris(ui::Control* parent, const QString& nom, bool actif) {
    auto* e = new ui::MonochromeEffect(parent);
    e->setObjectName(nom);
    e->setEnabled(actif);
    return e;
}

} // namespace

TfStore::TfStore(ui::Control* parent) : ui::Layout(parent) {
    setName(QStringLiteral("frmStore"));
    setSize(kPanneau);
    setAlign(ui::Align::Center);
    creerPanneau();
    // articles_ is indexed from 0, so articles_[1], [2] and [6] are tiles 2, 3 and 7. creerPanneau
    // must run first so that these tiles and btnBuy exist.
    MonochromeEffect1 = gris(articles_[1].layArticle, QStringLiteral("MonochromeEffect1"), true);
    MonochromeEffect2 = gris(articles_[2].layArticle, QStringLiteral("MonochromeEffect2"), true);
    MonochromeEffect3 = gris(btnBuy, QStringLiteral("MonochromeEffect3"), false);
    MonochromeEffect4 = gris(articles_[6].layArticle, QStringLiteral("MonochromeEffect4"), true);
    // The pop-in grows the panel's horizontal scale from 0 to 1. The process handler copies that
    // scale to the vertical one, so the panel grows evenly.
    aniStoreApparition =
        animation(Rectangle1, QStringLiteral("aniStoreApparition"), QStringLiteral("Scale.X"), 0, 1, 0.5);
    aniStoreApparition->setInterpolation(ui::Interpolation::Sinusoidal);
    aniStoreApparition->setAnimationType(ui::AnimationType::Out);
    aniStoreApparition->setOnProcess([this](ui::Animation*) { Rectangle1->setScaleY(Rectangle1->scaleX()); });
    connect(btnCancel, &ui::Control::clicked, this, &TfStore::btnCancelClick);
}

void TfStore::creerPanneau() {
    // Centred rather than filling, so that the pop-in grows from the middle.
    Rectangle1 = creer<ui::Rectangle>(this, QStringLiteral("Rectangle1"));
    Rectangle1->setSize(kPanneau);
    Rectangle1->setAlign(ui::Align::Center);
    Rectangle1->setFillGradient({{0.0, QColor(0x3B, 0x2A, 0x55)}, {1.0, QColor(0x1A, 0x12, 0x2B)}});
    Rectangle1->setStrokeColor(habillage::kOr);
    Rectangle1->setStrokeThickness(4);
    Rectangle1->setCornerRadius(20);
    Rectangle1->setOpacity(0.97);
    Rectangle1->setPadding(QMarginsF(20, 14, 20, 14));

    // The title and then the message are docked to the top, the purse line to the bottom, and the
    // article flow fills the space left between them.
    lblTitle = label(Rectangle1, QStringLiteral("lblTitle"), QStringLiteral("Store"), 34, true);
    lblTitle->setAlign(ui::Align::Top);
    lblTitle->setHeight(50);
    lblTitle->setBold(true);
    lblTitle->setFontColor(habillage::kOr);
    alignerTexte(lblTitle, Qt::AlignCenter);
    lblMessage = label(Rectangle1, QStringLiteral("lblMessage"), QString(), 17);
    lblMessage->setAlign(ui::Align::Top);
    lblMessage->setHeight(58);
    lblMessage->setMargins(QMarginsF(30, 0, 30, 6));
    lblMessage->setFontColor(kTexteClair);
    lblMessage->setItalic(true);
    alignerTexte(lblMessage, Qt::AlignCenter);
    creerBourse();
    // A flow, so that sets left visible together by an unknown title stand apart.
    auto* zone = creer<ui::FlowLayout>(Rectangle1, QStringLiteral("layArticles"));
    zone->setAlign(ui::Align::Client);
    zone->setJustify(ui::FlowJustify::Center);
    zone->setGaps(kEcartTuiles, kEcartTuiles);
    zone->setPadding(QMarginsF(0, 34, 0, 0));
    creerArticles(zone);
    creerConfirmation();
}

void TfStore::creerArticles(ui::Control* zone) {
    layArticlesForge = creerRayon(zone, QStringLiteral("layArticlesForge"), 1, 4);
    layArticlesPotions = creerRayon(zone, QStringLiteral("layArticlesPotions"), 5, 8);
    layArticlesBoucher = creerRayon(zone, QStringLiteral("layArticlesBoucher"), 9, 10);
}

ui::Layout* TfStore::creerRayon(ui::Control* zone, const QString& nom, int premier, int dernier) {
    // n counts the tiles from premier to dernier inclusive. For example, tiles 1 to 4 give a row 4
    // x 150 + 3 x 16 = 648 wide and 196 high, with each tile at x = (i - premier) x 166.
    const int n = dernier - premier + 1;
    ui::Layout* rayon = disposition(zone, nom);
    rayon->setSize(QSizeF(n * kLargeurTuile + (n - 1) * kEcartTuiles, kHauteurTuile));
    for (int i = premier; i <= dernier; ++i)
        creerTuile(rayon, i, (i - premier) * (kLargeurTuile + kEcartTuiles));
    return rayon;
}

void TfStore::creerTuile(ui::Layout* rayon, int numero, double x) {
    // numero counts from 1, while the table and articles_ count from 0, so callers pass 1 to 10.
    const Fiche& f = kFiches[numero - 1];
    Article& a = articles_[std::size_t(numero - 1)];
    a.layArticle = rectangle(rayon, QStringLiteral("layArticle%1").arg(numero),
                             QSizeF(kLargeurTuile, kHauteurTuile), kTuile);
    a.layArticle->setPosition(QPointF(x, 0));
    a.layArticle->setCornerRadius(12);
    a.layArticle->setStrokeColor(kBordTuile);
    a.layArticle->setStrokeThickness(2);
    habillage::lueurAuSurvol(a.layArticle, habillage::kOr);
    a.imgArticle = image(a.layArticle, QStringLiteral("imgArticle%1").arg(numero), QSizeF(128, 128),
                         QString::fromLatin1(f.image));
    // The 128-pixel picture is centred across the 150-pixel tile at x = 11, and the name goes
    // below it at y = 134.
    a.imgArticle->setPosition(QPointF((kLargeurTuile - 128) / 2, 6));
    a.imgArticle->setHitTest(false);
    a.lblNameArticle =
        label(a.layArticle, QStringLiteral("lblNameArticle%1").arg(numero), QString::fromLatin1(f.nom), 16);
    a.lblNameArticle->setFontColor(kTexteClair);
    a.lblNameArticle->setSize(QSizeF(kLargeurTuile - 8, 26));
    a.lblNameArticle->setPosition(QPointF(4, 134));
    alignerTexte(a.lblNameArticle, Qt::AlignCenter);
    ui::Image* diamant = image(a.layArticle, QStringLiteral("imgPrix%1").arg(numero), QSizeF(24, 24),
                               QStringLiteral("diamond-icon.png"));
    // The diamond sits 30 left of the tile's centre (x = 45, ending at 69), and the price starts 2
    // left of the centre (x = 73), so the two read as one line.
    diamant->setPosition(QPointF(kLargeurTuile / 2 - 30, 164));
    diamant->setHitTest(false);
    a.lblPrixArticle = label(a.layArticle, QStringLiteral("lblPrixArticle%1").arg(numero),
                             QString::fromLatin1(f.prix), 20, true);
    a.lblPrixArticle->setBold(true);
    a.lblPrixArticle->setFontColor(habillage::kOr);
    a.lblPrixArticle->setSize(QSizeF(60, 26));
    a.lblPrixArticle->setPosition(QPointF(kLargeurTuile / 2 - 2, 163));
    alignerTexte(a.lblPrixArticle, Qt::AlignLeft | Qt::AlignVCenter);
}

void TfStore::creerBourse() {
    // The purse line starts at 0 diamonds and holds the Exit button docked to its right.
    lblYouHave = label(Rectangle1, QStringLiteral("lblYouHave"), texteDiamants(0), 22, true);
    lblYouHave->setAlign(ui::Align::Bottom);
    lblYouHave->setHeight(60);
    lblYouHave->setPadding(QMarginsF(0, 4, 10, 4));
    lblYouHave->setMargins(QMarginsF(14, 0, 0, 0));
    alignerTexte(lblYouHave, Qt::AlignLeft | Qt::AlignVCenter);
    btnForgeBack =
        habillage::bouton(lblYouHave, QStringLiteral("btnForgeBack"), QStringLiteral("lblForgeBack"),
                          QStringLiteral("Exit"), QSizeF(150, 52), 22);
    btnForgeBack->setAlign(ui::Align::Right);
}

void TfStore::creerConfirmation() {
    // The confirmation box is centred over the panel and hidden until shown. Buy and Cancel, each
    // 170 wide, sit side by side at x 60 and 270.
    recConfirm =
        rectangle(Rectangle1, QStringLiteral("recConfirm"), QSizeF(500, 210), QColor(0x14, 0x0E, 0x22));
    recConfirm->setAlign(ui::Align::Center);
    recConfirm->setStrokeColor(habillage::kOr);
    recConfirm->setStrokeThickness(3);
    recConfirm->setCornerRadius(16);
    recConfirm->setVisible(false);
    lblConfirmation = label(recConfirm, QStringLiteral("lblConfirmation"), QString(), 22);
    lblConfirmation->setSize(QSizeF(460, 110));
    lblConfirmation->setPosition(QPointF(20, 12));
    lblConfirmation->setFontColor(kTexteClair);
    alignerTexte(lblConfirmation, Qt::AlignCenter);
    btnBuy = habillage::bouton(recConfirm, QStringLiteral("btnBuy"), QStringLiteral("lblBuy"),
                               QStringLiteral("Buy"), QSizeF(170, 54), 22);
    btnBuy->setPosition(QPointF(60, 134));
    btnCancel = habillage::bouton(recConfirm, QStringLiteral("btnCancel"), QStringLiteral("lblCancel"),
                                  QStringLiteral("Cancel"), QSizeF(170, 54), 22);
    btnCancel->setPosition(QPointF(270, 134));
}

void TfStore::initialiser() {
    // Scale 0 hides the panel before the pop-in starts, so each call pops the panel in from
    // nothing.
    Rectangle1->setScaleX(0);
    Rectangle1->setScaleY(0);
    // The title is lower-cased so any letter case matches. For example, "Magic Potions" shows only
    // the potions row and hides the other two, while "Store" matches none and leaves all three as
    // they were.
    const QString titre = lblTitle->text().toLower();
    const std::pair<QString, ui::Layout*> rayons[] = {
        {QStringLiteral("black-smith"), layArticlesForge},
        {QStringLiteral("magic potions"), layArticlesPotions},
        {QStringLiteral("food"), layArticlesBoucher},
    };
    const bool connu = std::any_of(std::begin(rayons), std::end(rayons),
                                   [&titre](const auto& r) { return r.first == titre; });
    if (connu)
        for (const auto& [nom, rayon] : rayons)
            rayon->setVisible(nom == titre);
    aniStoreApparition->start();
}

void TfStore::btnCancelClick() {
    recConfirm->setVisible(false);
}

// Numbers outside 1 to 10 give an empty text rather than reading past the table.
QString TfStore::cleArticle(int numero) {
    if (numero < 1 || numero > 10)
        return {};
    return QString::fromLatin1(kFiches[numero - 1].cle);
}

// Keys compare exactly, letter case included: "sword3" gives 3, "Sword3" gives 0.
int TfStore::numeroArticle(const QString& cle) {
    for (int i = 0; i < 10; ++i)
        if (cle == QLatin1StringView(kFiches[i].cle))
            return i + 1;
    return 0;
}

// Only 2 and more take the plural, so 0 and 1 both read "diamond"; e.g. 0 gives "You have 0
// diamond.".
QString TfStore::texteDiamants(int nombre) {
    return QStringLiteral("You have %1 %2.")
        .arg(nombre)
        .arg(nombre >= 2 ? QStringLiteral("diamonds") : QStringLiteral("diamond"));
}
