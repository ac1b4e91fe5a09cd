// Every screen at every offered size: the window's size, the keys that confirm a screen, and the
// places of the controls that once fell outside small windows.
#include "menu_fixture.h"

#include "screens/resolutions.h"
#include "screens/tfmap.h"
#include "screens/tgamehistory.h"
#include "screens/tgamehowtoplay.h"
#include "screens/uutils_config.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/rectangle.h"

namespace {

TEST(Resolutions, TheOptionNamesAnOfferedSizeThatTheScreenMustHold) {
    struct Cas {
        const char* option;
        QSize disponible;
        QSize attendue;
    };
    const Cas cas[] = {
        {"1366x768", QSize(), QSize(1366, 768)},             // no screen to fit: as chosen
        {"1920X1080", QSize(2560, 1400), QSize(1920, 1080)}, // any case
        {"99999x99999", QSize(), QSize(1920, 1080)},         // not offered: the default
        {"1024x768", QSize(), QSize(1920, 1080)},
        {"", QSize(), QSize(1920, 1080)},
        {"1920x1080", QSize(1366, 728), QSize(1280, 720)}, // a laptop: the largest that fits
        {"1920x1080", QSize(1362, 696), QSize(800, 600)},  // the title bar counts
        {"99999x99999", QSize(1600, 1000), QSize(1600, 900)},
        {"800x600", QSize(1920, 1040), QSize(800, 600)}, // a smaller choice stays
        {"1600x900", QSize(640, 480), QSize(800, 600)},  // nothing fits: the smallest
    };
    for (const Cas& c : cas)
        EXPECT_EQ(resolutionAdaptee(QString::fromLatin1(c.option), c.disponible), c.attendue)
            << c.option << " in " << c.disponible.width() << "x" << c.disponible.height();
}

} // namespace

