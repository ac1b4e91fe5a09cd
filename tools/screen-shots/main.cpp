// screen-shots OUTDIR [--resolution WxH]
// Plays through every screen and panel a player meets (intro, menu and its panels, name entry, load
// list, how-to-play, story, map, a level with its head-up display, pause, pause with its toggles off,
// shop and its confirmation, bonus stage and its result, game over) at each resolution the options
// offer, or only the one given. Writes OUTDIR/NAME-WxH.png for each screen and OUTDIR/sheet-WxH.png
// with all of them, and prints the layout check: "LAYOUT OK", or one line per problem and exit code 1.
// Time is virtual and the random generator seeded: the same pictures on every run.
#include "controle.h"
#include "ecrans.h"
#include "planche.h"

#include "game/jeuhorsecran.h"
#include "game/tfmain.h"
#include "screens/resolutions.h"
#include "screens/uutils_config.h"
#include "screens/uutils_fichiers.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

struct Options {
    QString dossier;
    QList<QSize> resolutions;
};

int usage() {
    std::fprintf(stderr, "usage: screen-shots OUTDIR [--resolution WxH]\n");
    return 2;
}

std::optional<Options> lireOptions(const QStringList& args) {
    Options o;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--resolution") && i + 1 < args.size()) {
            const std::optional<QSize> taille = resolutionProposee(args.at(++i));
            if (!taille)
                return std::nullopt;
            o.resolutions.append(*taille);
        } else if (a.startsWith(QLatin1String("--")) || !o.dossier.isEmpty()) {
            return std::nullopt;
        } else {
            o.dossier = a;
        }
    }
    if (o.dossier.isEmpty())
        return std::nullopt;
    if (o.resolutions.isEmpty())
        o.resolutions = resolutionsProposees();
    return o;
}

QString texte(QSize s) {
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// The settings a player who chose this resolution has; everything else as the options' defaults.
bool choisirResolution(QSize taille) {
    TConfiguration c;
    c.resolution = texte(taille);
    return ecrireFichierTexte(getFichierConfig(), lignesConfiguration(c).join(u'\n') + u'\n');
}

// One resolution, in a fresh home and application folder: returns the number of problems found.
int photographier(const Options& o, QSize taille) {
    const TJeuHorsEcran horsEcran;
    if (!choisirResolution(taille)) {
        std::printf("%s: the settings file cannot be written\n", qPrintable(texte(taille)));
        return 1;
    }
    int problemes = 0;
    QList<Vue> vues;
    {
        TfMain f;
        parcourirEcrans(f, [&](const QString& nom) {
            if (f.clientSize() != taille) {
                std::printf("%s %s: the window is %s\n", qPrintable(texte(taille)), qPrintable(nom),
                            qPrintable(texte(f.clientSize())));
                ++problemes;
            }
            const QImage image = f.renderToImage(f.clientSize());
            vues.append({nom, image});
            const QString chemin = o.dossier + u'/' + nom + u'-' + texte(taille) + QStringLiteral(".png");
            if (!image.save(chemin, "PNG")) {
                std::printf("cannot write %s\n", qPrintable(chemin));
                ++problemes;
            }
            const QStringList lignes = verifierDisposition(f.root(), QRectF(QPointF(0, 0), f.clientSize()));
            for (const QString& l : lignes)
                std::printf("%s %s: %s\n", qPrintable(texte(taille)), qPrintable(nom), qPrintable(l));
            problemes += int(lignes.size());
        });
    }
    const QString planche = o.dossier + QStringLiteral("/sheet-") + texte(taille) + QStringLiteral(".png");
    if (!plancheContact(vues).save(planche, "PNG")) {
        std::printf("cannot write %s\n", qPrintable(planche));
        ++problemes;
    }
    return problemes;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir execution;
    TJeuHorsEcran::preparerProcessus(execution.path());
    QApplication app(argc, argv);
    const std::optional<Options> o = lireOptions(app.arguments());
    if (!o)
        return usage();
    if (!QDir().mkpath(o->dossier)) {
        std::fprintf(stderr, "screen-shots: cannot make %s\n", qPrintable(o->dossier));
        return 3;
    }
    int problemes = 0;
    for (QSize taille : o->resolutions)
        problemes += photographier(*o, taille);
    if (problemes == 0)
        std::printf("LAYOUT OK\n");
    std::fflush(stdout);
    return problemes == 0 ? 0 : 1;
}
