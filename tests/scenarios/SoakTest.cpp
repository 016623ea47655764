// Every scene under random input. DREADMIRE_SOAK_SECONDS sets the length of a run.

#include "platform/input/InputFeed.h"
#include "scenarios/Endurance.h"
#include "support/EngineTest.h"

namespace scenarios {
namespace {

using namespace platform;

/// Plays with every device at once. It favours going forward, so that it gets somewhere.
class Monkey {
public:
    // The same seed gives the same choices, so a failing run can be repeated.
    explicit Monkey(unsigned seed) : m_Dice(seed) {}

    // Called once a frame, and each line rolls for itself, so one frame may bring several inputs
    // or none. OneIn(60) comes up about once in 60 calls. W ends up down in three rolls out of
    // four, which makes for the forward drift.
    void Act() {
        InputFeed& feed = Service<InputFeed>();
        if (m_Dice.OneIn(60)) feed.SetKey(Key::W, !m_Dice.OneIn(4));
        // The 1 that is added skips the key with value 0.
        if (m_Dice.OneIn(10)) Swap(m_Key, static_cast<Key>(1 + m_Dice.Below(static_cast<int>(Key::F12))));
        if (m_Dice.OneIn(5)) feed.MoveMouse(OnScreen(), Direction() * 40);
        if (m_Dice.OneIn(30))
            feed.SetMouseButton(m_Dice.OneIn(2) ? MouseButton::Left : MouseButton::Right, m_Dice.OneIn(2));
        if (m_Dice.OneIn(60))
            feed.SetGamepadStick(0, m_Dice.OneIn(2) ? GamepadStick::Left : GamepadStick::Right, Direction());
        if (m_Dice.OneIn(40)) feed.SetGamepadButton(0, static_cast<GamepadButton>(m_Dice.Below(14)), m_Dice.OneIn(2));
        if (m_Dice.OneIn(60)) feed.SetTilt(ToVector3(Direction(), -0.5f));
        if (m_Dice.OneIn(4)) Touch(m_Dice.Below(m_Fingers.size()));
        // Focus is lost about once in 900 frames, while the next line gives it back about once in
        // 10, so the game is seldom long without it.
        if (m_Dice.OneIn(900)) Application::SetFocus(false);
        if (m_Dice.OneIn(10)) Application::SetFocus(true);
    }

private:
    Vector2 Direction() { return {m_Dice.Between(-1, 1), m_Dice.Between(-1, 1)}; }
    Vector2 OnScreen() { return {m_Dice.Between(0, Screen::Size().x), m_Dice.Between(0, Screen::Size().y)}; }

    // The old key is released before the new one is pressed; in the other order, drawing the same
    // key twice would leave it up.
    static void Swap(Key& held, Key next) {
        Service<InputFeed>().SetKey(std::exchange(held, next), false);
        Service<InputFeed>().SetKey(next, true);
    }

    // An empty slot in m_Fingers is a lifted finger, which can only begin. One that is down ends
    // or moves with equal chance, so the phases reach the feed in a valid order.
    void Touch(std::size_t finger) {
        const TouchPhase phase = !m_Fingers[finger] ? TouchPhase::Began
                                 : m_Dice.OneIn(2)  ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
        m_Fingers[finger] = phase == TouchPhase::Ended ? std::nullopt : std::optional(OnScreen());
        // Ended has just emptied the slot, so the finger lifts at a fresh random point.
        Service<InputFeed>().SetFinger(finger, phase, m_Fingers[finger].value_or(OnScreen()));
    }

    Dice m_Dice;
    Key m_Key = Key::Space;
    std::array<std::optional<Vector2>, 3> m_Fingers;
};

void AddSubtree(SceneObject& object, std::vector<Ref<SceneObject>>& objects) {
    objects.emplace_back(object);
    object.ForEachChild([&](SceneObject& child) { AddSubtree(child, objects); });
}

std::vector<Ref<SceneObject>> AllObjects() {
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<SceneObject>& root : Scene::Roots()) AddSubtree(*root, objects);
    return objects;
}

// Does one random piece of damage. Cases 4 and 5 share the default, so switching an object off and
// on again is twice as likely as any other.
void Vandalise(Dice& dice) {
    const std::vector<Ref<SceneObject>> objects = AllObjects();
    const std::vector<Ref<SceneComponent>> components = Scene::FindAll<SceneComponent>(Search::IncludeInactive);
    // Earlier calls may have destroyed everything, and there is nothing to pick from an empty
    // list.
    if (components.empty()) return;
    const Ref<SceneObject> object = dice.Pick(objects);
    const Ref<SceneComponent> component = dice.Pick(components);
    switch (dice.Below(6)) {
        case 0: return Destroy(object);
        case 1: return Destroy(component);
        case 2: return component->SetEnabled(!component->IsEnabled());
        case 3: return object->SetActive(!object->IsActiveSelf());
        default: object->SetActive(false); return object->SetActive(true);
    }
}

class SoakTest : public support::EngineTest, public testing::WithParamInterface<std::string> {
protected:
    /// Plays the first half of the time as a computer and the second as a phone.
    void Soak(const std::function<void(int frame)>& afterFrame) {
        // With 20 seconds this is 1200 frames, 600 for each of the two rounds.
        const int frames = 60 * Effort("DREADMIRE_SOAK_SECONDS", 20);
        for (const bool isMobile : {false, true}) {
            Options.IsMobile = isMobile;
            Restart();
            Scene::Load(GetParam());
            // isMobile adds 0 or 1, so the two rounds play with different seeds.
            Monkey monkey(frames + isMobile);
            // A failed ASSERT in `afterFrame` leaves just that callback; HasFailure is what ends
            // the loop.
            for (int frame = 1; frame <= frames / 2 && !HasFailure(); ++frame) {
                monkey.Act();
                RunFrames();
                afterFrame(frame);
            }
        }
    }
};

TEST_P(SoakTest, RandomInputLogsNoErrorAndKeepsEveryPoseFinite) {
    Soak([this](int frame) {
        if (frame % 30 != 0) return;
        ASSERT_EQ(Errors(), "") << "by frame " << frame;
        for (const Ref<SceneObject>& object : AllObjects()) {
            ASSERT_TRUE(object->Position().IsFinite() && object->Rotation().IsFinite()) << object->Path();
        }
    });
}

// A component whose parts are torn away may well complain; it must not take the program with it.
TEST_P(SoakTest, RandomObjectsMayBeDisabledAndDestroyed) {
    // Declared outside the callback, so the phone round continues the sequence and does not repeat
    // the damage of the first.
    Dice dice(7);
    Soak([&](int frame) {
        if (frame % 5 == 0) Vandalise(dice);
        // A round has to last 1200 frames to get here, which takes a setting of at least 40
        // seconds.
        if (frame % 1200 == 0) Scene::RequestLoad(GetParam());
        LogEntries.clear();
    });
    // Stopping here lets the entries that the shutdown itself logs be cleared as well.
    StopEngine();
    LogEntries.clear();
}

TEST_P(SoakTest, ReloadingDoesNotGrowMemory) {
    const auto reload = [this](int times) {
        for (int i = 0; i < times; ++i) {
            Scene::Load(GetParam());
            RunFrames(5);
            // Entries kept in the log would count as live memory, so all but the errors are
            // dropped.
            std::erase_if(LogEntries, [](const LogEntry& entry) { return entry.Level != LogLevel::Error; });
        }
        return support::LiveBytes();
    };
    // Four loads set the baseline. The 20 that follow must add less than 20 * 1024 bytes, so a
    // steady leak of 1 KiB a load already fails.
    const std::ptrdiff_t warm = reload(4);
    // Pools and hash tables settle at their own pace, which is worth a few kilobytes; a leak grows with every load.
    EXPECT_LT(reload(20) - warm, 20 * 1024);
}

// Test names may not contain hyphens, so a scene called "a-b" is listed as "a_b".
std::string TestNameOf(const testing::TestParamInfo<std::string>& scene) {
    std::string name = scene.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SoakTest, testing::ValuesIn(SceneNames()), TestNameOf);

}  // namespace
}  // namespace scenarios
