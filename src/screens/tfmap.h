#pragma once

#include "ui/layout.h"

namespace ui {
class Image;
class FloatAnimation;
} // namespace ui

// The world map: seven zone pictures that pulse when open, padlocks that wobble when closed, and a
// back button in the bottom strip. Designed for 1920 x 1080; the screen switch fits the zones to the
// window and starts the animations. Clicks on the zones and the back button belong to the main window.
class TfMap : public ui::Layout {
    Q_OBJECT
public:
    explicit TfMap(ui::Control* parent);

    // Leaving the map: hidden, every pulse, wobble and the back button's swing stopped.
    void quitter();

    // One zone of the map; the forest has no padlock.
    struct Zone {
        ui::Image* image = nullptr;
        ui::FloatAnimation* zoom = nullptr;
        ui::Image* cadenas = nullptr;
        ui::FloatAnimation* wobble = nullptr;
    };

    ui::Image* iMap = nullptr;
    ui::Image *imgForet = nullptr, *imgVillage = nullptr, *imgJungle = nullptr, *imgMontagnes = nullptr,
              *imgDesert = nullptr, *imgGrotte = nullptr, *imgChateau = nullptr;
    ui::FloatAnimation *aniZoom = nullptr, *aniZoomVillage = nullptr, *aniZoomJungle = nullptr,
                       *aniZoomMontagnes = nullptr, *aniZoomDesert = nullptr, *aniZoomGrotte = nullptr,
                       *aniZoomChateau = nullptr;
    ui::Image *imgCadenasVillage = nullptr, *imgCadenasJungle = nullptr, *imgCadenasMontagnes = nullptr,
              *imgCadenasDesert = nullptr, *imgCadenasGrotte = nullptr, *imgCadenasChateau = nullptr;
    ui::FloatAnimation *aniCadenasVillage = nullptr, *aniCadenasJungle = nullptr,
                       *aniCadenasMontagnes = nullptr, *aniCadenasDesert = nullptr,
                       *aniCadenasGrotte = nullptr, *aniCadenasChateau = nullptr;
    ui::Layout* layBas = nullptr;
    ui::Image* Image2 = nullptr; // the back button
    ui::FloatAnimation* aniBtnMenu = nullptr;

private:
    Zone creerZone(const QString& nom, const QString& fichier, const QString& nomZoom, bool avecCadenas,
                   double delaiCadenas);
    void creerBas();
};
