/*
 * Reads and writes the parameters of a processor through getters, setters, a condition and
 * triggers that are built from JSON by type name. The getters and setters find the processor
 * through the arguments of Brain, so passing empty arguments stands for having no processor at
 * all. The constructor provides one parameter for each kind of value, and the tests then check
 * conversions, defaults, failed casts and the events other objects can listen to.
 */
#include "behavior/BehaviorTest.h"
#include "behavior/scripts/ParameterAccess.h"
#include "platform/scripting/Setter.h"

namespace behavior {
namespace {

struct ScriptsTest : BehaviorTest {
    ScriptsTest() {
        // The values are chosen to be convertible: "True" can be read as a bool, and [0, 90, 0]
        // serves as a direction, a position or angles. The object and the sprite start as null
        // references.
        Start(Tree({Task("a")}, R"("entry": ["a"])", R"("m_Data": [
            {"m_Name": "number", "m_Value": 0.5}, {"m_Name": "flag", "m_Value": false},
            {"m_Name": "text", "m_Value": "True"}, {"m_Name": "vector", "m_Value": [0, 90, 0]},
            {"m_Name": "color", "m_Value": {"color": "#ff0000"}}, {"m_Name": "object", "m_Value": {"game-object": null}},
            {"m_Name": "sprite", "m_Value": {"sprite": null}}])"));
    }

    template <class Access>
    static std::shared_ptr<Access> Make(std::string_view type, std::string_view name) {
        // Starts out null; FromJson creates the class named by "type", so Access only has to be a
        // base of it.
        std::shared_ptr<Access> access;
        FromJson(access, Json::Object({{"type", type}, {"m_Name", name}}));
        return access;
    }
    Value Read(std::string_view type, std::string_view name) {
        return Make<Getter>(type, name)->GetBoxed(Brain->GetArgs());
    }
};

TEST_F(ScriptsTest, GettersConvertWhatTheyCan) {
    // A conversion depends on the stored value: 0.5 is true because it is not zero, and it becomes
    // the text "0.5". A missing name gives the default of the getter's type: false, 0 or
    // Color::Clear.
    const std::tuple<const char*, const char*, Value> cases[] = {
        {"GetBoolParameter", "number", true},
        {"GetBoolParameter", "text", true},
        {"GetBoolParameter", "missing", false},
        {"GetDecimalParameter", "number", 0.5},
        {"GetDecimalParameter", "missing", 0},
        {"GetColorParameter", "color", Color::Red},
        {"GetColorParameter", "missing", Color::Clear},
        {"GetDirectionParameter", "vector", Vector3(0, 90, 0)},
        {"GetPositionParameter", "vector", Vector3(0, 90, 0)},
        {"GetStringParameter", "number", "0.5"},
    };
    for (const auto& [type, name, expected] : cases) EXPECT_EQ(Read(type, name), expected) << type << " " << name;

    // Getters of objects and images answer a value of the wrong kind with nothing instead of
    // throwing.
    for (const char* type : {"GetSceneObjectParameter", "GetSpriteParameter", "GetTextureParameter"}) {
        EXPECT_TRUE(Read(type, "number").IsNone()) << type;
    }
    // A colour from a number and a bool from a vector have no conversion, and these getters throw.
    EXPECT_THROW(Read("GetColorParameter", "number"), InvalidCast);
    EXPECT_THROW(Read("GetBoolParameter", "vector"), InvalidCast);
    // Reading through a setter is stricter than through a getter: GetBoolParameter turns the same
    // 0.5 into true.
    EXPECT_THROW(Make<Setter>("SetBoolParameter", "number")->GetBoxed(Brain->GetArgs()), InvalidCast);
    EXPECT_EQ(Make<Getter>("GetBoolParameter", "flag")->String(), "Self[flag]");
}

TEST_F(ScriptsTest, ARotationIsZeroOnlyWithoutAProcessor) {
    const auto rotation = [](const char* name, const Args& args) {
        return Make<Getter>("GetRotationParameter", name)->GetBoxed(args).As<Quaternion>();
    };
    // The vector is taken as angles in degrees, so 90 about the y axis turns Forward into Right.
    // The comparison is approximate because of rounding.
    EXPECT_TRUE(support::Near(rotation("vector", Brain->GetArgs()) * Vector3::Forward, Vector3::Right));
    // A missing parameter gives the identity, whose w is 1. Without a processor w is 0, so the
    // result is no valid rotation, and callers have to tell the two apart.
    EXPECT_EQ(rotation("missing", Brain->GetArgs()).w, 1);
    EXPECT_EQ(rotation("vector", {}).w, 0);
}

TEST_F(ScriptsTest, ALocationComesFromAMarkerAnObjectOrAVector) {
    const Ref<SceneObject> post =
        Spawn(R"({"name": "Post", "position": [1, 2, 3], "components": [{"type": "Marker"}]})");
    Brain->GetRuntimeData().SetParameter("object", post);

    // An object with a Marker gives position, rotation and the marker flag. A vector gives a
    // position without a rotation, and a number gives an empty location.
    const Location marked = Read("GetLocationParameter", "object").As<Location>();
    EXPECT_TRUE(marked.AtMarker && marked.Rotation && marked.Position == post->Position());
    const Location point = Read("GetLocationParameter", "vector").As<Location>();
    EXPECT_TRUE(point.Position && !point.Rotation);
    EXPECT_TRUE(Read("GetLocationParameter", "number").As<Location>().IsEmpty());
}

TEST_F(ScriptsTest, SettersWriteAndReadBack) {
    // The new values must differ from those set in the constructor, otherwise the check after the
    // first write could not tell whether it had an effect.
    const std::tuple<const char*, const char*, Value> cases[] = {
        {"SetBoolParameter", "flag", true},
        {"SetNumberParameter", "number", 4},
        {"SetStringParameter", "text", "hello"},
        {"SetColorParameter", "color", Color::Blue},
        {"SetVector3Parameter", "vector", Vector3::Up},
        {"SetSceneObjectParameter", "object", Ref(&Brain->Owner())},
    };
    for (const auto& [type, name, value] : cases) {
        const auto setter = Make<Setter>(type, name);
        // Without a processor in the arguments the write is dropped silently.
        setter->SetBoxed(value, {});
        EXPECT_NE(Brain->GetRuntimeData().GetParameter(name), value) << type;
        setter->SetBoxed(value, Brain->GetArgs());
        EXPECT_EQ(setter->GetBoxed(Brain->GetArgs()), value) << type;
    }
}

TEST_F(ScriptsTest, TriggersHearAProcessorStartAndFinishWhileTheyAreEnabled) {
    // Spawns an object whose trigger listens to one event of the processor and notes the event's
    // name. The doubled braces are literal ones for Format.
    const auto listener = [&](const char* event) {
        return Spawn(Format(R"({{"name": "Listener", "components": [{{"type": "Trigger", "m_Instructions": {1},
            "m_TriggerEvent": {{"type": "EventProcessor{0}", "m_Processor": "Brain"}}}}]}})",
                            event, Work(event)));
    };
    // The listeners must exist before the first tick, because that tick raises the start event.
    // Only this one is kept, since it is switched off later.
    const Ref<SceneObject> onStart = listener("Start");
    listener("Finish");
    std::shared_ptr<Condition> isRunning;
    FromJson(isRunning, Json::Object({{"type", "ConditionProcessorIsRunning"}, {"m_Processor", "@self"}}));

    Tick();
    EXPECT_TRUE(isRunning->Check(Brain->GetArgs()));
    Tick();
    EXPECT_FALSE(isRunning->Check(Brain->GetArgs()));
    // The start is heard before the task's own list runs, and the finish comes with the second
    // tick.
    EXPECT_EQ(Notes(), "Start a Finish");

    onStart->SetActive(false);
    Brain->Restart();
    Tick();
    // The inactive listener misses the second start. The other one is silent only because a single
    // tick does not finish the run.
    EXPECT_EQ(Notes(), "a");
}

}  // namespace
}  // namespace behavior
