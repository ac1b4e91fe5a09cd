#include "ui/resources.h"

#include "game/uutils.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QResource>
#include <QThread>

using ui::Resources;

namespace {

// The fixtures are in the resource tree only while a test of this file runs.
class UiResources : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(ZORVEK_UI_FIXTURES_RCC)));
    }
    void TearDown() override { QResource::unregisterResource(QStringLiteral(ZORVEK_UI_FIXTURES_RCC)); }
};

// A decode dropped from the queue ends on its worker in its own time, later still on a busy machine.
// Waits for every decode to end, within a bound far above any; true when they all did.
bool decodesAheadEnd() {
    const QDeadlineTimer limite(30000);
    while (Resources::decodingAhead() && !limite.hasExpired())
        QThread::msleep(1);
    return !Resources::decodingAhead();
}

} // namespace

// Fixtures: images/uitestsprite.png, images/UiTestMixed.png and levels/uitestlevel.json.
TEST_F(UiResources, ImagesFoundByBaseNameInAnyCase) {
    const std::pair<const char*, bool> names[] = {
        {"uitestsprite", true},
        {"UITestSprite.PNG", true},
        {"images/UiTestSprite.png", true},
        {"/opt/zorvek/images/uitestsprite.png", true},
        {"C:\\game\\images\\UITESTSPRITE.png", true},
        {"uitestsprite.sprite.png", false},
        {"uitestmixed.png", true},
        {"missing.png", false},
        {"", false},
        {"../levels/uitestlevel", false},
    };
    for (const auto& [name, found] : names) {
        EXPECT_EQ(Resources::imageExists(name), found) << name;
        EXPECT_EQ(Resources::image(name).isNull(), !found) << name;
    }
    EXPECT_EQ(Resources::image("UITESTSPRITE.png").size(), QSize(4, 2));
    EXPECT_EQ(Resources::image("uitestsprite").toImage().pixel(0, 0), qRgb(255, 0, 0));
}

TEST_F(UiResources, APictureNameLosesOnlyItsLastExtension) {
    for (const char* name : {"uitestdot.v2.png", "images/UITESTDOT.V2.PNG", "C:\\x\\uitestdot.v2.png"}) {
        QPixmap b;
        EXPECT_TRUE(chargerImage(b, name)) << name;
        EXPECT_EQ(b.size(), QSize(4, 2)) << name;
    }
    QPixmap garde(3, 3);
    EXPECT_FALSE(chargerImage(garde, "uitestdot.png"));
    EXPECT_EQ(garde.size(), QSize(3, 3));
}

TEST_F(UiResources, LevelTextsFoundByNameInAnyCase) {
    for (const char* name : {"uitestlevel", "UITestLevel", "levels/UiTestLevel.json", "UITESTLEVEL.JSON"}) {
        const auto text = Resources::levelText(name);
        ASSERT_TRUE(text.has_value()) << name;
        EXPECT_TRUE(text->contains("uitestlevel")) << name;
    }
    for (const char* name : {"nolevel", "", "uitestsprite", "../images/uitestsprite"})
        EXPECT_FALSE(Resources::levelText(name).has_value()) << name;
}

TEST_F(UiResources, FindNamesTheResourcePath) {
    EXPECT_EQ(Resources::find("images", "UITESTSPRITE", "PNG"), ":/images/uitestsprite.png");
    EXPECT_EQ(Resources::find("images", "uitestmixed", "png"), ":/images/UiTestMixed.png");
    EXPECT_EQ(Resources::find("levels", "uitestsprite", "json"), "");
    EXPECT_EQ(Resources::baseName("a/b\\Idle.Png"), "Idle");
}

// Pictures decoded ahead on worker threads are the pictures image() would decode itself; names that are
// not embedded are skipped.
TEST_F(UiResources, PicturesDecodedAheadAreTheSamePictures) {
    Resources::forgetImages();
    const QImage direct =
        QImage(QStringLiteral(":/images/uitestsprite.png")).convertToFormat(QImage::Format_ARGB32);
    Resources::decodeAhead({"UITESTSPRITE.png", "images/UiTestMixed.png", "nothing-of-that-name.png"});
    // The sprite already on its way is not queued again; UiTestMixed, no longer asked for, is dropped.
    Resources::decodeAhead({"uitestsprite"});
    const QImage ahead = Resources::image("uitestsprite").toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(ahead, direct);
    EXPECT_FALSE(Resources::image("UiTestMixed").isNull());
    EXPECT_TRUE(decodesAheadEnd());
    EXPECT_TRUE(Resources::image("nothing-of-that-name").isNull());
    Resources::forgetImages();
}

// Only the latest level asked for waits ahead: what the player did not enter is not kept for ever.
TEST_F(UiResources, OnlyTheLatestPicturesWaitAhead) {
    Resources::forgetImages();
    Resources::decodeAhead({"uitestsprite", "UiTestMixed"});
    EXPECT_EQ(Resources::picturesAhead(), 2);
    Resources::decodeAhead({"uitestmixed.png"});
    EXPECT_EQ(Resources::picturesAhead(), 1);
    EXPECT_FALSE(Resources::image("UiTestMixed").isNull());
    EXPECT_EQ(Resources::picturesAhead(), 0);
    Resources::forgetImages();
}

// A decode dropped from the queue after its worker started still reads its resource until it ends:
// forgetting the pictures waits for it too, so that nothing reads a resource once it is gone.
TEST_F(UiResources, ForgettingWaitsForDecodesDroppedFromTheQueue) {
    Resources::forgetImages();
    // Both workers start at once; the small picture taken, the large one is surely on its way.
    Resources::decodeAhead({"uitestsprite", "jungle2-plan1", "jungle2-plan2"});
    EXPECT_FALSE(Resources::image("uitestsprite").isNull());
    Resources::decodeAhead({}); // the player went another way
    EXPECT_EQ(Resources::picturesAhead(), 0);
    Resources::forgetImages();
    EXPECT_FALSE(Resources::decodingAhead());
}

// The pictures kept for a second use stay within the budget however many are asked for; one still in
// use lives on in its user.
TEST_F(UiResources, KeptPicturesStayWithinTheBudget) {
    Resources::forgetImages();
    const QPixmap enUsage = Resources::image("jungle2-plan1");
    ASSERT_FALSE(enUsage.isNull());
    for (const char* nom :
         {"jungle2-plan2", "montagne-plan1", "montagne-plan2", "jungle-plan1", "jungle-plan2"}) {
        ASSERT_FALSE(Resources::image(nom).isNull()) << nom;
        EXPECT_LE(Resources::keptImagesKb(), 48 * 1024) << nom;
    }
    EXPECT_EQ(Resources::image("jungle2-plan1").cacheKey(), Resources::image("jungle2-plan1").cacheKey());
    EXPECT_EQ(enUsage.size(), Resources::image("jungle2-plan1").size());
    Resources::forgetImages();
    EXPECT_EQ(Resources::keptImagesKb(), 0);
}

// Forgetting the pictures no one uses keeps those still shown (the same picture, not decoded again) and
// those decoded ahead for the level about to be entered.
TEST_F(UiResources, ForgettingUnusedPicturesKeepsThoseInUseAndThoseAhead) {
    Resources::forgetImages();
    const QPixmap enUsage = Resources::image("jungle2-plan1");
    const qint64 enUsageKb = Resources::keptImagesKb();
    ASSERT_FALSE(Resources::image("jungle2-plan2").isNull()); // its last user gone at once
    Resources::decodeAhead({"uitestsprite"});
    Resources::forgetUnusedImages();
    EXPECT_EQ(Resources::keptImagesKb(), enUsageKb);
    EXPECT_EQ(Resources::image("jungle2-plan1").cacheKey(), enUsage.cacheKey());
    EXPECT_EQ(Resources::picturesAhead(), 1);
    Resources::forgetImages();
}
