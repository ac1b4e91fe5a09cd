// The level loader: a checked level text becomes the window's settings, bitmaps, parallax layers,
// catalogues and both planes' objects.
#include "game/tfmain.h"

#include "game/leveltext.h"
#include "game/tscrolling.h"
#include "game/uarrondi.h"
#include "game/uutils.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/rectangle.h"
#include "ui/resources.h"

#include <cmath>
#include <functional>

namespace {

// Times in the level text are in minutes; dividing by 1440 makes them fractions of a day, e.g. 90
// minutes becomes 0.0625.
constexpr double kMinutesParJour = 24.0 * 60.0;

// Any name containing ".png" in any case counts, e.g. "Hero.PNG"; a name without it is never
// treated as a picture.
bool nommeUneImage(const QString& nom) {
    return nom.contains(QLatin1String(".png"), Qt::CaseInsensitive);
}

// Every picture the level text names, with where it is named.
void pourChaqueImage(const TNiveauTexte& n, const std::function<void(const QString&, const QString&)>& f) {
    // Builds the place a picture is named, e.g. entree("decorElement", 2, "image") gives
    // "decorElement"[2]."image" with the keys in quotes.
    auto entree = [](const char* cle, qsizetype i, const char* champ) {
        return QStringLiteral("\"%1\"[%2].\"%3\"").arg(QLatin1String(cle)).arg(i).arg(QLatin1String(champ));
    };
    f(QStringLiteral("\"tileImage\""), n.tileImage);
    f(QStringLiteral("\"tilebackImage\""), n.tilebackImage);
    // n.sprites is read at the same index as clesSprites, so both follow one order.
    for (std::size_t i = 0; i < clesSprites.size(); ++i)
        f(QLatin1Char('"') + QLatin1String(clesSprites[i]) + QLatin1Char('"'), n.sprites[i]);
    for (qsizetype i = 0; i < n.scrollings.size(); ++i)
        f(entree("scrollings", i, "image"), n.scrollings.at(i).image);
    for (qsizetype i = 0; i < n.decors.size(); ++i)
        f(entree("decorElement", i, "image"), n.decors.at(i).image);
    for (qsizetype i = 0; i < n.bonus.size(); ++i)
        f(entree("bonusElement", i, "image"), n.bonus.at(i).image);
    for (qsizetype i = 0; i < n.ennemis.size(); ++i) {
        f(entree("ennemiElement", i, "image1"), n.ennemis.at(i).image1);
        f(entree("ennemiElement", i, "image2"), n.ennemis.at(i).image2);
    }
    for (qsizetype i = 0; i < n.speciaux.size(); ++i)
        f(entree("specialElement", i, "image"), n.speciaux.at(i).image);
    f(QStringLiteral("\"niveau\".\"decorImage\""), n.niveau.decorImage);
    f(QStringLiteral("\"niveau2\".\"decorImage\""), n.niveau2.decorImage);
}

// Pictures named with ".png" but not embedded load as nothing; the level is still built.
QStringList imagesManquantes(const TNiveauTexte& n) {
    QStringList manque;
    pourChaqueImage(n, [&](const QString& chemin, const QString& nom) {
        // Only ".png" names that the resources cannot find are reported; other names are not
        // checked.
        if (nommeUneImage(nom) && !ui::Resources::imageExists(nom))
            manque.append(QStringLiteral("%1: %2: no picture \"%3\"").arg(n.nomNiveau, chemin, nom));
    });
    return manque;
}

} // namespace

// A name with no level text gives a result carrying only the error, and nothing in the window is
// changed; otherwise the text is read and built.
TChargementNiveau TfMain::chargerNiveau(const QString& nomfic) {
    const std::optional<QByteArray> texte = ui::Resources::levelText(nomfic);
    if (!texte) {
        TChargementNiveau r;
        r.erreur = nomfic + QStringLiteral(": no level text of that name");
        return r;
    }
    return chargerNiveauTexte(*texte, nomfic);
}

// Reads the same text as chargerNiveau but builds nothing: each picture name is queued for early
// decoding. A missing or unreadable text just returns.
void TfMain::preparerNiveau(const QString& nomfic) {
    const std::optional<QByteArray> texte = ui::Resources::levelText(nomfic);
    if (!texte)
        return;
    const TLectureNiveau lu = lireNiveauTexte(*texte, nomfic);
    if (!lu.ok())
        return;
    QStringList noms;
    pourChaqueImage(*lu.niveau, [&](const QString&, const QString& nom) {
        if (nommeUneImage(nom))
            noms.append(nom);
    });
    // A picture named several times is queued only once.
    noms.removeDuplicates();
    ui::Resources::decodeAhead(noms);
}

// A text that fails to read returns with the reader's error before anything in the window is
// touched.
TChargementNiveau TfMain::chargerNiveauTexte(const QByteArray& texte, const QString& nomNiveau) {
    TChargementNiveau r;
    const TLectureNiveau lu = lireNiveauTexte(texte, nomNiveau);
    if (!lu.ok()) {
        r.erreur = lu.erreur;
        return r;
    }
    const TNiveauTexte& n = *lu.niveau;
    r.ok = true;
    // Missing pictures are only warnings: the level is still built and r.ok stays true.
    r.avertissements = n.avertissements + imagesManquantes(n);

    // The order matters: the settings (tile size, width, weather, planes' lists) are set before
    // anything that reads them.
    initialiserConteneurs();
    appliquerReglages(n);
    // Reads the weather word that appliquerReglages has just lower-cased.
    appliquerMeteo();
    chargerSprites(n);
    creerScrollings(n);
    remplirCatalogues(n);
    // Plane 1 goes first, setting layNiveau's size from nbCol and nbLg taken in appliquerReglages.
    construirePlan(false);
    construirePlan(true);
    empilerConteneurs();
    // Runs after the layers and both planes exist, since it reads their decor pictures and
    // layNiveau's width.
    annoncerCouches();
    tempsEcoule = 0;
    return r;
}

void TfMain::appliquerReglages(const TNiveauTexte& n) {
    nbCol = n.width;
    nbLg = n.height;
    night = n.night;
    TileSize = n.tileSize;
    lblNomNiveau->setText(n.nom);
    niveauBonus = n.niveauBonus();
    meteo = n.meteo.toLower();
    needConsole = n.needConsole;
    // Half a tile, e.g. 32 gives 16.
    demiTile = float(TileSize * 0.5);
    chargerImage(tileSet, n.tileImage);
    chargerImage(tileSet2, n.tilebackImage);
    // Tiles per row of the tile set, rounded: a 512-pixel-wide set with 32-pixel tiles gives 16; a
    // set that did not load gives 0.
    nbTilePerLine = arrondir(double(tileSet.width()) / TileSize);
    gravite = float(n.gravity);
    musique = n.musique;
    // Stored as fractions of a day, like kMinutesParJour's example: 5 minutes gives about 0.00347.
    MaxTimeEasy = n.maxTimeEasy / kMinutesParJour;
    MaxTimeNormal = n.maxTimeNormal / kMinutesParJour;
    MaxTimeDifficult = n.maxTimeDifficult / kMinutesParJour;
    // The start is given in tiles and stored in pixels: tile 3 with 32-pixel tiles gives 96.
    playerStartPosX = n.playerStartPosX * TileSize;
    playerStartPosY = n.playerStartPosY * TileSize;
    playerHitBox = n.playerHitBox;
    attaqueHitBox = n.attaqueHitBox;
    const TPlanTexte& p1 = n.niveau;
    // Each plane's lists are copied whole: plane 1 into the plain fields, plane 2 into those
    // ending in 2.
    decor = p1.decor, decorImage = p1.decorImage, decorFromTileSet = p1.decorFromTileSet;
    plateformes = p1.plateformes, bonus = p1.bonus, ennemis = p1.ennemis;
    ennemisNormal = p1.ennemisNormal, ennemisDifficile = p1.ennemisDifficile, speciaux = p1.speciaux;
    const TPlanTexte& p2 = n.niveau2;
    decor2 = p2.decor, decorImage2 = p2.decorImage, decorFromTileSet2 = p2.decorFromTileSet;
    plateformes2 = p2.plateformes, bonus2 = p2.bonus, ennemis2 = p2.ennemis;
    ennemisNormal2 = p2.ennemisNormal, ennemisDifficile2 = p2.ennemisDifficile, speciaux2 = p2.speciaux;
}

void TfMain::appliquerMeteo() {
    // An unknown word shows no weather rather than the previous level's.
    if (meteo == QLatin1String("pluie") || meteo == QLatin1String("neige")) {
        layMeteo->setVisible(true);
        layMeteo->setSize(layZoneJeu->size());
        layMeteo->setScaleX(SCALE);
        layMeteo->setScaleY(SCALE);
        if (meteo == QLatin1String("pluie"))
            creerPluie();
        else
            creerNeige();
    } else {
        layMeteo->setVisible(false);
    }
}

void TfMain::chargerSprites(const TNiveauTexte& n) {
    // Each bitmap must sit at the index of its key in clesSprites, since bitmaps[i] gets
    // n.sprites[i].
    QPixmap* const bitmaps[clesSprites.size()] = {&playerIdle,
                                                  &playerCrouch,
                                                  &playerCrouchGauche,
                                                  &playerHit,
                                                  &playerHitGauche,
                                                  &playerAttaque1,
                                                  &playerAttaque1Gauche,
                                                  &playerAttaqueAir,
                                                  &playerAttaqueAirGauche,
                                                  &playerAttaque2,
                                                  &playerAttaque2Gauche,
                                                  &playerIdleGauche,
                                                  &dustJump,
                                                  &dustLand,
                                                  &playerWalk,
                                                  &playerRun,
                                                  &playerWalkGauche,
                                                  &playerRunGauche,
                                                  &playerSauter,
                                                  &playerSauterGauche,
                                                  &playerSauterFin,
                                                  &playerSauterFinGauche,
                                                  &playerSauterDerriere,
                                                  &playerSauterDevant,
                                                  &playerMort,
                                                  &playerMortGauche};
    for (std::size_t i = 0; i < clesSprites.size(); ++i)
        chargerImage(*bitmaps[i], n.sprites[i]);
}

void TfMain::creerScrollings(const TNiveauTexte& n) {
    // W and H are the client area in pixels; S is the scale the play area is drawn at.
    const double W = clientSize().width(), H = clientSize().height(), S = SCALE;
    for (const TScrollingTexte& e : n.scrollings) {
        auto* couche = new TScrolling(layZoneJeu);
        QPixmap image;
        chargerImage(image, e.image);
        // A layer behind the planes and fixed vertically reaches the bottom of the play area.
        const bool prolonger = !e.continueY && !e.foreground && image.height() <= H;
        if (prolonger)
            image = TScrolling::prolongerVersLeBas(image, int(std::ceil(H / S)) - e.posY);
        couche->Rectangle()->setFillBitmap(image);
        // The clear stroke leaves no bare line along the play area's edges.
        couche->Rectangle()->setFillsToEdges(true);
        const double b = image.width(), h = image.height();
        couche->setContinueY(e.continueY);
        // A picture taller than the area is lifted so its bottom meets the area's: h 800 and H 600
        // give y -200; otherwise it sits at posY.
        couche->setY(h > H ? H - h : e.posY);
        couche->setPosY(e.posY);
        couche->setTagFloat(float(e.posY));
        // At least one picture wider (and, following vertical scrolling, higher) than the play area,
        // so that the wrap shows no gap. A picture that did not load gives an empty layer.
        const double largeur = b > 0 ? b * S * (W / b * S + 1) : 0;
        // A layer that does not scroll vertically is exactly its picture's height times S.
        const double hauteur = h > 0 && e.continueY ? h * S * (H / h * S + 1) : h * S;
        couche->Rectangle()->setSize(QSizeF(float(largeur), float(hauteur)));
        couche->setHeight(h);
        couche->setVitesse(float(e.vitesse));
        couche->setForeGround(e.foreground);
        // The first layer, drawn under everything: where it is opaque, the window fills no background.
        if (listeScrollings.isEmpty() && !e.foreground)
            setBackgroundCover(couche->Rectangle());
        listeScrollings.append(couche);
    }
}

// The layers and the planes' decor pictures (as wide as the level) in the order they are drawn:
// layers behind, plane 2, plane 1, layers in front.
void TfMain::annoncerCouches() {
    QList<ui::Control*> ordre;
    auto couches = [&](bool devant) {
        for (TScrolling* couche : std::as_const(listeScrollings))
            if (couche->foreGround() == devant)
                ordre.append(couche->Rectangle());
    };
    couches(false);
    // Plane 2 is listed before plane 1, so plane 1 is drawn over it.
    for (ui::Control* plan : {static_cast<ui::Control*>(recDecor2), static_cast<ui::Control*>(recDecor)})
        for (ui::Control* c : plan->childControls())
            if (qobject_cast<ui::Image*>(c) && c->width() >= layNiveau->width())
                ordre.append(c);
    couches(true);
    setLayers(ordre);
}

void TfMain::remplirCatalogues(const TNiveauTexte& n) {
    // Decors, bonuses, enemies and specials replace the lists' contents; tileset decors and
    // platforms are appended as separately owned copies.
    listeDecor.assign(n.decors.cbegin(), n.decors.cend());
    for (const TDecorFromTile& d : n.decorsTileset)
        listeDecorsTileset.push_back(std::make_unique<TDecorFromTile>(d));
    for (const TPlateforme& p : n.plateformes)
        listePlateformes.push_back(std::make_unique<TPlateforme>(p));
    listeBonus.assign(n.bonus.cbegin(), n.bonus.cend());
    listeEnnemis.assign(n.ennemis.cbegin(), n.ennemis.cend());
    listeSpecial.assign(n.speciaux.cbegin(), n.speciaux.cend());
}

void TfMain::construirePlan(bool niveau2) {
    // Only plane 1 of a non-bonus level sets layNiveau's size: 100 columns by 20 rows of 32-pixel
    // tiles give 3200 by 640.
    if (!niveau2 && !niveauBonus) {
        // The level's size in tiles, until a decor picture gives it its own.
        layNiveau->setSize(QSizeF(double(nbCol) * TileSize, double(nbLg) * TileSize));
    }
    genererDecor(niveau2 ? decor2 : decor, niveau2);
    genererDecorFromTileSet(niveau2 ? decorFromTileSet2 : decorFromTileSet, niveau2);
    genererPlateformes(niveau2 ? plateformes2 : plateformes, niveau2);
    genererBonus(niveau2 ? bonus2 : bonus, niveau2);
    genererDecorImage(niveau2 ? decorImage2 : decorImage, niveau2);
    genererEnnemis(niveau2 ? ennemis2 : ennemis, niveau2);
    // facile places only the base enemies; any other difficulty adds ennemisNormal, and difficile
    // also adds ennemisDifficile.
    if (difficulte != TDifficulte::facile)
        genererEnnemis(niveau2 ? ennemisNormal2 : ennemisNormal, niveau2);
    if (difficulte == TDifficulte::difficile)
        genererEnnemis(niveau2 ? ennemisDifficile2 : ennemisDifficile, niveau2);
    if (!niveau2 && !niveauBonus) {
        // Rising water and the like hurt without blocking: drawn over the other enemies.
        const QList<ui::Control*> ennemisPlan = recEnnemi->childControls();
        for (ui::Control* e : ennemisPlan) {
            if (e->tagFloat() == pvTraversable)
                e->bringToFront();
        }
    }
    genererSpeciaux(niveau2 ? speciaux2 : speciaux, niveau2);
}

void TfMain::empilerConteneurs() {
    // Each bringToFront puts its control on top, so within a list the last one ends up highest,
    // and later calls stack above earlier ones.
    auto devant = [](std::initializer_list<ui::Control*> controles) {
        for (ui::Control* c : controles)
            c->bringToFront();
    };
    // The flag chooses whether plane 2's animated decor is drawn over its still decor or under it.
    if (decorAnime2DevantDecor2)
        devant({recDecor2, recDecorAnime2});
    else
        devant({recDecorAnime2, recDecor2});
    devant({recDecorBloquant2, recPlateforme2, recBonus2, recEnnemi2, recSpeciaux2});
    if (decorAnimeDevantDecor)
        devant({recDecor, recDecorAnime});
    else
        devant({recDecorAnime, recDecor});
    devant({recDecorBloquant, recPlateforme, recPlateformeTournante, recBonus, recEnnemi, recSpeciaux});
    // Plane 2 sits half a tile higher, e.g. y -16 with 32-pixel tiles.
    layNiveau2->setY(-demiTile);
    devant({layNiveau2, layNiveau, joueur, recDecorDevant});
    // The night overlay covers the level and the hero but stays under the interface raised next.
    if (recNuit->isVisible())
        recNuit->bringToFront();
    devant({layIHM, layDemo, layIHMMobile});
}
