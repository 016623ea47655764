/*
 * Checks which events start a trigger's instructions: keys, volumes, clicks, destruction and
 * particles. The triggers log short words, and Heard returns what was logged as one string, so a
 * single comparison covers the order, the number and the absence of events. Several tests add a
 * trigger that lacks its action, button or particle system and expect it to stay silent. Others
 * switch a trigger off and on to see that it stops and resumes listening.
 */
#include "game/GameTest.h"
#include "platform/input/InputFeed.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"

namespace game {
namespace {

class EventNodesTest : public GameTest {
protected:
    // The trigger logs the name of its own kind, so the log tells which kinds fired.
    Ref<Trigger> OnInput(const std::string& asset, const std::string& kind) {
        return AddTrigger(Format(R"({{"type": "EventOnInputSystemInteraction", "typeInput": "{0}",
                                      "m_Input": {{"Asset": "{1}", "Action": "Act"}}}})",
                                 kind, asset),
                          List({Say(kind)}));
    }
    // The action and its key are the same for all assets; just the interaction varies, and an
    // empty one means a plain press.
    void ProvideAction(const std::string& asset, const std::string& interaction) {
        Provide(asset, R"({"Maps": [{"Name": "Input", "Actions": [
            {"Name": "Act", "Bindings": ["<Keyboard>/e"], "Interaction": ")" +
                           interaction + R"("}]}]})");
    }
    std::string HoldKeyFor(double seconds) {
        // Clears earlier words, so the result belongs to this key press alone.
        LogEntries.clear();
        // Gives triggers that were just added or switched on a frame before the key goes down.
        RunFrames();
        Service<InputFeed>().SetKey(Key::E, true);
        RunSeconds(seconds);
        Service<InputFeed>().SetKey(Key::E, false);
        // Waits on after the release so that events which come late are heard as well.
        RunSeconds(1);
        return Heard();
    }
};

TEST_F(EventNodesTest, EachInteractionFiresItsOwnKinds) {
    // Fired joins the words in the order they are logged. A Hold released after 0.1 seconds gives
    // just its release, and one held for a second gives both. Tap fires even when the key is held
    // for a second.
    const struct {
        const char* Interaction;
        double Seconds;
        const char* Fired;
    } cases[] = {
        {"", 0.1, "OnPressOnRelease"},
        {"Press", 0.1, "OnPressOnRelease"},
        {"Hold", 1, "OnHoldOnHoldRelease"},
        {"Hold", 0.1, "OnHoldRelease"},
        {"Tap", 0.1, "OnTap"},
        {"Tap", 1, "OnTap"},
        {"SlowTap", 1, "OnSlowTap"},
        {"MultiTap", 0.1, "OnMultiTap"},
    };
    for (const auto& [interaction, seconds, fired] : cases) {
        const std::string asset = Format("input{0}", interaction);
        ProvideAction(asset, interaction);
        // Removes the triggers of the case before, which would otherwise answer the same key.
        Restart();
        // All seven kinds listen to the same action, so a kind that fires wrongly shows up in the
        // string.
        for (const char* kind : {"OnPress", "OnHold", "OnHoldRelease", "OnRelease", "OnTap", "OnMultiTap", "OnSlowTap"})
            OnInput(asset, kind);
        EXPECT_EQ(HoldKeyFor(seconds), fired) << interaction << " for " << seconds;
    }
}

TEST_F(EventNodesTest, AnInputEventWorksAgainAfterItWasSwitchedOff) {
    ProvideAction("input", "");
    const auto trigger = OnInput("input", "OnPress");
    // This trigger names no action; its words would show up in both comparisons below.
    AddTrigger(R"("EventOnInputSystemInteraction")", List({Say("no action")}));
    RunFrames();
    trigger->SetEnabled(false);
    EXPECT_EQ(HoldKeyFor(0.1), "");
    trigger->SetEnabled(true);
    EXPECT_EQ(HoldKeyFor(0.1), "OnPress");
}

TEST_F(EventNodesTest, SwitchingAnInputEventOffIsNoRelease) {
    ProvideAction("input", "");
    const auto trigger = OnInput("input", "OnRelease");
    RunFrames();
    Service<InputFeed>().SetKey(Key::E, true);
    RunFrames();
    // The key is still down here, so a release could only come from switching off.
    trigger->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Heard(), "");
}

TEST_F(EventNodesTest, AVolumeHearsOfItsLayersTheLastOneIncluded) {
    // Keeps the floor's collider from entering the volume and being heard.
    Floor->SetActive(false);
    Spawn(R"({"components": [{"type": "BoxCollider", "IsTrigger": true},
        {"type": "Trigger", "m_TriggerEvent": "EventTriggerEnterLayer", "m_Instructions": )" +
          List({kSayTarget}) + "}]}");
    for (const int layer : {0, 31, 2}) {
        // Doubled braces stand for single ones in the format, and the layer is used twice, as the
        // name and as the layer.
        Spawn(Format(R"({{"name": "<{0}>", "layer": {0}, "components": [{{"type": "BoxCollider"}}]}})", layer));
        // Each object gets its frames before the next one appears, which fixes the order of the
        // entries.
        RunFrames(4);
    }
    EXPECT_EQ(Heard(), "<0><31>");
    // The object on layer 2 came last but was not accepted, so the last one to enter is still that
    // on layer 31.
    EXPECT_EQ(NewGetter("GetSceneObjectLastTriggerEnter")->GetBoxed({}).ToString(), "<31>");
}

TEST_F(EventNodesTest, AClickFiresOnceAndOnlyWhileEnabled) {
    AddTrigger(R"("EventUIOnButtonClick")", List({Say("no button")}));
    const auto object = Spawn(R"({"name": "Go", "components": [{"type": "Button"},
        {"type": "Trigger", "m_TriggerEvent": "EventUIOnButtonClick", "m_Instructions": )" +
                              List({kSayTarget}) + "}]}");
    // The middle click falls while the trigger is off. Switching it on again must not subscribe
    // twice, or the third click would be heard double.
    for (const bool isEnabled : {true, false, true}) {
        object->GetComponent<Trigger>()->SetEnabled(isEnabled);
        object->GetComponent<Button>()->OnClick.Raise();
    }
    EXPECT_EQ(Heard(), "GoGo");
}

TEST_F(EventNodesTest, ADestroyedObjectStillHasItsVariables) {
    const auto object = Spawn(R"({"components": [{"type": "LocalNameVariables", "m_Variables": {"words": "farewell"}},
        {"type": "Trigger", "m_TriggerEvent": "EventOnDestroy",
         "m_Instructions": [{"type": "InstructionLog", "m_Text": {"variable": "words"}}]}]})");
    RunFrames();
    Destroy(object);
    RunFrames(2);
    EXPECT_EQ(Heard(), "farewell");
}

TEST_F(EventNodesTest, EachParticleThatEntersFiresWhateverTheTag) {
    Spawn(R"({"name": "Net", "position": [0, 0, 2], "components": [{"type": "BoxCollider", "IsTrigger": true}]})");
    // Without spread or variation the three particles fly alike. At speed 5 they reach the box 2
    // ahead well within the second that is run.
    const auto object = Spawn(R"({"name": "Hose", "components": [
        {"type": "ParticleSystem", "Burst": 3, "Spread": 0, "Variation": 0, "StartSpeed": 5, "TriggerColliders": ["Net"]},
        {"type": "OnParticleEnterCollision"},
        {"type": "Trigger", "m_TriggerEvent": {"type": "EventParticleCollisionTag", "m_Tag": "Other"},
         "m_Instructions": [{"type": "InstructionLog", "m_Text": "!"}]}]})");
    AddTrigger(R"("EventParticleCollisionTag")", List({Say("no system")}));
    RunSeconds(1);
    // Takes both names out of the log first, so the string below holds just the rest.
    EXPECT_TRUE(TakeLog("Hose") && TakeLog("Holder"));
    // The exclamation mark comes three times, once per particle, although the trigger asks for the
    // tag "Other".
    EXPECT_EQ(Heard(),
              "asuaaaaaa"
              "aasu!aasu!aasu!"
              "asuiiiiii");
    object->GetComponent<Trigger>()->SetEnabled(false);
    // Once the trigger is off, the first collider slot is still there but empty.
    EXPECT_FALSE(object->GetComponent<ParticleSystem>()->TriggerColliders.at(0));
}

}  // namespace
}  // namespace game
