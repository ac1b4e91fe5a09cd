// The Credits and High scores panels of the menu, and its links.
#include "screens/tgamemenu.h"

#include "screens/tgamemenu_outils.h"
#include "screens/uurl.h"

#include <QPainter>

using namespace fabrique;
using namespace menuoutils;

namespace {

// The studio's addresses behind the credits and the footer.
const char* const kSiteStudio = "https://zorvek.example/";

// Makes a clickable link label: light blue, centred, with its address as the hint, and it opens
// the address through tUrlOpen::Open on click. The lambda holds its own copy of adresse, and the
// context object l ends the connection along with the label.
ui::Label* lien(ui::Control* parent, const QString& nom, const QString& contenu, const QString& adresse,
                QRectF place) {
    ui::Label* l = texte(parent, nom, contenu, place, 18, QColor(0x9C, 0xC3, 0xEA));
    alignerTexte(l, Qt::AlignCenter);
    l->setHitTest(true);
    l->setHint(adresse);
    // Links play no click: the browser is the answer.
    QObject::connect(l, &ui::Control::clicked, l, [adresse] { tUrlOpen::Open(adresse); });
    return l;
}

} // namespace

// Eight link rows, each 32 high and 40 apart from y 60. The last sits at 340 to 372, clear of the
// OK button at 390.
void TGameMenu::creerCredits() {
    layCredits = panneau(this, QStringLiteral("layCredits"), QStringLiteral("Credits"), QSizeF(640, 450),
                         &aniLayCredits, QStringLiteral("aniLayCredits"));
    const QString site = QLatin1String(kSiteStudio);
    const std::tuple<ui::Label**, const char*, const char*, QString> liens[] = {
        {&Label7, "Label7", "Programming and design: Quenlix", site},
        {&Label8, "Label8", "Graphics and music: the Quenlix art team",
         site + QStringLiteral("credits/graphics")},
        {&Label9, "Label9", "Music, sounds and font: the Quenlix sound team",
         site + QStringLiteral("credits/sound")},
        {&Label10, "Label10", "Made with C++ and Qt", site + QStringLiteral("credits/tools")},
        {&Label11, "Label11", "Quenlix on video", site + QStringLiteral("videos")},
        {&Label15, "Label15", "Quenlix source code", site + QStringLiteral("code")},
        {&Label29, "Label29", "Joypad and joystick support: the Zorvek input project",
         site + QStringLiteral("code/joypad")},
        {&Label12, "Label12", "zorvek.example", site},
    };
    double y = 60;
    // Each entry stores the new label in the member that its first element points at.
    for (const auto& [champ, nom, contenu, adresse] : liens) {
        *champ =
            lien(layCredits, QLatin1String(nom), QLatin1String(contenu), adresse, QRectF(20, y, 600, 32));
        y += 40;
    }
    btnOkCredits = boutonImage(layCredits, QStringLiteral("btnOkCredits"), QStringLiteral("button-ok.png"),
                               QSizeF(48, 48));
    btnOkCredits->setPosition(QPointF(296, 390));
    connect(btnOkCredits, &ui::Control::clicked, this, &TGameMenu::btnOkCreditsClick);

    Label13 =
        lien(layBas, QStringLiteral("Label13"), QStringLiteral("Quenlix 2024"), site, QRectF(0, 0, 200, 30));
    Label13->setHorzAlign(ui::TextAlign::Trailing);
    Label13->setAlign(ui::Align::Right);
    // Right-aligned in the bottom strip with a 20 right margin; 84 + 30 + 6 fills the strip's 120
    // height.
    Label13->setMargins(QMarginsF(0, 84, 20, 6));
}

void TGameMenu::creerHallOfFame() {
    layHallOfFame = panneau(this, QStringLiteral("layHallOfFame"), QStringLiteral("High scores"),
                            QSizeF(640, 450), &aniLayHallOfFame, QStringLiteral("aniLayHallOfFame"));
    lvHighScore = disposition(layHallOfFame, QStringLiteral("lvHighScore"));
    lvHighScore->setPosition(QPointF(20, 60));
    // Seven rows of 44 make 308, running from y 60 to 368, above the OK button at 390.
    lvHighScore->setSize(QSizeF(600, 7 * 44));
    static const char* const medailles[] = {"medal-gold.png", "medal-silver.png", "medal-bronze.png"};
    for (int i = 0; i < kRangs; ++i) {
        ui::Layout* ligne = disposition(lvHighScore, QStringLiteral("layLg%1").arg(i + 1));
        ligne->setPosition(QPointF(0, i * 44));
        ligne->setSize(QSizeF(600, 44));
        // Light text on dark rows: readable over the panel and the moving background alike.
        const QColor fond = i % 2 == 0 ? QColor(0x1C, 0x44, 0x70) : QColor(0x15, 0x38, 0x5E);
        ligne->setPaintHandler([fond](QPainter* p, const QRectF& r) { p->fillRect(r, fond); });
        layLg[i] = ligne;
        // The images are named Image3 to Image9 through i + 3. Only the first three rows get a
        // medal; the rest get an empty path.
        imgRang[i] = image(ligne, QStringLiteral("Image%1").arg(i + 3), QSizeF(39, 38),
                           i < 3 ? QLatin1String(medailles[i]) : QString());
        imgRang[i]->setPosition(QPointF(8, 3));
        // Makes one centred cell the full height of the row, named after the column plus the row
        // number, such as lblNom1 for the first row.
        auto colonne = [ligne, i](const char* nom, double x, double largeur, double taille,
                                  const QColor& couleur) {
            ui::Label* l = texte(ligne, QStringLiteral("%1%2").arg(QLatin1String(nom)).arg(i + 1), QString(),
                                 QRectF(x, 0, largeur, 44), taille, couleur);
            alignerTexte(l, Qt::AlignCenter);
            return l;
        };
        const QColor clair(0xD6, 0xE6, 0xF5);
        // The columns start at 55, 170, 322 and 427, leaving 5-pixel gaps after the 39-wide medal
        // that runs from 8 to 47.
        lblNom[i] = colonne("lblNom", 55, 110, 16, Qt::white);
        lblScore[i] = colonne("lblScore", 170, 147, 16, kOr);
        lblDifficulte[i] = colonne("lblDifficulte", 322, 100, 14, clair);
        lblDate[i] = colonne("lblDate", 427, 120, 14, clair);
    }
    btnOkHallOfFame = boutonImage(layHallOfFame, QStringLiteral("btnOkHallOfFame"),
                                  QStringLiteral("button-ok.png"), QSizeF(48, 48));
    btnOkHallOfFame->setPosition(QPointF(296, 390));
    connect(btnOkHallOfFame, &ui::Control::clicked, this, &TGameMenu::btnOkHallOfFameClick);
}

void TGameMenu::btnOkCreditsClick() {
    cliquer();
    layCredits->setVisible(false);
    // Opacity goes back to 0, ready for the next aniLayCredits fade-in.
    layCredits->setOpacity(0);
}

void TGameMenu::btnOkHallOfFameClick() {
    cliquer();
    layHallOfFame->setVisible(false);
    // Opacity goes back to 0, so the next opening through aniLayHallOfFame fades in from nothing.
    layHallOfFame->setOpacity(0);
}
