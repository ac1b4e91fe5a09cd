#pragma once

#include <QImage>
#include <QList>
#include <QString>

// One screen's picture and its name.
struct Vue {
    QString nom;
    QImage image;
};

// The screens side by side, four to a row, each scaled to 480 pixels wide above its name.
QImage plancheContact(const QList<Vue>& vues);
