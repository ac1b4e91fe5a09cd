#include "ui/resources.h"

#include "game/uutils.h"

#include <gtest/gtest.h>

#include <QResource>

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
