#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opens web addresses in the default browser.
class tUrlOpen {
public:
    tUrlOpen() = delete;

    // Opens an http or https address; anything else is refused. Failures are silent: a link that does
    // not open changes nothing in the game. Returns whether the address was handed to the system.
    static bool Open(const QString& adresse);

    // Tests replace the system's opener (an empty function restores it).
    static void remplacerOuvreur(std::function<bool(const QUrl&)> ouvreur);
};
