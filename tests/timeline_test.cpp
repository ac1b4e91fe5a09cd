/*
 * Tests TVXRTimeline, which plays a list of TVXRStep records one after another on a property of
 * its target, driven by the virtual clock. The fixture declares the clock before the target and
 * the timeline so both run on virtual time. The steps write "Position.y" while y() reads
 * "Position.Y", so these tests rely on property names matching regardless of case. tag() gives the
 * index of the step being played.
 */
#include "fake_target.h"
#include "game/vxrtimeline.h"
#include "ui/virtualtime.h"

#include <gtest/gtest.h>

namespace {

// Builds one step on the platform's vertical position; duration is in seconds.
TVXRStep step(float duration, float from, float to, bool autoReverse = false) {
    TVXRStep s;
    s.duration = duration;
    s.propertyName = QStringLiteral("Position.y");
    s.startValue = from;
    s.stopValue = to;
    s.autoReverse = autoReverse;
    return s;
}

class TimelineTest : public ::testing::Test {
protected:
    double y() const { return platform.value("Position.Y"); }

    ui::VirtualTime time;
    FakeTarget platform;
    TVXRTimeline timeline{&platform};
};

TEST_F(TimelineTest, RunOnAnEmptyTimelineDoesNothing) {
    platform.setValue("Position.Y", 7);
    timeline.run();
    EXPECT_FALSE(timeline.isRunning);
    EXPECT_FALSE(timeline.running());
    time.advance(1000);
    EXPECT_EQ(y(), 7);
}

TEST_F(TimelineTest, StoresCopiesAndPlaysThemInOrder) {
    TVXRStep record = step(0.16f, 0, 10);
    timeline.addStep(record);
    record.stopValue = 20;
    timeline.addStep(record);
    record.startValue = 20;
    record.stopValue = 0;
    timeline.addStep(record);
    // addStep stored copies, so changing the record afterwards leaves the three stored steps
    // alone.
    record.stopValue = 999; // after addStep: changes nothing stored
    ASSERT_EQ(timeline.count(), 3);

    timeline.run();
    const struct {
        int ms;
        double y;
        int tag;
    } script[] = {{80, 5, 0}, {80, 0, 1}, {80, 10, 1}, {80, 20, 2}, {80, 10, 2}};
    for (const auto& at : script) {
        time.advance(at.ms);
        EXPECT_NEAR(y(), at.y, 1e-4);
        EXPECT_EQ(timeline.tag(), at.tag);
        EXPECT_TRUE(timeline.isRunning);
    }
    time.advance(80);
    EXPECT_NEAR(y(), 0, 1e-4);
    EXPECT_FALSE(timeline.isRunning);
}

// The falling platform: three shakes of 3 pixels and back, then the fall.
TEST_F(TimelineTest, FallingPlatformEndsExactlyAfterItsLastStep) {
    for (int i = 0; i < 3; ++i)
        timeline.addStep(step(0.1f, 288, 291, true));
    TVXRStep fall = step(1.0f, 288, 1024);
    fall.interpolation = ui::Interpolation::Sinusoidal;
    timeline.addStep(fall);
    timeline.run();

    // Each shake goes up and back over 0.1 s each way, 200 ms in all. Three shakes take 600 ms and
    // the fall 1000 ms, so the sequence ends at 1600 ms.
    time.advance(200); // the first shake ends where it began, just as the second starts there
    EXPECT_NEAR(y(), 288, 1e-4);
    EXPECT_EQ(timeline.tag(), 1);
    time.advance(1399);
    EXPECT_TRUE(timeline.isRunning);
    EXPECT_EQ(timeline.tag(), 3);
    time.advance(1);
    EXPECT_FALSE(timeline.isRunning);
    EXPECT_NEAR(y(), 1024, 1e-4);
}

TEST_F(TimelineTest, LoopStepsKeepsPlaying) {
    timeline.addStep(step(0.1f, 0, 10));
    timeline.addStep(step(0.1f, 10, 0));
    timeline.setLoopSteps(true);
    timeline.run();
    // Ten seconds is fifty tours of the two steps, and looping still runs.
    time.advance(10'000);
    EXPECT_TRUE(timeline.isRunning);
    EXPECT_TRUE(timeline.running());
}

// Stop raises the finish event; after clear it finds no further step, looping or not.
TEST_F(TimelineTest, StopAfterClearEndsTheSequence) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "not looping");
        timeline.setLoopSteps(loop);
        timeline.addStep(step(1.0f, 0, 100));
        timeline.addStep(step(1.0f, 100, 0));
        timeline.run();
        // Stopped mid-step 0, which would read about 49.6 here.
        time.advance(496);
        // Clearing removes the stored steps but lets the current one play on.
        timeline.clear();
        EXPECT_TRUE(timeline.isRunning);
        // Stop puts the current step at its stop value of 100 and, finding no next step, ends the
        // sequence in both modes.
        timeline.stop();
        EXPECT_FALSE(timeline.isRunning);
        EXPECT_FALSE(timeline.running());
        EXPECT_NEAR(y(), 100, 1e-4);
    }
}

// Steps that take no time at all would loop for ever inside run(): the sequence ends instead.
TEST_F(TimelineTest, LoopingStepsThatTakeNoTimeStillReturn) {
    timeline.addStep(step(0.0f, 0, 5));
    timeline.addStep(step(0.0f, 5, 9));
    timeline.setLoopSteps(true);
    // Both steps finish inside run itself, leaving the last stop value, 9, and no running
    // sequence.
    timeline.run();
    EXPECT_FALSE(timeline.isRunning);
    EXPECT_NEAR(y(), 9, 1e-4);
}

} // namespace
