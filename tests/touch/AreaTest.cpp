/*
 * Checks which touches a control takes and what it reports about them: the shapes of areas,
 * raycasts, timing, sliding, switching off and lookup by id. Typically a test adds a control,
 * which becomes m_Control, plays fingers on it and reads the finger count or the story of events
 * since the last reading. Positions are offsets from the centre, and a finger stays down until it
 * is lifted, so counts build up within a test.
 */
#include "TouchTest.h"
#include "touch/areas/AreaShapes.h"

namespace touch {
namespace {

class AreaTest : public TouchTest {
protected:
    void AddArea(const std::string& fields) { AddControl(R"("m_TouchableArea": {)" + fields + "}"); }
    int Fingers() const { return m_Control->TouchableArea().fingerCount(); }

    void NarrateAll() {
        Narrate(Interaction().EventPress, "press");
        Narrate(Interaction().EventRelease, "release");
        Narrate(Interaction().EventTap, "tap");
        Narrate(Interaction().EventMultiTap, "multi");
        Narrate(Interaction().EventSlowTap, "slow");
        Narrate(Interaction().EventHold, "hold");
    }
};

TEST_F(AreaTest, ShapesEndWhereTheySay) {
    struct Case {
        const char* Area;
        Vector2 Inside, Outside;  // from the control's centre
    };
    // The points pin down the edges. A box with offset 100 spans -50 to 250, so -51 is out. The
    // circle's centre is (0, 10): (0, 185) is 175 away and (130, 130) about 177, so its radius
    // lies between. In the V-shaped polygon, (20, 30) lies between the edges at y 20 and 43, while
    // (0, 40) is in the notch above 30. The screen halves meet at x 0, which belongs to the right
    // one, and y 0 belongs to the lower left quarter.
    const Case cases[] = {
        {R"("type": "TouchableAreaPrimitiveBox")", {150, 0}, {150.01f, 0}},
        {R"("type": "TouchableAreaPrimitiveBox", "m_Offset": [100, 0])", {250, -150}, {-51, 0}},
        {R"("type": "TouchableAreaPrimitiveCircle", "m_Offset": [0, 10])", {0, 185}, {130, 130}},
        {R"("type": "TouchableAreaPrimitivePolygon")", {100, 100}, {0, -100}},
        {R"("type": "TouchableAreaPrimitivePolygon", "m_Points": [[0, 0], [90, 90], [0, 30], [-90, 90]])",
         {20, 30},
         {0, 40}},
        {R"("type": "TouchableAreaTransformEllipse")", {0, 200}, {150, 150}},
        {R"("type": "TouchableAreaTransformRect")", {199, 199}, {201, 0}},
        {R"("type": "TouchableAreaTransformRect", "m_RectTransfom": "UI")", {-600, 0}, {-700, 0}},
        {R"("type": "TouchableAreaScreenFull")", {640, 360}, {641, 0}},
        {R"("type": "TouchableAreaScreenHalf")", {-0.1f, 0}, {0, 0}},
        {R"("type": "TouchableAreaScreenHalf", "m_ScreenSide": "Right")", {0, 0}, {-0.1f, 0}},
        {R"("type": "TouchableAreaScreenQuarter")", {-1, 0}, {-1, 0.1f}},
        {R"("type": "TouchableAreaScreenQuarter", "m_ScreenSide": "TopRight")", {0, 1}, {0, 0}},
    };
    for (const Case& test : cases) {
        AddArea(test.Area);
        EXPECT_TRUE(m_Control->TouchableArea().ContainsPoint(kCenter + test.Inside)) << test.Area;
        EXPECT_FALSE(m_Control->TouchableArea().ContainsPoint(kCenter + test.Outside)) << test.Area;
    }
}

TEST_F(AreaTest, APolygonPushesACircleOffItsEdges) {
    Screen::SetSize(0, 0);  // makes screen points and the control's own the same
    AddArea(R"("type": "TouchableAreaPrimitivePolygon")");
    const auto& polygon = dynamic_cast<TouchableAreaPrimitivePolygon&>(m_Control->TouchableArea());
    Vector2 center{90, -95};
    EXPECT_TRUE(polygon.ConstrainToPoints(center, {40, 20}));
    EXPECT_TRUE(Near(center, {80, -80}));
    center = {150, 0};
    EXPECT_FALSE(polygon.ConstrainToPoints(center, {40, 20}));
    EXPECT_TRUE(TakeLog("Circle center is outside the bounds!"));
}

TEST_F(AreaTest, ControlsWithoutARectangleOrNeverActiveAreHarmless) {
    for (const char* area : {"PrimitiveBox", "PrimitiveCircle", "PrimitivePolygon", "TransformRect", "ScreenFull"}) {
        for (const char* kind : {"AnalogStick", "SteeringWheel"}) {
            m_Control =
                Spawn(Format(R"({{"components": [{{"type": "TouchControl", "m_TouchableArea": "TouchableArea{0}",
                                         "m_ControlType": "ControlType{1}"}}]}})",
                             area, kind))
                    ->GetComponent<TouchControl>();
            // Taking kCenter off makes this the screen's origin, and the move below ends at (50,
            // 50).
            Press(0, -kCenter);
            Move(0, Vector2{50, 50} - kCenter);
            // The comparison counts as 1 or 0: the full screen needs no rectangle and takes the
            // finger, the others take none.
            EXPECT_EQ(Fingers(), area == std::string("ScreenFull")) << area;
            Lift(0);
        }
    }
    AddControl("", R"("active": false)");
    EXPECT_EQ(m_Control->TouchableArea().GetFinger(0), nullptr);
    EXPECT_EQ(m_Control->TouchableArea().GetFinger(-1), nullptr);
    m_Control->SetInteractable(false);
}

TEST_F(AreaTest, ARaycastLetsOnlyTheFrontOfItsLayersDecide) {
    AddControl(R"("m_TouchableArea": {"m_Raycast": true})",
               R"("children": [{"layer": 5, "components": [{"type": "Image"}]}])");
    const auto cover = Spawn(R"({"components": [{"type": "Canvas"}, {"type": "Image"}]})");
    Press(0);
    EXPECT_EQ(Fingers(), 1) << "the cover is on another layer";
    cover->SetLayer(5);
    // Finger 0 is still down, so an unchanged count of 1 means that the cover stopped this press.
    Press(1);
    EXPECT_EQ(Fingers(), 1);
    cover->GetComponent<Canvas>()->SortingOrder = -1;
    Press(2);
    EXPECT_EQ(Fingers(), 2);
}

TEST_F(AreaTest, TimingTellsTapsSlowTapsAndHoldsApart) {
    AddControl("");
    NarrateAll();
    RunSeconds(1);
    Tap();
    Tap();
    EXPECT_EQ(Story(), "press1 tap release1 press1 tap multi2 release1 ");

    Press(0);
    // 0.3 s is too long for a tap and too short for a hold, and it ends the series of taps.
    RunSeconds(0.3);
    Lift(0);
    EXPECT_EQ(Story(), "press1 slow release1 ");
    EXPECT_EQ(Interaction().LastTapCount(), 0);

    Press(0);
    RunSeconds(0.8);
    // The percentage does not stop at 1: 0.8 s gives 2, so a hold is complete at 0.4 s.
    EXPECT_NEAR(Interaction().HoldPercentage(), 2, 0.01);
    // Subscribed only now, so that the story has one frame's calls and not those of the whole 0.8
    // s.
    Narrate(Interaction().EventWhileHolding, "holding");
    Narrate(Interaction().EventWhilePressing, "pressing");
    RunFrames();
    Lift(0);
    EXPECT_EQ(Story(), "press1 hold holding pressing release1 ");
    EXPECT_FALSE(Interaction().IsBegun() || Interaction().IsHolding());
}

TEST_F(AreaTest, FingersCloseTogetherAreCountedUnlessOnlyOneMayPress) {
    for (const bool multiTouch : {true, false}) {
        AddArea(multiTouch ? "" : R"("m_MultiTouch": false)");
        Narrate(Interaction().EventPress, "press");
        Press(0);
        Press(1);
        RunSeconds(0.3);
        Press(2);
        // The number covers presses close in time: after 0.3 s the third finger starts again at 1,
        // though the first two are still down.
        EXPECT_EQ(Story(), multiTouch ? "press1 press2 press1 " : "press1 ");
        m_Control->SetInteractable(false);
        EXPECT_EQ(Fingers(), 0);
        for (const int finger : {0, 1, 2}) Lift(finger);
    }
}

TEST_F(AreaTest, FingersSlideInAndOutOnlyWhenAllowedTo) {
    const auto plain = AddControl("");
    AddArea(R"("m_AutoPress": true, "m_AutoRelease": true)");
    Press(0, {300, 0});
    Move(0, {100, 0});
    EXPECT_EQ(Fingers(), 1);
    EXPECT_EQ(plain->TouchableArea().fingerCount(), 0);
    // Moves the control away from under the finger. Nothing happens until the finger itself moves
    // by one unit to 101, which is tested, found outside and released.
    m_Control->GetComponent<RectTransform>()->SetAnchoredPosition({-300, 0});
    RunFrames(3);
    EXPECT_EQ(Fingers(), 1) << "a resting finger is not tested";
    Move(0, {101, 0});
    EXPECT_EQ(Fingers(), 0);
    EXPECT_FALSE(m_Control->TouchableArea().isLastReleaseIsInArea());
}

TEST_F(AreaTest, AListenerThatSwitchesTheControlOffEndsEachFingerOnce) {
    const std::function<void()> switches[] = {[this] { m_Control->SetInteractable(false); },
                                              [this] { m_Control->SetEnabled(false); },
                                              [this] { m_Control->Owner().SetActive(false); }};
    for (const auto& switchOff : switches) {
        auto& button = Add<ControlTypePushButton>();
        Narrate(Interaction().EventRelease, "release");
        // Runs inside finger 0's release and ends finger 1, whose release calls this listener
        // again. Narrate subscribed first, so each release is told before the switch.
        Interaction().EventRelease.Subscribe([&](int) { switchOff(); });
        Press(0);
        Press(1);
        Lift(0);
        EXPECT_EQ(Story(), "release1 release2 ");
        EXPECT_EQ(Fingers(), 0);
        EXPECT_EQ(button.Value(), 0);
        Lift(1);
    }
}

TEST_F(AreaTest, ControlsAreFoundByTheirIds) {
    const auto first = AddControl(R"("m_UniqueID": "fire")");
    const ControlReference reference{IdString("fire")};
    EXPECT_EQ(reference.Value(), first);
    EXPECT_EQ(reference.ToString(), "Dedidez[fire]");
    EXPECT_EQ(ControlReference().ToString(), "(none)");

    first->ChangeUniqueID("shoot");
    // The reference keeps the id and looks it up at each call, so it finds nothing once the
    // control is renamed.
    EXPECT_FALSE(reference.Value());
    const auto second = AddControl(R"("m_UniqueID": "shoot")");
    EXPECT_EQ(TouchControl::GetControlByID("shoot"), second);
    // Both controls go by "shoot", and the later one is found. Destroying the first still removes
    // the shared entry.
    Destroy(first);
    RunFrames();
    EXPECT_FALSE(TouchControl::GetControlByID("shoot")) << "whichever control holds the entry";
}

}  // namespace
}  // namespace touch
