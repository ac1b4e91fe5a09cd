#pragma once

#include <QRectF>
#include <QStringList>

namespace ui {
class Control;
}

// The layout check of one screen: every visible button and text of the tree under `racine` lies
// inside `fenetre` (scene coordinates), has a positive size and shows its whole text, and no two of
// them overlap unless one sits on a panel drawn over the other. One line per problem, none when right.
QStringList verifierDisposition(const ui::Control* racine, const QRectF& fenetre);
