#include "level_entry_bench.h"
#include "memory_bench.h"
#include "play_frame_bench.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>

namespace {

QtMessageHandler precedent = nullptr;

// The offscreen platform warns at every window size change: noise between the results.
void filtrerMessages(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (precedent)
        precedent(type, contexte, message);
}

} // namespace

// One application object for every benchmark (pictures and drawing need it), offscreen.
// "--frame LEVEL WxH STEPS OUT.png" writes the frame of BM_PlayFrame after that many steps.
// "--memory" plays every level twice over and prints the resident memory after each; "--memory games N"
// plays N games in a row (new game, first level, game over, back to the menu) and prints it in the menu.
// "--level-entry LEVEL [cold]" is the fresh process that BM_LevelEntry starts for each measure (cold:
// without decoding ahead).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    precedent = qInstallMessageHandler(filtrerMessages);
    QApplication app(argc, argv);
    if ((argc == 3 || argc == 4) && qstrcmp(argv[1], "--level-entry") == 0)
        return banc::entrerDansNiveau(QString::fromLocal8Bit(argv[2]),
                                      argc == 4 && qstrcmp(argv[3], "cold") == 0);
    if ((argc == 2 || argc == 4) && qstrcmp(argv[1], "--memory") == 0) {
        mallopt(M_MMAP_THRESHOLD, 256 * 1024); // as the game does
        if (argc == 4 && qstrcmp(argv[2], "games") == 0)
            return banc::jouerDesParties(std::max(1, atoi(argv[3])));
        return banc::visiterTousLesNiveaux(QSize(1920, 1080));
    }
    if (argc == 6 && qstrcmp(argv[1], "--frame") == 0) {
        const QStringList taille = QString::fromLatin1(argv[3]).split(QLatin1Char('x'));
        if (taille.size() != 2)
            return 2;
        const QSize t(taille.at(0).toInt(), taille.at(1).toInt());
        return banc::ecrireImage(QString::fromLocal8Bit(argv[2]), t, atoi(argv[4]),
                                 QString::fromLocal8Bit(argv[5]))
                   ? 0
                   : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    banc::enregistrerPlayFrame();
    banc::enregistrerLevelEntry();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
