// playthrough SCRIPT [--shots DIR] [--trace N]
// Plays a key script through the real game offscreen on the virtual clock, as fast as the machine
// goes, and prints one summary line. Exit status: 0 when every expectation held, 1 when one failed
// (each failure names its line and tick), 2 when the script cannot be read or its level entered.
// --shots writes a picture per second of play into DIR; --trace prints the hero every N ticks.
#include "game/jeuhorsecran.h"
#include "partie.h"
#include "script.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

struct Arguments {
    QString script;
    playthrough::Options options;
};

std::optional<Arguments> lireArguments(const QStringList& args) {
    Arguments a;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& mot = args.at(i);
        if (mot == QLatin1String("--shots") && i + 1 < args.size()) {
            a.options.dossierPhotos = args.at(++i);
        } else if (mot == QLatin1String("--trace") && i + 1 < args.size()) {
            bool ok = false;
            a.options.trace = args.at(++i).toInt(&ok);
            if (!ok || a.options.trace <= 0)
                return std::nullopt;
        } else if (mot.startsWith(QLatin1String("--")) || !a.script.isEmpty()) {
            return std::nullopt;
        } else {
            a.script = mot;
        }
    }
    if (a.script.isEmpty())
        return std::nullopt;
    return a;
}

int executer(const Arguments& a) {
    QFile fichier(a.script);
    if (!fichier.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "playthrough: %s: cannot be read\n", qPrintable(a.script));
        return 2;
    }
    const playthrough::Lecture lu = playthrough::lireScript(QString::fromUtf8(fichier.readAll()));
    if (!lu.script) {
        std::fprintf(stderr, "playthrough: %s:%d: %s\n", qPrintable(a.script), lu.ligne,
                     qPrintable(lu.raison));
        return 2;
    }
    const playthrough::Resultat r = playthrough::jouer(*lu.script, a.options);
    if (!r.entre) {
        std::fprintf(stderr, "playthrough: %s: level \"%s\" cannot be entered\n", qPrintable(a.script),
                     qPrintable(lu.script->depart.niveau));
        return 2;
    }
    for (const QString& e : r.echecs)
        std::fprintf(stderr, "playthrough: %s: %s\n", qPrintable(a.script), qPrintable(e));
    std::printf("%s\n", qPrintable(r.resume));
    return r.echecs.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const QTemporaryDir dossier;
    TJeuHorsEcran::preparerProcessus(dossier.path());
    QApplication app(argc, argv);
    const std::optional<Arguments> a = lireArguments(app.arguments());
    if (!a) {
        std::fprintf(stderr, "usage: playthrough SCRIPT [--shots DIR] [--trace N]\n");
        return 2;
    }
    return executer(*a);
}
