#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <optional>

// The window sizes the options offer, smallest first; the last, 1920 x 1080, is the default.
const QList<QSize>& resolutionsProposees();
QSize resolutionParDefaut();

// The offered size a text names ("1366x768", any case); nothing for any other text.
std::optional<QSize> resolutionProposee(const QString& texte);

// The client size for the resolution option: the offered size it names, the default for any other
// text; when `disponible` is valid and that size does not fit in it, the largest offered size that
// does (the smallest when none does). The option itself stays as the player chose it.
QSize resolutionAdaptee(const QString& option, const QSize& disponible);
