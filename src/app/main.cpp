#include "game/tfmain.h"
#include "ui/mediaplayer.h"
#include "ui/schedulerdriver.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Chosen before the application object exists: only the FFmpeg media back end decodes MP3 here.
    ui::selectMediaBackend();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Zorvek"));
    ui::SchedulerDriver horloge;
    TfMain fenetre;
    fenetre.show();
    return app.exec();
}
