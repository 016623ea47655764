/*
 * Lets a graph ask yes-or-no questions about what a perceiver knows and senses. A run looks up its
 * tracker, sensor or target afresh from `args`, and where `Run` itself finds null it gives false,
 * whatever the comparison would say. Some questions read the state that a tracker or sensor holds,
 * while those built on `TConditionStimulus` try out a stimulus that does not exist.
 * `RegisterConditions` files them all under their paths.
 */
#include "perception/nodes/PerceptionNode.h"
#include "perception/senses/SensorHear.h"
#include "perception/senses/SensorSee.h"
#include "perception/senses/SensorSmell.h"
#include "perception/world/Luminance.h"
#include "platform/scripting/values/Comparisons.h"

namespace perception {
namespace {

struct ConditionPerceptionAwareness final : TargetNode<Condition> {
    CompareDouble m_Value;

    std::string Summary() const override { return Format("{0}[{1}] Awareness {2}", m_Perception, m_Target, m_Value); }
    // An untracked target fails even a test such as "below 0.5", though `GetDecimalAwareness`
    // reports 0 for it.
    bool Run(const Args& args) const override {
        const Tracker* tracker = FindTracker(args);
        return tracker && m_Value.Match(tracker->Awareness(), args);
    }
};

struct ConditionPerceptionAwareStage final : TargetNode<Condition> {
    // The mask can hold more than one stage: Suspicious with Alert is 2 | 4 = 6, and `Contains`
    // accepts either of them.
    AwareMask m_Stage = AwareMask::Alert;

    std::string Summary() const override {
        return Format("{0}[{1}] is {2}", m_Perception, m_Target, StageNames(m_Stage));
    }
    bool Run(const Args& args) const override { return IsInStage(m_Stage, args); }
};

struct ConditionPerceptionCanSee final : TargetNode<Condition> {
    std::string Summary() const override { return Format("{0} can see {1}", m_Perception, m_Target); }
    bool Run(const Args& args) const override {
        const auto* sight = Sense<SensorSee>(args);
        return sight && sight->CanSee(m_Target.Get(args));
    }
};

struct ConditionPerceptionLuminance final : Condition {
    SceneObjectGetterField m_Target = Role::Player;
    CompareDouble m_Value;

    std::string Summary() const override { return Format("{0} Luminance {1}", m_Target, m_Value); }
    bool Run(const Args& args) const override {
        const Ref<SceneObject> target = m_Target.Get(args);
        // The null test has to come first, since the target is dereferenced for `LuminanceAt`.
        return target && m_Value.Match(LuminanceManager::Instance()->LuminanceAt(*target), args);
    }
};

/// Asks about a stimulus that is only imagined: nothing is recorded.
struct TConditionStimulus : PerceiverNode<Condition> {
    PositionGetterField m_Position = Role::Player;
    NumberGetterField m_Radius = 10;  // m
    NumberGetterField m_Intensity = 1;

    // Describes the shared fields once for both derived conditions, so their rows in
    // `RegisterConditions` add none.
    static void Describe(TypeBuilder<TConditionStimulus>& type) {
        type.Base<PerceiverNode>()
            .Field("m_Position", &TConditionStimulus::m_Position)
            .Field("m_Radius", &TConditionStimulus::m_Radius)
            .Field("m_Intensity", &TConditionStimulus::m_Intensity);
    }

    // All three getters are read again on each run, so the imagined source can follow a moving
    // object. With the defaults it sits at the player, with a radius of 10 m and an intensity of
    // 1.
    IStimulus Stimulus(const Args& args) const {
        return {"", m_Position.Get(args), ReadFloat(m_Radius, args), ReadFloat(m_Intensity, args)};
    }
};

struct ConditionCanHearNoise final : TConditionStimulus {
    std::string Summary() const override { return Format("{0} hear Noise at {1}", m_Perception, m_Position); }
    bool Run(const Args& args) const override {
        const auto* hearing = Sense<SensorHear>(args);
        // The inner braces wrap the plain stimulus in the type that `CanHear` takes.
        return hearing && hearing->CanHear({Stimulus(args)});
    }
};

struct ConditionCanSmellScent final : TConditionStimulus {
    std::string Summary() const override { return Format("{0} smell Scent at {1}", m_Perception, m_Position); }
    bool Run(const Args& args) const override {
        const auto* smell = Sense<SensorSmell>(args);
        return smell && smell->CanSmell({Stimulus(args)});
    }
};

// Unlike `ConditionCanHearNoise`, this compares the intensity that the sensor reports for one tag
// and makes up no stimulus.
struct ConditionHearsNoiseTag final : PerceiverNode<Condition> {
    TextGetterField m_NoiseTag = kDefaultNoiseTag;
    CompareDouble m_Value;

    std::string Summary() const override { return Format("{0}[{1}] Noise {2}", m_Perception, m_NoiseTag, m_Value); }
    bool Run(const Args& args) const override {
        const auto* hearing = Sense<SensorHear>(args);
        return hearing && m_Value.Match(hearing->GetIntensity(m_NoiseTag.Get(args)), args);
    }
};

struct ConditionSmellsScentTag final : PerceiverNode<Condition> {
    TextGetterField m_ScentTag = kDefaultScentTag;
    CompareDouble m_Value;

    std::string Summary() const override { return Format("{0}[{1}] Scent {2}", m_Perception, m_ScentTag, m_Value); }
    bool Run(const Args& args) const override {
        const auto* smell = Sense<SensorSmell>(args);
        // Without a smell sensor the result is false before the tag getter runs, so even a test
        // such as "equal to 0" fails for a perceiver that cannot smell.
        return smell && m_Value.Match(smell->GetIntensity(m_ScentTag.Get(args)), args);
    }
};

}  // namespace

void RegisterConditions(TypeRegistry& types) {
    AddNode<ConditionPerceptionAwareness>(types, "Perception/Compare Awareness")
        .Field("m_Value", &ConditionPerceptionAwareness::m_Value);
    AddNode<ConditionPerceptionAwareStage>(types, "Perception/In Awareness Stage")
        .Field("m_Stage", &ConditionPerceptionAwareStage::m_Stage);
    // There is no struct for this one: the table builds the condition from `Evidence::IsTampered`,
    // so its type name and text are passed as strings.
    FileUnder("Perception/Evidence/Is Evidence Tampered",
              EvidenceTable(types).AddCondition("ConditionPerceptionIsEvidenceTampered", "{0} is Tampered",
                                                &Evidence::IsTampered));

    AddNode<ConditionCanHearNoise>(types, "Perception/Hear/Can Hear Noise");
    AddNode<ConditionHearsNoiseTag>(types, "Perception/Hear/Hears Noise Tag")
        .Field("m_NoiseTag", &ConditionHearsNoiseTag::m_NoiseTag)
        .Field("m_Value", &ConditionHearsNoiseTag::m_Value);

    AddNode<ConditionPerceptionCanSee>(types, "Perception/See/Can See");
    AddNode<ConditionPerceptionLuminance>(types, "Perception/See/Compare Luminance At")
        .Field("m_Target", &ConditionPerceptionLuminance::m_Target)
        .Field("m_Value", &ConditionPerceptionLuminance::m_Value);

    AddNode<ConditionCanSmellScent>(types, "Perception/Smell/Can Smell Scent");
    AddNode<ConditionSmellsScentTag>(types, "Perception/Smell/Smells Scent Tag")
        .Field("m_ScentTag", &ConditionSmellsScentTag::m_ScentTag)
        .Field("m_Value", &ConditionSmellsScentTag::m_Value);
}

}  // namespace perception
