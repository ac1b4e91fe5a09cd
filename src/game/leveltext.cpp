/*
 * Reads a level's JSON text into a TNiveauTexte, checking each field's type and range.
 * lireNiveauTexte parses the JSON, then lireTout reads the settings, the element catalogues and
 * the two plans "niveau" and "niveau2", and checks every index a plan places against its
 * catalogue's size. Objet wraps each JSON object with its path. Any broken rule throws a Refus
 * carrying that path, which lireNiveauTexte turns into one error line. Problems that play
 * tolerates are collected as warnings and returned with the level.
 */
#include "game/leveltext.h"

#include "game/placement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringList>
#include <climits>
#include <cmath>

// Case is ignored, so "Pluie" and "NEIGE" are known; any other text, the empty one included, is
// not.
bool TNiveauTexte::meteoConnue() const {
    const QString m = meteo.toLower();
    return m == QLatin1String("none") || m == QLatin1String("pluie") || m == QLatin1String("neige");
}

// Linear search: sprites holds each value at the same index as its key in clesSprites, and an
// unknown key gives an empty string.
QString TNiveauTexte::sprite(const QString& cle) const {
    for (std::size_t i = 0; i < clesSprites.size(); ++i) {
        if (cle == QLatin1String(clesSprites[i]))
            return sprites[i];
    }
    return QString();
}

namespace {

// Thrown inside the reader only; lireNiveauTexte turns it into the error text.
struct Refus {
    // Path of the offending key as Objet::chemin builds it, e.g. "scrollings"[2]."image".
    QString chemin;
    QString raison;
};

// A JSON object with its path in the text, for the error messages.
class Objet {
public:
    // The root gets an empty path, so its keys print bare, without a leading dot.
    Objet(QJsonObject o, QString chemin) : o_(std::move(o)), chemin_(std::move(chemin)) {}

    // Quotes the key and appends it to this object's path: key image inside entry 2 of scrollings
    // gives "scrollings"[2]."image".
    QString chemin(const char* cle) const {
        const QString c = QLatin1Char('"') + QLatin1String(cle) + QLatin1Char('"');
        return chemin_.isEmpty() ? c : chemin_ + QLatin1Char('.') + c;
    }
    [[noreturn]] void refuser(const char* cle, const QString& raison) const {
        throw Refus{chemin(cle), raison};
    }

    // Only an absent key is refused here as "missing"; a present JSON null is returned and then
    // refused by the typed readers, since it is neither number, text, boolean nor object.
    QJsonValue valeur(const char* cle) const {
        const auto it = o_.constFind(QLatin1String(cle));
        if (it == o_.constEnd())
            refuser(cle, QStringLiteral("missing"));
        return *it;
    }
    int entier(const char* cle) const {
        const QJsonValue v = valeur(cle);
        const double d = v.toDouble();
        if (!v.isDouble() || std::trunc(d) != d || d < INT_MIN || d > INT_MAX)
            refuser(cle, QStringLiteral("needs a whole number"));
        return static_cast<int>(d);
    }
    double nombre(const char* cle) const {
        const QJsonValue v = valeur(cle);
        if (!v.isDouble())
            refuser(cle, QStringLiteral("needs a number"));
        return v.toDouble();
    }
    bool booleen(const char* cle) const {
        const QJsonValue v = valeur(cle);
        if (!v.isBool())
            refuser(cle, QStringLiteral("needs true or false"));
        return v.toBool();
    }
    QString texte(const char* cle) const {
        const QJsonValue v = valeur(cle);
        if (!v.isString())
            refuser(cle, QStringLiteral("needs a text"));
        return v.toString();
    }
    Objet objet(const char* cle) const {
        const QJsonValue v = valeur(cle);
        if (!v.isObject())
            refuser(cle, QStringLiteral("needs an object"));
        return Objet(v.toObject(), chemin(cle));
    }
    // An array whose every entry is an object.
    QList<Objet> tableau(const char* cle) const {
        const QJsonValue v = valeur(cle);
        if (!v.isArray())
            refuser(cle, QStringLiteral("needs an array"));
        QList<Objet> entrees;
        const QJsonArray a = v.toArray();
        // Each entry's path carries its index, so a number at position 1 of bonusElement is
        // refused as "bonusElement"[1].
        for (qsizetype i = 0; i < a.size(); ++i) {
            const QString c = chemin(cle) + QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
            if (!a.at(i).isObject())
                throw Refus{c, QStringLiteral("needs an object")};
            entrees.append(Objet(a.at(i).toObject(), c));
        }
        return entrees;
    }

private:
    QJsonObject o_;
    QString chemin_;
};

// Four fields are needed; a field that is not an integer counts 0, as play reads it, and is reported.
QRect hitBox(const Objet& o, const char* cle, bool videPermis, QStringList& avis) {
    const QString t = o.texte(cle);
    // An empty text passes only where videPermis is set, and gives an empty rectangle.
    if (videPermis && t.isEmpty())
        return QRect();
    const QStringList f = t.split(QLatin1Char(':'));
    if (f.size() != 4)
        o.refuser(cle, QStringLiteral("needs four fields x:y:w:h"));
    // Only the first field that is not an integer is reported: "1:a:b:4" gives one warning, about
    // "a".
    for (const QString& champ : f) {
        bool ok = false;
        champ.trimmed().toInt(&ok);
        if (!ok) {
            avis.append(o.chemin(cle) + QStringLiteral(": the field \"") + champ +
                        QStringLiteral("\" is not a whole number and counts 0"));
            break;
        }
    }
    const QRect r = lireHitBox(t);
    // Negative sizes are refused outright, not turned into warnings.
    if (r.width() < 0 || r.height() < 0)
        o.refuser(cle, QStringLiteral("needs a width and height of 0 or more"));
    // The right and bottom edges must stay integers too.
    if (qint64(r.x()) + r.width() > INT_MAX || qint64(r.y()) + r.height() > INT_MAX)
        o.refuser(cle, QStringLiteral("reaches past the largest coordinate"));
    return r;
}

int minutes(const Objet& o, const char* cle) {
    const int m = o.entier(cle);
    // A limit is a time of day under one hour; 60 or more has no clock text.
    if (m < 0 || m > 59)
        o.refuser(cle, QStringLiteral("needs 0 to 59 minutes"));
    return m;
}

// A start in tiles, which the loader turns into pixels: the product must be an integer.
int depart(const Objet& r, const char* cle, int tileSize) {
    const int tuiles = r.entier(cle);
    // Multiplied in 64 bits so the check itself cannot overflow: with tileSize 32, 70000000 tiles
    // make 2240000000 pixels, above INT_MAX, and are refused.
    const qint64 pixels = qint64(tuiles) * tileSize;
    if (pixels < INT_MIN || pixels > INT_MAX)
        r.refuser(cle, QStringLiteral("needs a start whose pixels (tiles x tile size) are a whole number"));
    return tuiles;
}

void lireReglages(const Objet& r, TNiveauTexte& n) {
    n.nom = r.texte("nom");
    n.width = r.entier("width");
    n.height = r.entier("height");
    n.tileSize = r.entier("tileSize");
    // Checked here because depart multiplies by it further down.
    if (n.tileSize <= 0)
        r.refuser("tileSize", QStringLiteral("needs a tile size above 0"));
    n.night = r.booleen("night");
    n.meteo = r.texte("meteo");
    // Unknown weather is only a warning: the level still loads.
    if (!n.meteoConnue())
        n.avertissements.append(r.chemin("meteo") + QStringLiteral(": unknown weather \"") + n.meteo +
                                QStringLiteral("\", none shown"));
    n.needConsole = r.booleen("needConsole");
    n.tileImage = r.texte("tileImage");
    n.tilebackImage = r.texte("tilebackImage");
    n.gravity = r.nombre("gravity");
    n.musique = r.texte("musique");
    n.maxTimeEasy = minutes(r, "maxTimeEasy");
    n.maxTimeNormal = minutes(r, "maxTimeNormal");
    n.maxTimeDifficult = minutes(r, "maxTimeDifficult");
    // These must stay after tileSize is read and checked, since depart multiplies by it.
    n.playerStartPosX = depart(r, "playerStartPosX", n.tileSize);
    n.playerStartPosY = depart(r, "playerStartPosY", n.tileSize);
    n.playerHitBox = hitBox(r, "playerHitBox", false, n.avertissements);
    n.attaqueHitBox = r.entier("attaqueHitBox");
    // Every key in clesSprites is a required text field, stored at the same index so sprite() can
    // find it.
    for (std::size_t i = 0; i < clesSprites.size(); ++i)
        n.sprites[i] = r.texte(clesSprites[i]);
}

void lireScrollings(const Objet& r, TNiveauTexte& n) {
    for (const Objet& e : r.tableau("scrollings")) {
        TScrollingTexte s;
        // The name only has to contain ".png" somewhere, in any case, so "ciel.PNG" passes.
        s.image = e.texte("image");
        // The layer's width divides by its picture's: a name that loads no picture would divide by zero.
        if (!s.image.contains(QLatin1String(".png"), Qt::CaseInsensitive))
            e.refuser("image", QStringLiteral("needs a picture name (.png)"));
        s.vitesse = e.nombre("vitesse");
        s.posY = e.entier("posY");
        s.foreground = e.booleen("foreground");
        s.continueY = e.booleen("continueY");
        n.scrollings.append(s);
    }
}

void lirePlateformes(const Objet& r, TNiveauTexte& n) {
    for (const Objet& e : r.tableau("plateformElement")) {
        TPlateforme p;
        p.width = e.entier("width");
        p.height = e.entier("height");
        // The range is checked before the cast at the next step, so the stored style is always
        // between 0 and nbPlateformeStyles - 1.
        const int style = e.entier("style");
        if (style < 0 || style >= nbPlateformeStyles)
            e.refuser("style", QStringLiteral("needs 0 to 4"));
        p.style = static_cast<TPlateformeStyle>(style);
        p.image = e.texte("image");
        // Stored lower case, so "Rotation" and "rotation" read the same.
        p.animation = e.texte("animation").toLower();
        n.plateformes.append(p);
    }
}

void lireDecorsTileset(const Objet& r, TNiveauTexte& n) {
    for (const Objet& e : r.tableau("decorElementFromTileSet")) {
        TDecorFromTile d;
        d.name = e.texte("name");
        d.width = e.entier("width");
        d.vertical = e.booleen("vertical");
        d.bloquer = e.booleen("bloquer");
        d.devant = e.booleen("devant");
        n.decorsTileset.append(d);
    }
}

// Frames are cut only when a sheet is animated: frames per row = count / rows, rounded up.
int lignesAnimees(const Objet& e, int count) {
    const int rows = e.entier("rowcount");
    // A count of 0 or 1 accepts any row count, 0 or negative included; rowcount must still be
    // present.
    if (count >= 2 && rows < 1)
        e.refuser("rowcount", QStringLiteral("needs 1 row or more when \"count\" is 2 or more"));
    return rows;
}

int imagesDecoupees(const Objet& e) {
    // Bonuses and enemies need at least one frame; decors and specials read count without this
    // floor.
    const int count = e.entier("count");
    if (count < 1)
        e.refuser("count", QStringLiteral("needs 1 frame or more"));
    return count;
}

void lireDecors(const Objet& r, TNiveauTexte& n) {
    for (const Objet& e : r.tableau("decorElement")) {
        TDecor d;
        d.image = e.texte("image");
        d.count = e.entier("count");
        d.rowcount = lignesAnimees(e, d.count);
        d.duration = static_cast<float>(e.nombre("duration"));
        d.opacity = static_cast<float>(e.nombre("opacity"));
        d.devant = e.booleen("devant");
        d.bloquer = e.booleen("bloquer");
        n.decors.append(d);
    }
}

void lireBonus(const Objet& r, TNiveauTexte& n) {
    for (const Objet& e : r.tableau("bonusElement")) {
        TBonus b;
        b.image = e.texte("image");
        b.count = imagesDecoupees(e);
        b.duration = static_cast<float>(e.nombre("duration"));
        b.point = e.entier("point");
        b.typeBonus = e.entier("typeBonus");
        n.bonus.append(b);
    }
}

void lireEnnemis(const Objet& r, TNiveauTexte& n) {
    for (const Objet& e : r.tableau("ennemiElement")) {
        TEnnemi en;
        en.image1 = e.texte("image1");
        en.image2 = e.texte("image2");
        en.count = imagesDecoupees(e);
        en.duration = static_cast<float>(e.nombre("duration"));
        en.deplacement = e.texte("deplacement");
        // Called only to validate and warn; the raw text is what is stored, so an empty hit box
        // stays an empty string.
        hitBox(e, "hitBox", true, n.avertissements);
        en.hitBox = e.texte("hitBox");
        en.pv = e.entier("pv");
        en.path = e.texte("path");
        en.opacity = static_cast<float>(e.nombre("opacity"));
        n.ennemis.append(en);
    }
}

void lireSpeciaux(const Objet& r, TNiveauTexte& n) {
    for (const Objet& e : r.tableau("specialElement")) {
        TSpecial s;
        s.image = e.texte("image");
        s.count = e.entier("count");
        s.rowcount = lignesAnimees(e, s.count);
        s.duration = static_cast<float>(e.nombre("duration"));
        s.opacity = static_cast<float>(e.nombre("opacity"));
        s.deplacement = e.texte("deplacement");
        s.finNiveau = e.booleen("finNiveau");
        s.musique = e.booleen("musique");
        s.niveauSuivant = e.texte("niveauSuivant");
        s.unMessage = e.texte("message");
        s.masquerPremierPlan = e.booleen("masquerPremierPlan");
        n.speciaux.append(s);
    }
}

TPlanTexte lirePlan(const Objet& r, const char* cle) {
    // Every plan key is a required text, even when the plan places nothing there.
    const Objet o = r.objet(cle);
    TPlanTexte p;
    p.decorImage = o.texte("decorImage");
    p.decor = o.texte("decor");
    p.decorFromTileSet = o.texte("decorFromTileSet");
    p.plateformes = o.texte("plateformes");
    p.bonus = o.texte("bonus");
    p.ennemis = o.texte("ennemis");
    p.ennemisNormal = o.texte("ennemisNormal");
    p.ennemisDifficile = o.texte("ennemisDifficile");
    p.speciaux = o.texte("speciaux");
    return p;
}

void verifierIndices(const QString& plan, const char* cle, const QString& texte, bool ennemi,
                     const char* catalogue, qsizetype taille) {
    // The first placement whose index lies outside [0, taille) throws. Index 5 in "decor" against
    // 3 decors gives "niveau"."decor" item N: element index 5 is outside "decorElement" (3
    // entries), where N is that placement's position.
    for (const TPlacement& p : lirePlacements(texte, ennemi)) {
        if (p.index >= 0 && p.index < taille)
            continue;
        const QString chemin = QStringLiteral("\"%1\".\"%2\" item %3")
                                   .arg(plan, QLatin1String(cle), QString::number(p.position));
        throw Refus{chemin,
                    QStringLiteral("element index %1 is outside \"%2\" (%3 entries)")
                        .arg(QString::number(p.index), QLatin1String(catalogue), QString::number(taille))};
    }
}

void verifierPlan(const TNiveauTexte& n, const TPlanTexte& p, const QString& plan) {
    verifierIndices(plan, "decor", p.decor, false, "decorElement", n.decors.size());
    verifierIndices(plan, "decorFromTileSet", p.decorFromTileSet, false, "decorElementFromTileSet",
                    n.decorsTileset.size());
    verifierIndices(plan, "plateformes", p.plateformes, false, "plateformElement", n.plateformes.size());
    verifierIndices(plan, "bonus", p.bonus, false, "bonusElement", n.bonus.size());
    // The three enemy lists of a plan are all checked against the same ennemiElement catalogue.
    verifierIndices(plan, "ennemis", p.ennemis, true, "ennemiElement", n.ennemis.size());
    verifierIndices(plan, "ennemisNormal", p.ennemisNormal, true, "ennemiElement", n.ennemis.size());
    verifierIndices(plan, "ennemisDifficile", p.ennemisDifficile, true, "ennemiElement", n.ennemis.size());
    verifierIndices(plan, "speciaux", p.speciaux, false, "specialElement", n.speciaux.size());
}

TNiveauTexte lireTout(const Objet& racine, const QString& nomNiveau) {
    TNiveauTexte n;
    n.nomNiveau = nomNiveau;
    // All catalogues are read before the plans are checked against their sizes. The first Refus
    // stops every later step.
    lireReglages(racine, n);
    lireScrollings(racine, n);
    lirePlateformes(racine, n);
    lireDecorsTileset(racine, n);
    lireDecors(racine, n);
    lireBonus(racine, n);
    lireEnnemis(racine, n);
    lireSpeciaux(racine, n);
    n.niveau = lirePlan(racine, "niveau");
    n.niveau2 = lirePlan(racine, "niveau2");
    verifierPlan(n, n.niveau, QStringLiteral("niveau"));
    verifierPlan(n, n.niveau2, QStringLiteral("niveau2"));
    return n;
}

} // namespace

TLectureNiveau lireNiveauTexte(const QByteArray& texte, const QString& nomNiveau) {
    TLectureNiveau r;
    QJsonParseError erreur;
    const QJsonDocument doc = QJsonDocument::fromJson(texte, &erreur);
    // The parse error keeps Qt's reason and the byte offset where parsing stopped.
    if (erreur.error != QJsonParseError::NoError) {
        r.erreur = QStringLiteral("%1: not a JSON text (%2 at byte %3)")
                       .arg(nomNiveau, erreur.errorString(), QString::number(erreur.offset));
        return r;
    }
    // Valid JSON whose root is an array or a scalar is refused here.
    if (!doc.isObject()) {
        r.erreur = nomNiveau + QStringLiteral(": needs a JSON object");
        return r;
    }
    try {
        // On a refusal r.niveau is never assigned and only erreur is set. The level-name prefix is
        // added to the warnings only after a complete read.
        r.niveau = lireTout(Objet(doc.object(), QString()), nomNiveau);
        for (QString& avis : r.niveau->avertissements)
            avis = nomNiveau + QStringLiteral(": ") + avis;
    } catch (const Refus& refus) {
        // The line reads like niveau1: "bonusElement"[1]."point": needs a whole number.
        r.erreur = QStringLiteral("%1: %2: %3").arg(nomNiveau, refus.chemin, refus.raison);
    }
    return r;
}
