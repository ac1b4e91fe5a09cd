/*
 * Tests the animation classes on a virtual clock with a fake target whose named properties they
 * write. A parameterised script covers the float animation's timing rules; further sections cover
 * events, ownership and reparenting, easing-curve mapping, colour, cutting bitmap-list sheets, and
 * path motion. Each fixture declares its VirtualTime before the target. Values change only on 16
 * ms frames, so a 0.8 s run from 0 to 100 moves in steps of 2.
 */
#include "fake_target.h"
#include "ui/bitmaplistanimation.h"
#include "ui/coloranimation.h"
#include "ui/floatanimation.h"
#include "ui/pathanimation.h"
#include "ui/virtualtime.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

using ui::AnimationType;
using ui::Interpolation;

// ---- Timing rules, on a "Position.X" animation from 0 to 100 over 0.8 s (50 frames of 16 ms).
// Values change only on frames, so the scripts look at multiples of 16 ms or at the end.

enum class Op { Advance, Start, Stop, StopAtCurrent, Pause, Resume };

// One scripted action and the state expected after it. The target is primed with -1, so a value of
// -1 means the animation has not yet written.
struct Step {
    Op op;
    int ms;       // for Advance
    double value; // the property afterwards (-1: never written)
    bool running;
    int finishes;
};

// Durations and delays are in seconds.
struct Settings {
    double duration = 0.8;
    double delay = 0.0;
    bool autoReverse = false;
    bool loop = false;
    bool inverse = false;
    Interpolation interpolation = Interpolation::Linear;
};

struct TimingCase {
    const char* name;
    Settings settings;
    std::vector<Step> steps;
};

// Lets gtest name a failing case by its name field.
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.name;
}

class AnimationTiming : public ::testing::TestWithParam<TimingCase> {
protected:
    ui::VirtualTime time;
    FakeTarget target;
};

TEST_P(AnimationTiming, FollowsTheScript) {
    const TimingCase& c = GetParam();
    target.setValue("Position.X", -1);
    auto* animation = new ui::FloatAnimation(&target);
    // Written lower-case while the target is read as "Position.X", so names match regardless of
    // case.
    animation->setPropertyName("position.x");
    animation->setStartValue(0);
    animation->setStopValue(100);
    animation->setDuration(c.settings.duration);
    animation->setDelay(c.settings.delay);
    animation->setAutoReverse(c.settings.autoReverse);
    animation->setLoop(c.settings.loop);
    animation->setInverse(c.settings.inverse);
    animation->setInterpolation(c.settings.interpolation);
    int finishes = 0;
    animation->setOnFinish([&](ui::Animation*) { ++finishes; });
    // Started before the script runs, so an Advance of 0 shows the value written at start.
    animation->start();
    int at = 0;
    for (const Step& step : c.steps) {
        switch (step.op) {
        case Op::Advance:
            time.advance(step.ms);
            // at only feeds the trace message.
            at += step.ms;
            break;
        case Op::Start:
            animation->start();
            break;
        case Op::Stop:
            animation->stop();
            break;
        case Op::StopAtCurrent:
            animation->stopAtCurrent();
            break;
        case Op::Pause:
            animation->setPause(true);
            break;
        case Op::Resume:
            animation->setPause(false);
            break;
        }
        SCOPED_TRACE(testing::Message() << "at " << at << " ms, after op " << int(step.op));
        EXPECT_NEAR(target.value("Position.X"), step.value, 1e-9);
        EXPECT_EQ(animation->running(), step.running);
        EXPECT_EQ(finishes, step.finishes);
    }
}

// Shorthand that keeps the script rows short.
constexpr Op A = Op::Advance;

// Worked values from the rows: after 799 ms the last frame fell at 784 ms, so the value is 784/800
// × 100 = 98, and it lands on 100 only at 800 ms. Inverse plays 100→0, so at 208 ms it reads 100 -
// 26 = 74. With quadratic easing the time runs backwards: at 400 ms, 0.5² × 100 = 25, and at 608
// ms, 0.24² × 100 = 5.76. The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationTiming,
    ::testing::Values(
        TimingCase{"PlaysOnceOverItsDuration",
                   {},
                   {{A, 0, 0, true, 0},
                    {A, 400, 50, true, 0},
                    {A, 399, 98, true, 0},
                    {A, 1, 100, false, 1},
                    {A, 800, 100, false, 1}}},
        TimingCase{
            "DelayIsWaitedBeforeTheFirstFrame",
            {.delay = 0.4},
            {{A, 399, -1, true, 0}, {A, 1, 0, true, 0}, {A, 400, 50, true, 0}, {A, 400, 100, false, 1}}},
        TimingCase{
            "AutoReverseTakesTwoDurationsAndEndsWhereItBegan",
            {.autoReverse = true},
            {{A, 800, 100, true, 0}, {A, 400, 50, true, 0}, {A, 399, 2, true, 0}, {A, 1, 0, false, 1}}},
        TimingCase{"LoopNeverFinishes", {.loop = true}, {{A, 8400, 50, true, 0}}},
        TimingCase{"LoopWithAutoReverseSwings",
                   {.autoReverse = true, .loop = true},
                   {{A, 1200, 50, true, 0}, {A, 16000, 50, true, 0}}},
        TimingCase{"StopJumpsToTheStopValueAndFinishes",
                   {.loop = true},
                   {{A, 400, 50, true, 0}, {Op::Stop, 0, 100, false, 1}, {A, 800, 100, false, 1}}},
        TimingCase{"StopWhenInverseEndsAtTheStartValue",
                   {.inverse = true},
                   {{A, 400, 50, true, 0}, {Op::Stop, 0, 0, false, 1}}},
        TimingCase{"StopAtCurrentStaysPutAndFinishes",
                   {},
                   {{A, 400, 50, true, 0},
                    {Op::StopAtCurrent, 0, 50, false, 1},
                    {A, 800, 50, false, 1},
                    {Op::Start, 0, 0, true, 1}}},
        TimingCase{"InversePlaysFromStopToStart",
                   {.inverse = true},
                   {{A, 0, 100, true, 0}, {A, 208, 74, true, 0}, {A, 592, 0, false, 1}}},
        TimingCase{"EasingFollowsTheTimeRunningBackwardsWhenInverse",
                   {.inverse = true, .interpolation = Interpolation::Quadratic},
                   {{A, 400, 25, true, 0}, {A, 208, 5.76, true, 0}}},
        TimingCase{"PauseKeepsItsPlaceAndResumesFromIt",
                   {},
                   {{A, 400, 50, true, 0},
                    {Op::Pause, 0, 50, true, 0},
                    {A, 5000, 50, true, 0},
                    {Op::Resume, 0, 50, true, 0},
                    {A, 399, 98, true, 0},
                    {A, 1, 100, false, 1}}},
        TimingCase{"PauseDuringTheDelayHoldsTheDelay",
                   {.delay = 0.4},
                   {{A, 200, -1, true, 0},
                    {Op::Pause, 0, -1, true, 0},
                    {A, 1000, -1, true, 0},
                    {Op::Resume, 0, -1, true, 0},
                    {A, 199, -1, true, 0},
                    {A, 1, 0, true, 0}}},
        TimingCase{"StartWhileRunningRestartsWithoutFinishing",
                   {},
                   {{A, 400, 50, true, 0}, {Op::Start, 0, 0, true, 0}, {A, 400, 50, true, 0}}},
        TimingCase{"ZeroDurationJumpsToTheEndAtOnce", {.duration = 0}, {{A, 0, 100, false, 1}}},
        TimingCase{
            "ZeroDurationEvenWhenLoopingFinishes", {.duration = 0, .loop = true}, {{A, 0, 100, false, 1}}},
        TimingCase{"ZeroDurationWaitsForItsDelay",
                   {.duration = 0, .delay = 0.1},
                   {{A, 99, -1, true, 0}, {A, 1, 100, false, 1}}},
        TimingCase{"StoppingAnIdleAnimationDoesNothing",
                   {},
                   {{A, 800, 100, false, 1},
                    {Op::Stop, 0, 100, false, 1},
                    {Op::StopAtCurrent, 0, 100, false, 1},
                    {Op::Pause, 0, 100, false, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Events, ownership and targets.

class AnimationTest : public ::testing::Test {
protected:
    // Builds an animation whose parent is its target, without starting it.
    ui::FloatAnimation* makeFloat(QObject* parent, double from, double to, double seconds) {
        auto* animation = new ui::FloatAnimation(parent);
        animation->setPropertyName("Position.X");
        animation->setStartValue(from);
        animation->setStopValue(to);
        animation->setDuration(seconds);
        return animation;
    }

    ui::VirtualTime time;
    FakeTarget target;
};

TEST_F(AnimationTest, RestartFromItsOwnFinishPlaysTheNewSettings) {
    auto* animation = makeFloat(&target, 0, 100, 0.8);
    int finishes = 0;
    animation->setOnFinish([&](ui::Animation* sender) {
        if (++finishes > 1)
            return;
        auto* self = static_cast<ui::FloatAnimation*>(sender);
        self->setStartValue(100);
        self->setStopValue(300);
        self->setDuration(0.4);
        // Restarting from inside its own finish handler must take the new values and duration.
        self->start();
    });
    animation->start();
    // The first run finishes at 800 ms and restarts at once, so the animation still runs.
    time.advance(800);
    EXPECT_TRUE(animation->running());
    time.advance(208);
    // 208 ms into 0.4 s from 100 to 300 gives 100 + 200 × 0.52 = 204.
    EXPECT_NEAR(target.value("Position.X"), 204, 1e-9);
    time.advance(192);
    EXPECT_NEAR(target.value("Position.X"), 300, 1e-9);
    EXPECT_FALSE(animation->running());
    // The counter guard stops a third run after the second finish.
    EXPECT_EQ(finishes, 2);
}

TEST_F(AnimationTest, ProcessRunsAfterEachValueIncludingTheStop) {
    auto* animation = makeFloat(&target, 0, 100, 0.8);
    std::vector<double> seen;
    animation->setOnProcess([&](ui::Animation*) { seen.push_back(target.value("Position.X")); });
    animation->start();
    time.advance(32);
    animation->stop();
    // Values at start (0), at 16 ms (2) and at 32 ms (4), then stop writes 100 and calls the
    // process handler once more.
    EXPECT_EQ(seen, (std::vector<double>{0, 2, 4, 100}));
}

// Decorations on a 32 ms interval move on the clock's multiples of 32 whenever they started, values
// following the time passed, and one that does not loop still lands on its end exactly.
TEST_F(AnimationTest, ALongerFrameIntervalSharesFramesOnItsMultiples) {
    FakeTarget other;
    auto* early = makeFloat(&target, 0, 100, 1.0);
    auto* late = makeFloat(&other, 0, 100, 0.1);
    std::vector<qint64> frames;
    for (ui::FloatAnimation* a : {early, late}) {
        // With a 32 ms interval, frames fall on multiples of 32 on the clock, not 32 ms after each
        // start.
        a->setFrameInterval(32);
        a->setOnProcess([&](ui::Animation*) { frames.push_back(ui::Scheduler::instance().now()); });
    }
    early->start(); // at 0
    time.advance(16);
    late->start(); // at 16
    time.advance(100);
    // early writes at 0 and late at 16, each at its own start. Both then write at 32, 64 and 96.
    // late also writes at 116, when its 0.1 s ends.
    EXPECT_EQ(frames, (std::vector<qint64>{0, 16, 32, 32, 64, 64, 96, 96, 116}));
    // Values follow the time passed, not the number of frames: 96 ms of 1 s is 9.6.
    EXPECT_NEAR(target.value("Position.X"), 9.6, 1e-9);
    EXPECT_NEAR(other.value("Position.X"), 100, 1e-9);
    EXPECT_FALSE(late->running());
}

// An animation may die inside any of its own handlers, and the scheduler carries on.
TEST_F(AnimationTest, HandlersMayDeleteTheirAnimation) {
    for (bool inFinish : {false, true}) {
        // A QPointer turns null when the animation is deleted, so the check needs no dangling
        // pointer.
        QPointer<ui::FloatAnimation> animation = makeFloat(&target, 0, 100, 0.1);
        auto suicide = [](ui::Animation* sender) { delete sender; };
        if (inFinish)
            animation->setOnFinish(suicide);
        else
            animation->setOnProcess(suicide);
        animation->start();
        // 200 ms covers the whole 0.1 s run, so both handlers get their call.
        time.advance(200);
        EXPECT_TRUE(animation.isNull()) << (inFinish ? "finish" : "process");
    }
}

TEST_F(AnimationTest, AnimateFloatRunsFromTheCurrentValueThenDeletesItself) {
    target.setValue("Opacity", 1.0);
    // Creates a child animation that runs from the current 1.0 to 0 over 0.4 s.
    ui::animateFloat(&target, "opacity", 0.0, 0.4);
    EXPECT_EQ(target.findChildren<ui::Animation*>().size(), 1);
    time.advance(208);
    // 208 ms of 400 gives 1 - 0.52 = 0.48.
    EXPECT_NEAR(target.value("Opacity"), 0.48, 1e-9);
    time.advance(192);
    EXPECT_NEAR(target.value("Opacity"), 0.0, 1e-9);
    // Once finished, the helper animation has removed itself from the target's children.
    EXPECT_TRUE(target.findChildren<ui::Animation*>().isEmpty());
}

TEST_F(AnimationTest, StartFromCurrentReadsThePropertyAtEachStart) {
    auto* animation = makeFloat(&target, 0, 100, 0.8);
    animation->setStartFromCurrent(true);
    target.setValue("Position.X", 60);
    // The start value is read here, at start: halfway from 60 to 100 is 80.
    animation->start();
    time.advance(400);
    EXPECT_NEAR(target.value("Position.X"), 80, 1e-9);
    EXPECT_NEAR(animation->startValue(), 60, 1e-9);
}

TEST_F(AnimationTest, EnablingStartsAndDisablingStops) {
    auto* animation = makeFloat(&target, 0, 100, 0.8);
    animation->setLoop(true);
    animation->setEnabled(true);
    EXPECT_TRUE(animation->running());
    time.advance(400);
    // Disabling acts like stop, jumping to the stop value of 100.
    animation->setEnabled(false);
    EXPECT_FALSE(animation->running());
    EXPECT_NEAR(target.value("Position.X"), 100, 1e-9);
    animation->stop();
    animation->setEnabled(true); // a stop in between must not leave it dead
    EXPECT_TRUE(animation->running());
    // A second stop and enable must restart it as well.
    animation->stop();
    animation->setEnabled(true);
    EXPECT_TRUE(animation->running());
}

TEST_F(AnimationTest, FollowsItsParentWhenReparented) {
    auto other = std::make_unique<FakeTarget>();
    auto* animation = makeFloat(&target, 0, 100, 0.8);
    animation->start();
    time.advance(400);
    // The next frame writes to the new parent: 416 ms of 800 gives 52, while the old target keeps
    // 50.
    animation->setParent(other.get());
    time.advance(16);
    EXPECT_NEAR(target.value("Position.X"), 50, 1e-9);
    EXPECT_NEAR(other->value("Position.X"), 52, 1e-9);
    animation->setParent(nullptr); // no target: time still runs and the finish event still fires
    bool finished = false;
    animation->setOnFinish([&](ui::Animation*) { finished = true; });
    time.advance(800);
    EXPECT_TRUE(finished);
    // With no parent left, nothing else deletes it.
    delete animation;
}

// ---- Easing names and directions.

struct CurveCase {
    Interpolation interpolation;
    QEasingCurve::Type in, out, inOut;
};

TEST(EasingCurve, EveryKindAndDirectionMapsToItsQtCurve) {
    const CurveCase cases[] = {
        {Interpolation::Linear, QEasingCurve::Linear, QEasingCurve::Linear, QEasingCurve::Linear},
        {Interpolation::Quadratic, QEasingCurve::InQuad, QEasingCurve::OutQuad, QEasingCurve::InOutQuad},
        {Interpolation::Cubic, QEasingCurve::InCubic, QEasingCurve::OutCubic, QEasingCurve::InOutCubic},
        {Interpolation::Quartic, QEasingCurve::InQuart, QEasingCurve::OutQuart, QEasingCurve::InOutQuart},
        {Interpolation::Quintic, QEasingCurve::InQuint, QEasingCurve::OutQuint, QEasingCurve::InOutQuint},
        {Interpolation::Sinusoidal, QEasingCurve::InSine, QEasingCurve::OutSine, QEasingCurve::InOutSine},
        {Interpolation::Exponential, QEasingCurve::InExpo, QEasingCurve::OutExpo, QEasingCurve::InOutExpo},
        {Interpolation::Circular, QEasingCurve::InCirc, QEasingCurve::OutCirc, QEasingCurve::InOutCirc},
        {Interpolation::Elastic, QEasingCurve::InElastic, QEasingCurve::OutElastic,
         QEasingCurve::InOutElastic},
        {Interpolation::Back, QEasingCurve::InBack, QEasingCurve::OutBack, QEasingCurve::InOutBack},
        {Interpolation::Bounce, QEasingCurve::InBounce, QEasingCurve::OutBounce, QEasingCurve::InOutBounce},
    };
    for (const CurveCase& c : cases) {
        // Linear maps to Linear in all three directions.
        SCOPED_TRACE(int(c.interpolation));
        EXPECT_EQ(ui::easingCurve(c.interpolation, AnimationType::In).type(), c.in);
        EXPECT_EQ(ui::easingCurve(c.interpolation, AnimationType::Out).type(), c.out);
        EXPECT_EQ(ui::easingCurve(c.interpolation, AnimationType::InOut).type(), c.inOut);
    }
}

// ---- Colour.

TEST_F(AnimationTest, ColourMovesEachChannelAlphaIncluded) {
    ui::ColorAnimation animation(&target);
    animation.setPropertyName("Color");
    // From transparent red to opaque blue, so halfway every changing channel, alpha included,
    // reads 0.5.
    animation.setStartValue(QColor(255, 0, 0, 0));
    animation.setStopValue(QColor(0, 0, 255, 255));
    animation.setDuration(0.8);
    animation.start();
    time.advance(400);
    EXPECT_NEAR(target.color.redF(), 0.5, 0.01);
    EXPECT_NEAR(target.color.greenF(), 0.0, 0.01);
    EXPECT_NEAR(target.color.blueF(), 0.5, 0.01);
    EXPECT_NEAR(target.color.alphaF(), 0.5, 0.01);
    time.advance(400);
    EXPECT_EQ(target.color, QColor(0, 0, 255, 255));
}

// ---- Bitmap list: a sheet whose frame i is filled with the grey level 10 * (i + 1).

QPixmap sheet(int frames, int rows, int frameWidth, int frameHeight) {
    // Frames per row, rounded up: 5 frames on 2 rows put 3 on a row, so frame 4 sits at column 1
    // of row 1.
    const int perRow = (frames + rows - 1) / rows;
    QImage image(perRow * frameWidth, rows * frameHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (int i = 0; i < frames; ++i) {
        const int level = 10 * (i + 1);
        painter.fillRect((i % perRow) * frameWidth, (i / perRow) * frameHeight, frameWidth, frameHeight,
                         QColor(level, level, level));
    }
    painter.end();
    return QPixmap::fromImage(image);
}

int shownFrame(const FakeTarget& target) {
    // The grey level 10 × (i + 1) gives back i from the red channel of the top-left pixel; -1
    // means no picture has been set.
    return target.bitmap.isNull() ? -1 : qRed(target.bitmap.toImage().pixel(0, 0)) / 10 - 1;
}

struct SheetCase {
    int frames, rows;
    QSize frameSize;
    // Times count from the end of the 1 s delay.
    std::vector<std::pair<int, int>> frameAtMs; // over a looping 0.8 s
};

class BitmapListTest : public ::testing::TestWithParam<SheetCase> {
protected:
    ui::VirtualTime time;
    FakeTarget target;
};

TEST_P(BitmapListTest, ShowsTheFirstFrameAtStartThenFramesInTurn) {
    const SheetCase& c = GetParam();
    ui::BitmapListAnimation animation(&target);
    animation.setAnimationBitmap(sheet(c.frames, c.rows, c.frameSize.width(), c.frameSize.height()));
    animation.setAnimationCount(c.frames);
    animation.setAnimationRowCount(c.rows);
    animation.setDuration(0.8);
    animation.setLoop(true);
    animation.setDelay(1.0); // the first frame is there at once all the same
    animation.start();
    EXPECT_EQ(shownFrame(target), 0);
    EXPECT_EQ(target.bitmap.size(), c.frameSize);
    // Skips the delay, so the times in frameAtMs count from the first played frame.
    time.advance(1000);
    int at = 0;
    for (const auto& [ms, frame] : c.frameAtMs) {
        time.advance(ms - at);
        at = ms;
        EXPECT_EQ(shownFrame(target), frame) << "at " << ms << " ms";
    }
}

// 4 frames share 800 ms at 200 ms each, but changes wait for a 16 ms frame, so frame 0 still shows
// at 192 ms and frame 1 at 208 ms. 5 frames take 160 ms each, and at 960 ms, 160 ms into the
// second loop, frame 1 shows again.
INSTANTIATE_TEST_SUITE_P(
    Sheets, BitmapListTest,
    ::testing::Values(SheetCase{4, 1, {16, 8}, {{192, 0}, {208, 1}, {400, 2}, {608, 3}, {800, 0}}},
                      SheetCase{5, 2, {10, 12}, {{160, 1}, {480, 3}, {640, 4}, {960, 1}}}));

TEST_F(AnimationTest, BitmapListCutsEachSheetOnceAndWritesOnlyOnChange) {
    ui::BitmapListAnimation animation(&target);
    animation.setAnimationBitmap(sheet(4, 1, 8, 8));
    animation.setAnimationCount(4);
    animation.setDuration(0.8);
    animation.setLoop(true);
    animation.start();
    const qint64 firstFrameKey = target.bitmap.cacheKey();
    // One write at start plus four per loop over two loops makes 9.
    time.advance(1600); // two loops of 50 frames each, four pictures per loop
    EXPECT_EQ(target.pixmapWrites, 9);
    // Back on frame 0, the same picture as the first is shown, so the frames were cut only once.
    EXPECT_EQ(target.bitmap.cacheKey(), firstFrameKey);
}

// The game sets the walking sheet again on every tick: the same sheet and count keep the frames cut
// and the picture shown, so the image and its shadow are not made again.
TEST_F(AnimationTest, BitmapListKeepsItsFramesWhenGivenTheSameSheetAgain) {
    ui::BitmapListAnimation animation(&target);
    const QPixmap feuille = sheet(4, 2, 8, 8);
    animation.setAnimationBitmap(feuille);
    animation.setAnimationCount(4);
    animation.setAnimationRowCount(2);
    animation.setDuration(0.8);
    animation.setLoop(true);
    animation.start();
    time.advance(16);
    const int writes = target.pixmapWrites;
    const qint64 shown = target.bitmap.cacheKey();
    for (int tick = 0; tick < 5; ++tick) {
        animation.setAnimationBitmap(feuille);
        animation.setAnimationCount(4);
        animation.setAnimationRowCount(2);
        time.advance(16);
    }
    // Setting the same sheet, count and rows again must neither recut the frames nor rewrite the
    // picture.
    EXPECT_EQ(target.pixmapWrites, writes);
    EXPECT_EQ(target.bitmap.cacheKey(), shown);
}

TEST_F(AnimationTest, BitmapListWithoutFramesWritesNothing) {
    struct Bad {
        QPixmap sheet;
        int frames, rows;
    };
    const Bad cases[] = {
        {sheet(4, 1, 8, 8), 0, 1}, {sheet(4, 1, 8, 8), 4, 0}, {QPixmap(), 4, 1}, {sheet(2, 1, 1, 1), 9, 1}};
    for (const Bad& bad : cases) {
        ui::BitmapListAnimation animation(&target);
        animation.setAnimationBitmap(bad.sheet);
        animation.setAnimationCount(bad.frames);
        animation.setAnimationRowCount(bad.rows);
        animation.setDuration(0.8);
        animation.start();
        time.advance(800);
        EXPECT_FALSE(animation.running());
    }
    // None of the cases ever writes a picture to the target.
    EXPECT_EQ(target.pixmapWrites, 0);
}

// ---- Path: a closed 100 x 100 square from the parent's place, one tour per 0.8 s.

TEST_F(AnimationTest, PathMovesRelativeToTheStartPositionAndCloses) {
    target.setValue("Position.X", 10);
    target.setValue("Position.Y", 20);
    QPainterPath square(QPointF(0, 0));
    square.lineTo(100, 0);
    square.lineTo(100, 100);
    square.lineTo(0, 100);
    square.closeSubpath();
    ui::PathAnimation animation(&target);
    animation.setPath(square);
    animation.setRotate(true);
    animation.setDuration(0.8);
    animation.setLoop(true);
    animation.start();
    // The 400-pixel tour takes 800 ms, so 0.5 px per ms, offset by the start point (10, 20). At
    // 208 ms, 104 px is 100 along the top and 4 down, giving (110, 24). At 704 ms, 352 px is 52 up
    // the closing side, giving y = 100 - 52 + 20 = 68.
    const std::pair<int, QPointF> expected[] = {{0, {10, 20}},    {208, {110, 24}}, {400, {110, 120}},
                                                {592, {14, 120}}, {704, {10, 68}},  {800, {10, 20}}};
    int at = 0;
    for (const auto& [ms, point] : expected) {
        time.advance(ms - at);
        at = ms;
        EXPECT_NEAR(target.value("Position.X"), point.x(), 1e-6) << ms;
        EXPECT_NEAR(target.value("Position.Y"), point.y(), 1e-6) << ms;
    }
    // 1500 ms in all is 700 ms into the second tour, 350 px along, on the side that runs upwards.
    // With rotation on, that side gives -90.
    time.advance(700); // on the closing side, heading up
    EXPECT_NEAR(target.value("RotationAngle"), -90, 1e-6);
}

} // namespace
