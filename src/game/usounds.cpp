/*
 * Loads and plays sounds through a media player: chargerSon points it at a file in "sons",
 * jouerSon restarts an effect, and jouerMusique restarts music only once it has stopped.
 */
#include "game/usounds.h"

#include "game/uutils.h"
#include "ui/mediaplayer.h"

#include <QFileInfo>

namespace {

// A sound name comes from a level text: it may only name a file inside "sons".
bool nomSur(const QString& nom) {
    // Refusing separators and a leading dot keeps names such as "../x" inside the folder.
    return !nom.isEmpty() && !nom.contains(u'/') && !nom.contains(u'\\') && !nom.startsWith(u'.');
}

} // namespace

void chargerSon(ui::MediaPlayer* lecteur, const QString& nom) {
    if (!lecteur || !nomSur(nom))
        return;
    const QString chemin = getCheminApplication() + QStringLiteral("/sons/") + nom + QStringLiteral(".mp3");
    if (QFileInfo(chemin).isFile())
        lecteur->setFileName(chemin);
}

void jouerSon(ui::MediaPlayer* lecteur, float volume) {
    if (!lecteur)
        return;
    if (lecteur->state() == ui::MediaPlayer::State::Playing)
        lecteur->stop();
    lecteur->setCurrentTime(0);
    lecteur->setVolume(volume);
    lecteur->play();
}

void jouerMusique(ui::MediaPlayer* lecteur, float volume) {
    // Any state but Stopped leaves the music as it is.
    if (!lecteur || lecteur->state() != ui::MediaPlayer::State::Stopped)
        return;
    lecteur->setCurrentTime(0);
    lecteur->setVolume(volume);
    lecteur->play();
}
