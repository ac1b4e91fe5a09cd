/*
 * Lays the screen pictures out as one contact sheet on a dark grey background.
 */
#include "planche.h"

#include <QPainter>

QImage plancheContact(const QList<Vue>& vues) {
    constexpr int kColonnes = 4, kLargeur = 480, kLegende = 24, kEcart = 8;
    if (vues.isEmpty())
        return {};
    const QSize source = vues.front().image.size();
    // Every tile keeps the first picture's aspect: a 1920x1080 source gives 480*1080/1920 = 270
    // pixels high. A zero width gives a square tile.
    const int hauteur = source.width() > 0 ? kLargeur * source.height() / source.width() : kLargeur;
    // Rounded up: 17 views at four columns make 5 rows.
    const int lignes = int((vues.size() + kColonnes - 1) / kColonnes);
    // Always 4*(480+8)+8 = 1960 pixels wide, whatever the count.
    QImage planche(kColonnes * (kLargeur + kEcart) + kEcart, lignes * (hauteur + kLegende + kEcart) + kEcart,
                   QImage::Format_RGB32);
    planche.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&planche);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont police = p.font();
    police.setPixelSize(16);
    p.setFont(police);
    p.setPen(Qt::white);
    for (qsizetype i = 0; i < vues.size(); ++i) {
        const int x = kEcart + int(i % kColonnes) * (kLargeur + kEcart);
        const int y = kEcart + int(i / kColonnes) * (hauteur + kLegende + kEcart);
        p.drawText(QRect(x, y, kLargeur, kLegende), Qt::AlignLeft | Qt::AlignVCenter, vues[i].nom);
        p.drawImage(QRect(x, y + kLegende, kLargeur, hauteur), vues[i].image);
    }
    return planche;
}
