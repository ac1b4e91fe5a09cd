#include "game/tfmain.h"
#include "game/urandom.h"
#include "ui/mediaplayer.h"
#include "ui/schedulerdriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalSocket[2] = {-1, -1};

void onTerminationSignal(int) {
    const char c = 1;
    [[maybe_unused]] const auto written = ::write(signalSocket[0], &c, 1);
}

// SIGTERM and SIGINT close the window like the close button, so the window's own shutdown
// (high scores written) runs instead of the process just vanishing.
void quitOnTerminationSignals(QApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSocket) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char c;
        [[maybe_unused]] const auto got = ::read(signalSocket[1], &c, 1);
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// With ZORVEK_STARTUP_TIME set, the time from launch to the first frame on screen goes to the error output.
void signalerPremiereImage(const ui::Window& fenetre, const QElapsedTimer& depuisLancement) {
    if (qEnvironmentVariableIsEmpty("ZORVEK_STARTUP_TIME"))
        return;
    auto* lien = new QMetaObject::Connection;
    *lien = QObject::connect(&fenetre, &ui::Window::painted, [lien, &depuisLancement] {
        std::fprintf(stderr, "first frame after %lld ms\n", depuisLancement.elapsed());
        QObject::disconnect(*lien);
        delete lien;
    });
}

// With ZORVEK_FPS set, the frames the window presented in each second go to the error output.
void signalerImagesParSeconde(const ui::Window& fenetre) {
    if (qEnvironmentVariableIsEmpty("ZORVEK_FPS"))
        return;
    struct Compte {
        QElapsedTimer seconde;
        int images = 0;
    };
    auto compte = std::make_shared<Compte>();
    QObject::connect(&fenetre, &ui::Window::painted, &fenetre, [compte] {
        if (!compte->seconde.isValid())
            compte->seconde.start();
        ++compte->images;
        if (const qint64 ms = compte->seconde.elapsed(); ms >= 1000) {
            std::fprintf(stderr, "presented %.1f frames a second\n", compte->images * 1000.0 / double(ms));
            compte->images = 0;
            compte->seconde.start();
        }
    });
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer depuisLancement;
    depuisLancement.start();
    // Pictures of a level are megabytes each: given back to the system when freed, so that memory stays
    // flat from level to level (the allocator would otherwise raise this threshold and keep them).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // Chosen before the application object exists: only the FFmpeg media back end decodes MP3 here.
    ui::selectMediaBackend();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Zorvek"));
    quitOnTerminationSignals(app);
    urandom::seedOnce();
    ui::SchedulerDriver horloge;
    TfMain fenetre;
    signalerPremiereImage(fenetre, depuisLancement);
    signalerImagesParSeconde(fenetre);
    fenetre.show();
    return app.exec();
}
