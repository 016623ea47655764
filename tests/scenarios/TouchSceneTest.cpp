/*
 * Writes finger movements to a replay file, runs the scene with it and checks what the watched
 * properties did. Drag appends events to m_Replay, and Play dumps all that has been gathered so
 * far and starts the program from the beginning, so a test may add fingers between two runs. At
 * places the fingers in canvas units, which lets the same gesture work on both screen sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/core/Codec.h"
#include "platform/core/Format.h"
#include "platform/core/Vector.h"
#include "support/Paths.h"
#include "support/Program.h"

namespace {

using namespace platform;

/// Plays the scene `touch` with replayed fingers, on a screen of the parameter's size.
class TouchSceneTest : public testing::TestWithParam<std::pair<int, int>> {
protected:
    /// The pixel that lies `offset` canvas units from a point given as a fraction of the screen.
    Vector2 At(Vector2 fraction, Vector2 offset = {}) const {
        // The canvas is 720 units high whatever the screen. At 2400x1080 a unit is 1.5 pixels, so
        // At({1, 0}, {-120, 130}) is the pixel (2220, 195).
        const Vector2 screen{float(GetParam().first), float(GetParam().second)};
        return Scale(fraction, screen) + offset * (screen.y / 720);
    }

    /// One finger that is down from `start` to `end`, at `place(t)` for t from 0 to 1.
    void Drag(int finger, double start, double end, const std::function<Vector2(float)>& place) {
        // From 0.2 to 2.2 this gives 120 steps and 121 events. The span must round to at least one
        // frame: with zero, `place` would get 0/0 and the finger would never end.
        const int frames = RoundToInt((end - start) * 60);
        for (int frame = 0; frame <= frames; ++frame) {
            m_Replay.Append(Json::Object({{"at", start + frame / 60.0},
                                          {"finger", finger},
                                          {"phase", frame == 0       ? "began"
                                                    : frame < frames ? "moved"
                                                                     : "ended"},
                                          {"position", ToJson(place(float(frame) / float(frames)))}}));
        }
    }

    support::ProgramRun Play(double seconds, const std::string& watch) {
        auto run = support::RunProgram({"touch", "--headless", "--mobile", "--seconds", Format("{0}", seconds),
                                        "--size", Format("{0}x{1}", GetParam().first, GetParam().second), "--input",
                                        m_Folder.Write("fingers.json", m_Replay.Dump()), "--watch", watch});
        EXPECT_EQ(run.ExitStatus, 0) << run.Log;
        return run;
    }

    /// The texts that a pad's readout shows, one after the other.
    std::string Readouts(double seconds, const std::string& pad) {
        // The first getline drops the header, and each later row is cut after its first comma. A
        // text is added when it differs from the row before, so rows of blank, Pan, Pan, Pinch
        // give "Pan;Pinch;".
        std::istringstream rows(Play(seconds, "Controls/" + pad + "/Readout:TextLabel.Text").Output);
        std::string row, last, texts;
        for (std::getline(rows, row); std::getline(rows, row);) {
            const std::string text = row.substr(row.find(',') + 1);
            if (std::exchange(last, text) != text) texts += text + ";";
        }
        return texts;
    }

    // Zero degrees points up and 90 points right.
    static Vector2 Clockwise(float degrees) { return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)}; }
    // The projection finds the row with the largest value, from which the column is then read;
    // `rows` must not be empty.
    static double Highest(const std::vector<std::vector<double>>& rows, int column) {
        return std::ranges::max(rows, {}, [&](const auto& row) { return row[column]; })[column];
    }

private:
    support::TemporaryFolder m_Folder;
    Json m_Replay = Json::Array();
};

TEST_P(TouchSceneTest, TheStickWalksTheCharacterWhileASecondFingerMakesItJump) {
    // The thumb slides up 80 units within the first 0.16 seconds (t = 0.08) and then stays there
    // until it lifts at 2.2.
    Drag(0, 0.2, 2.2, [&](float t) { return At({0, 0}, {200, 170 + Min(t * 1000, 80)}); });
    Drag(1, 1, 1.05, [&](float) { return At({1, 0}, {-120, 130}); });
    const auto rows = Play(3.5, "Player").Rows();
    EXPECT_NEAR(rows.back()[1], 0, 0.01);
    EXPECT_NEAR(rows.back()[3], 9.5, 1);
    // Column 0 is the time, followed by x, y and z. Row 180 is about three seconds in, well after
    // the lift.
    EXPECT_EQ(rows.back()[3], rows[180][3]) << "it stops when the finger lifts";
    // Row 55 comes just before the jump at second 1, so this is the standing height that the peak
    // below has to exceed.
    EXPECT_NEAR(rows[55][2], 0.9, 0.1);
    EXPECT_GT(Highest(rows, 2), 1.7);
}

TEST_P(TouchSceneTest, TheWheelTurnsAndRecentres) {
    // The finger circles the wheel's centre at a radius of 95, from 10 to 100 degrees, and gets
    // there halfway through. That is a quarter turn clockwise, which reads as 360 - 90 = 270 about
    // z.
    Drag(0, 0.2, 2.2, [&](float t) { return At({1, 0}, Vector2{-350, 150} + Clockwise(10 + Min(t * 180, 90)) * 95); });
    const auto rows = Play(4.5, "Controls/Wheel/Rim:SceneObject.EulerAngles").Rows();
    EXPECT_NEAR(rows[125][3], 270, 0.5);
    EXPECT_EQ(rows.back()[3], 0);
}

TEST_P(TouchSceneTest, GesturesFireTheirTriggers) {
    const Vector2 pad{0.81f, 0.7f};
    Drag(0, 0.2, 0.5, [&](float t) { return At(pad, {t * 100, 0}); });
    // The pinch moves both fingers apart around a fixed midpoint, from 40 to 120 units each. The
    // twist keeps them opposite each other at 100 units, so their distance stays the same and just
    // the angle changes.
    for (const int finger : {0, 1}) {
        const float side = finger == 0 ? -1 : 1;
        Drag(finger, 1, 1.3, [&](float t) { return At(pad, {side * (40 + t * 80), 0}); });
        Drag(finger, 2, 2.3, [&](float t) { return At(pad, Clockwise(t * 60) * side * 100); });
    }
    EXPECT_EQ(Readouts(2.5, "Gestures"), "Pan;Pinch;Twist;");
}

TEST_P(TouchSceneTest, OnlyALongEnoughSwipeCountsAndAnUpwardOneJumps) {
    Drag(0, 0.2, 0.3, [&](float t) { return At({0.1f, 0.55f}, {0, t * 130}); });
    // Played before the long stroke is added. The runs below replay the short one as well, and it
    // still must not show up.
    EXPECT_EQ(Readouts(0.9, "Swipes"), "");
    Drag(0, 1, 1.05, [&](float t) { return At({0.1f, 0.55f}, {0, t * 240}); });
    EXPECT_EQ(Readouts(1.5, "Swipes"), "Swipe;");
    EXPECT_GT(Highest(Play(1.5, "Player").Rows(), 2), 1.7);
}

TEST_P(TouchSceneTest, TapsAreCountedAndAHoldIsNone) {
    // Two touches of 0.1 seconds count up as taps; the third lasts 0.6 and is a hold.
    for (const auto& [start, end] : {std::pair{1.0, 1.1}, {1.3, 1.4}, {1.6, 2.2}}) {
        Drag(0, start, end, [&](float) { return At({0.5f, 0.9f}); });
    }
    EXPECT_EQ(Readouts(2.5, "Taps"), "Tap 1;Tap 2;Hold;");
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchSceneTest, testing::Values(std::pair{1280, 720}, std::pair{2400, 1080}));

}  // namespace
