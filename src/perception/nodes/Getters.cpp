/*
 * Supplies graphs with values drawn from what a perceiver knows and senses. A getter finds its
 * source through `args` each time it is read. Where the code here finds none, it falls back to 0,
 * an empty text, a null object or the zero vector, so a reader cannot tell a missing source from a
 * real value of that kind. Some getters are structs with fields of their own, while many that need
 * just one object are functions that a node table turns into getters.
 */
#include "perception/nodes/PerceptionNode.h"
#include "perception/senses/SensorHear.h"
#include "perception/senses/SensorSee.h"
#include "perception/senses/SensorSmell.h"
#include "perception/world/Din.h"
#include "perception/world/Luminance.h"
#include "platform/scripting/values/Comparisons.h"

namespace perception {
namespace {

struct GetBoolAwarenessInStage final : TargetNode<BoolGetter> {
    AwareMask m_Stage = AwareMask::Aware;

    std::string String() const override {
        return Format("{0}[{1}] = {2}", m_Perception, m_Target, StageNames(m_Stage));
    }
    // Shares `IsInStage` with `ConditionPerceptionAwareStage`, so the value and the condition
    // agree for the same stages.
    bool Get(const Args& args) const override { return IsInStage(m_Stage, args); }
};

struct GetDecimalAwareness final : TargetNode<NumberGetter> {
    std::string String() const override { return Format("{0}[{1}] Awareness", m_Perception, m_Target); }
    double Get(const Args& args) const override {
        const Tracker* tracker = FindTracker(args);
        // An untracked target reads as 0, the same as a tracked one whose awareness has faded
        // completely.
        return tracker ? tracker->Awareness() : 0;
    }
};

struct GetPositionLastSeen final : TargetNode<PositionGetter> {
    std::string String() const override { return Format("{0} Seen {1}", m_Perception, m_Target); }
    Vector3 Get(const Args& args) const override {
        const auto* sight = Sense<SensorSee>(args);
        return sight ? sight->GetPositionLastSeen(m_Target.Get(args)) : Vector3();
    }
};

struct GetDecimalDinGlobal final : NumberGetter {
    std::string String() const override { return "Global Din"; }
    double Get(const Args&) const override { return HearManager::Instance()->GlobalDin(); }
};

struct GetDecimalNoiseAt final : PerceiverNode<NumberGetter> {
    // Starts as one specific tag, so a new node reads the default noise and not the strongest of
    // all.
    CompareStringOrAny m_NoiseTag = CompareStringOrAny::Specific(kDefaultNoiseTag);

    std::string String() const override {
        return m_NoiseTag.IsAny() ? Format("{0} Noise", m_Perception)
                                  : Format("{0}[{1}] Noise", m_Perception, m_NoiseTag);
    }
    double Get(const Args& args) const override {
        const auto* hearing = Sense<SensorHear>(args);
        if (!hearing) return 0;
        // Any names no single tag, so that case is split off before `Get` is asked for one.
        return m_NoiseTag.IsAny() ? hearing->HighestIntensity() : hearing->GetIntensity(m_NoiseTag.Get(args));
    }
};

struct GetPositionLastNoise final : PerceiverNode<PositionGetter> {
    TextGetterField m_NoiseTag = kDefaultNoiseTag;

    std::string String() const override { return Format("{0} Head {1}", m_Perception, m_NoiseTag); }
    Vector3 Get(const Args& args) const override {
        const auto* hearing = Sense<SensorHear>(args);
        return hearing ? hearing->GetPositionLastHeard(m_NoiseTag.Get(args)) : Vector3();
    }
};

struct GetDecimalScentAt final : PerceiverNode<NumberGetter> {
    CompareStringOrAny m_ScentTag = CompareStringOrAny::Specific(kDefaultScentTag);

    std::string String() const override {
        return m_ScentTag.IsAny() ? Format("{0} Scent", m_Perception)
                                  : Format("{0}[{1}] Scent", m_Perception, m_ScentTag);
    }
    double Get(const Args& args) const override {
        const auto* smell = Sense<SensorSmell>(args);
        if (!smell) return 0;
        return m_ScentTag.IsAny() ? smell->GetIntensity() : smell->GetIntensity(m_ScentTag.Get(args));
    }
};

/// A node of a trail, as its object or as its position.
template <class T>
struct GetTrailNode final : PerceiverNode<ValueGetter<T>> {
    using Choice = Ref<Scent> (SensorSmell::*)(const std::string& scentTag) const;

    TextGetterField m_ScentTag = kDefaultScentTag;

    GetTrailNode(const char* text, Choice choice) : m_Text(text), m_Choice(choice) {}

    std::string String() const override { return Format(m_Text, this->m_Perception, m_ScentTag); }
    T Get(const Args& args) const override {
        // The base class depends on `T`, so its members are found only through `this->`, and
        // `template` marks `Sense` as a member template.
        const SensorSmell* smell = this->template Sense<SensorSmell>(args);
        const Ref<Scent> node = smell ? (smell->*m_Choice)(m_ScentTag.Get(args)) : nullptr;
        // Covers both a missing sensor and a trail that yields no node: null for an object, the
        // zero vector for a position.
        if (!node) return {};
        // The choice must be made at compile time, since each branch returns a type that does not
        // fit the other `T`; the unused branch is dropped.
        if constexpr (std::is_same_v<T, Vector3>) {
            return node->Owner().Position();
        } else {
            return node->Owner();
        }
    }

private:
    // Kept as a bare pointer, so the text must outlive the getter. The literals passed by
    // `AddTrailGetters` do.
    const char* m_Text;
    Choice m_Choice;
};

struct GetStringLastEvidence final : PerceiverNode<TextGetter> {
    std::string String() const override { return Format("{0} Last Evidence Tag", m_Perception); }
    std::string Get(const Args& args) const override {
        const Ref<Perception> perceiver = Perceiver(args);
        // Either step may come up empty: with no perceiver the lookup is given null, and with no
        // `Evidence` found the text is empty.
        const Ref<Evidence> evidence =
            ComponentCache::Get<Evidence>(perceiver ? perceiver->LastNoticedEvidence() : nullptr);
        return evidence ? evidence->GetTag(args.Target) : "";
    }
};

// This and the functions down to `MainScentTag` back the rows of `AddSingleFieldGetters`. They
// take their object by reference, so the caller has to make sure that it exists.
float DinAt(Perception& perceiver) {
    return HearManager::Instance()->DinFor(perceiver);
}

float LuminanceAt(SceneObject& target) {
    return LuminanceManager::Instance()->LuminanceAt(target);
}

Vector3 LastEvidencePosition(const Perception& perceiver) {
    const Ref<SceneObject> evidence = perceiver.LastNoticedEvidence();
    return evidence ? evidence->Position() : Vector3();
}

std::string LastNoiseTag(const Perception& perceiver) {
    const auto* hearing = perceiver.GetSensor<SensorHear>();
    return hearing ? hearing->LastNoiseReceived().Tag : "";
}

std::string MainScentTag(const Perception& perceiver) {
    const auto* smell = perceiver.GetSensor<SensorSmell>();
    return smell ? smell->GetMostIntenseScent() : "";
}

// Adds two rows for one value type. It is called for objects and for positions, which makes four
// rows from one template, so their names have to be passed in.
template <class T>
void AddTrailGetters(TypeRegistry& types, std::string_view current, std::string_view next) {
    using Row = GetTrailNode<T>;
    FileUnder("Perception/Current Scent", types.AddRow<Row>(current, "{0}[{1}]", &SensorSmell::CurrentNode))
        .Field("m_ScentTag", &Row::m_ScentTag);
    FileUnder("Perception/Follow Scent", types.AddRow<Row>(next, "{0}[{1}] Next", &SensorSmell::NextNode))
        .Field("m_ScentTag", &Row::m_ScentTag);
}

void AddSingleFieldGetters(TypeRegistry& types) {
    auto perceivers = PerceiverTable(types);
    FileUnder("Perception/Din Intensity At", perceivers.AddGetter("GetDecimalDinIntensityAt", "{0} Din", DinAt));
    // Shares its path with the next row; the two differ in what they yield, the object here and
    // its position there.
    FileUnder(
        "Perception/Last Evidence Noticed",
        perceivers.AddGetter("GetSceneObjectLastEvidence", "{0} Last Evidence", &Perception::LastNoticedEvidence));
    FileUnder("Perception/Last Evidence Noticed",
              perceivers.AddGetter("GetPositionLastEvidence", "{0} Last Evidence", LastEvidencePosition));
    FileUnder("Perception/Last Noise Tag",
              perceivers.AddGetter("GetStringLastNoiseTag", "{0} Last Noise tag", LastNoiseTag));
    FileUnder("Perception/Main Scent Tag",
              perceivers.AddGetter("GetStringScentTagMostIntense", "{0} Main Scent", MainScentTag));

    FileUnder("Perception/Is Evidence Tampered",
              EvidenceTable(types).AddGetter("GetBoolEvidenceIsTampered", "{0} Is Tampered", &Evidence::IsTampered));

    // Luminance concerns an object and not a perceiver, so it gets a table of its own, whose field
    // starts as the player.
    NodeTable<SceneObject> targets(types, "m_Target", [] { return SceneObjectGetterField(Role::Player); });
    FileUnder("Perception/Luminance At", targets.AddGetter("GetDecimalLuminanceAt", "{0} Luminance", LuminanceAt));
}

}  // namespace

void RegisterGetters(TypeRegistry& types) {
    // The registered field name differs from that of the member, which is `m_Component` in both
    // this getter and the next.
    FileUnder("Perception/Perception", types.Add<GetSceneObjectPerception>("GetSceneObjectPerception"))
        .Field("m_Perception", &GetSceneObjectPerception::m_Component);
    FileUnder("Perception/Evidence", types.Add<GetSceneObjectEvidence>("GetSceneObjectEvidence"))
        .Field("m_Evidence", &GetSceneObjectEvidence::m_Component);

    AddNode<GetBoolAwarenessInStage>(types, "Perception/Awareness In Stage")
        .Field("m_Stage", &GetBoolAwarenessInStage::m_Stage);
    AddNode<GetDecimalAwareness>(types, "Perception/Awareness");
    AddNode<GetPositionLastSeen>(types, "Perception/Last Seen Position");
    AddNode<GetDecimalDinGlobal>(types, "Perception/Din Global");
    AddNode<GetDecimalNoiseAt>(types, "Perception/Noise At").Field("m_NoiseTag", &GetDecimalNoiseAt::m_NoiseTag);
    AddNode<GetPositionLastNoise>(types, "Perception/Last Noise Position")
        .Field("m_NoiseTag", &GetPositionLastNoise::m_NoiseTag);
    AddNode<GetDecimalScentAt>(types, "Perception/Scent At").Field("m_ScentTag", &GetDecimalScentAt::m_ScentTag);
    AddNode<GetStringLastEvidence>(types, "Perception/Last Evidence Tag");

    // The name for the current node comes first. Both parameters are plain text, so a swap would
    // compile and register each name with the other's node.
    AddTrailGetters<Ref<SceneObject>>(types, "GetSceneObjectScentCurrent", "GetSceneObjectScentNext");
    AddTrailGetters<Vector3>(types, "GetPositionScentCurrent", "GetPositionScentNext");
    AddSingleFieldGetters(types);
}

}  // namespace perception
