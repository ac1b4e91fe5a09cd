// The first entry into a level, in a fresh process each time: what the player waits for when a door or
// the map leads into a level never entered before, its pictures decoded ahead as the game does while the
// map or the door's transition shows. Run on the three levels with the most picture pixels to decode.
#include "level_entry_bench.h"

#include "banc_jeu.h"
#include "game/tfmain.h"
#include "ui/resources.h"
#include "ui/timer.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace banc {

namespace {

// The pixels of every picture a level text names, read from the pictures' headers.
qint64 pixelsNommes(const QString& niveau) {
    const std::optional<QByteArray> texte = ui::Resources::levelText(niveau);
    if (!texte)
        return 0;
    static const QRegularExpression nomImage(QStringLiteral("[A-Za-z0-9_\\-]+\\.png"),
                                             QRegularExpression::CaseInsensitiveOption);
    QSet<QString> vus;
    qint64 total = 0;
    for (const QRegularExpressionMatch& m : nomImage.globalMatch(QString::fromUtf8(*texte))) {
        const QString nom = m.captured().toLower();
        if (vus.contains(nom))
            continue;
        vus.insert(nom);
        const QString chemin = ui::Resources::find(QStringLiteral("images"), ui::Resources::baseName(nom),
                                                   QStringLiteral("png"));
        if (!chemin.isEmpty()) {
            const QSize taille = QImageReader(chemin).size();
            total += qint64(taille.width()) * taille.height();
        }
    }
    return total;
}

QStringList niveauxLesPlusLourds(int combien) {
    QList<std::pair<qint64, QString>> poids;
    for (const QString& nom : niveauxEmbarques())
        poids.append({pixelsNommes(nom), nom});
    std::sort(poids.begin(), poids.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList noms;
    for (qsizetype i = 0; i < poids.size() && i < combien; ++i)
        noms.append(poids.at(i).second);
    return noms;
}

void BM_LevelEntry(benchmark::State& state, const QString& niveau) {
    for (auto _ : state) {
        QProcess enfant;
        enfant.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--level-entry"), niveau});
        if (!enfant.waitForFinished(120000) || enfant.exitCode() != 0) {
            state.SkipWithError("the level entry process failed");
            return;
        }
        bool ok = false;
        const double ms = QString::fromLatin1(enfant.readAllStandardOutput()).trimmed().toDouble(&ok);
        if (!ok) {
            state.SkipWithError("the level entry process printed no time");
            return;
        }
        state.SetIterationTime(ms * 1e-3);
    }
}

} // namespace

int entrerDansNiveau(const QString& niveau, bool aFroid) {
    const Environnement environnement;
    TfMain fenetre;
    fenetre.difficulte = TDifficulte::difficile;
    fenetre.nomNiveau = niveau;
    if (!aFroid) {
        // As the game does while the map or a door's transition shows: untimed, the player is looking.
        fenetre.preparerNiveau(niveau);
        while (ui::Resources::decodingAhead())
            QThread::msleep(1);
    }
    const auto debut = std::chrono::steady_clock::now();
    fenetre.afficherStage(TStage::jeu);
    const std::chrono::duration<double, std::milli> duree = std::chrono::steady_clock::now() - debut;
    std::printf("%.3f\n", duree.count());
    return 0;
}

void enregistrerLevelEntry() {
    for (const QString& niveau : niveauxLesPlusLourds(3)) {
        const std::string nom = QStringLiteral("BM_LevelEntry/%1").arg(niveau).toStdString();
        benchmark::RegisterBenchmark(nom.c_str(), BM_LevelEntry, niveau)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3);
    }
}

} // namespace banc
