/*
 * Checks that an image can be filled and read back under the test platform.
 */
#include <QImage>
#include <gtest/gtest.h>

TEST(Smoke, OffscreenPlatformDraws) {
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(Qt::black);
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
}
