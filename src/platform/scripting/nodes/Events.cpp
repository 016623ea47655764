/*
 * Supplies events for triggers to hold. The trigger calls their hooks, and an event answers with
 * Fire, or ties itself to a button's signals with FireOn. The interval and input events prepare
 * themselves in OnEnable, so that must run before their OnFrame. One class serves the three volume
 * events, told apart by a constructor argument given at registration.
 */
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/scripting/InputSource.h"
#include "platform/scripting/Trigger.h"
#include "platform/scripting/nodes/Registration.h"
#include "platform/scripting/values/Choices.h"
#include "platform/scripting/values/Comparisons.h"

namespace platform {
namespace {

class EventOnEnable final : public Event {
public:
    static void Describe(TypeBuilder<EventOnEnable>& type) { type.Title("On Enable").Category("Lifecycle/On Enable"); }

private:
    void OnEnable() override { Fire(); }
};

class EventOnFrame final : public Event {
public:
    static void Describe(TypeBuilder<EventOnFrame>& type) { type.Title("On Frame").Category("Lifecycle/On Frame"); }

private:
    void OnFrame() override { Fire(); }
};

/// Keeps its rhythm without drifting, and does not make up for the beats that a long frame skips.
class EventOnInterval final : public Event {
public:
    NumberGetterField m_Seconds = 1;
    TimeMode m_Time = TimeMode::GameTime;

    static void Describe(TypeBuilder<EventOnInterval>& type) {
        type.Title("On Interval")
            .Category("Lifecycle/On Interval")
            .Field("m_Seconds", &EventOnInterval::m_Seconds)
            .Field("m_Time", &EventOnInterval::m_Time);
    }

private:
    // The first beat comes one interval after enabling, not at once.
    void OnEnable() override { m_Due = TimeOf(m_Time) + m_Seconds.Get(Self()); }
    void OnFrame() override {
        const double now = TimeOf(m_Time);
        // The tolerance lets a frame count that falls short of the due time only by rounding.
        if (now + kClockTolerance < m_Due) return;
        // Read anew at each beat, so a changed interval takes effect from the next beat on.
        const double interval = m_Seconds.Get(Self());
        // With an interval of 1 and a beat due at 5, a frame at 5.2 sets the next to 6, keeping
        // the rhythm. A frame at 7.5 finds 6 already past and starts over from now, at 8.5. The
        // time is set before Fire, so that a list which enables the trigger again does not have
        // its new due time overwritten.
        m_Due = (m_Due + interval > now ? m_Due : now) + interval;
        Fire();
    }

    double m_Due = 0;
};

class EventOnInput final : public Event {
public:
    // These values index `kEvents` in OnEnable, so both must keep the same order.
    enum class Moment { Start, Perform, Cancel };

    ButtonSourceField m_Button;
    Moment m_When = Moment::Perform;

    static void Describe(TypeBuilder<EventOnInput>& type) {
        type.Title("On Input")
            .Category("Input/On Input")
            .Field("m_Button", &EventOnInput::m_Button)
            .Field("m_When", &EventOnInput::m_When);
    }

private:
    void OnEnable() override {
        constexpr std::array kEvents{&ButtonSource::EventStart, &ButtonSource::EventPerform,
                                     &ButtonSource::EventCancel};
        // Ties the event to the sources before OnStartup, so that a signal raised during startup
        // is not missed.
        for (const auto& source : m_Button.Sources()) FireOn(*source.*kEvents.at(static_cast<std::size_t>(m_When)));
        m_Button.OnStartup();
    }
    void OnFrame() override { m_Button.OnUpdate(); }
    void OnDisable() override { m_Button.OnDispose(); }
};

/// Its Target is the object that `m_Object` names, when the collider is part of that; for "@any", the collider's own.
class EventOnVolume final : public Event {
public:
    enum class Crossing { Enter, Stay, Exit };

    CompareSceneObjectOrAny m_Object;

    // The crossing is not a described field: it belongs to the registered name, and designers do
    // not set it.
    explicit EventOnVolume(Crossing crossing) : m_Crossing(crossing) {}
    static void Describe(TypeBuilder<EventOnVolume>& type) { type.Field("m_Object", &EventOnVolume::m_Object); }

private:
    void OnTriggerEnter(Collider& other) override { Cross(Crossing::Enter, other.Owner()); }
    void OnTriggerStay(Collider& other) override { Cross(Crossing::Stay, other.Owner()); }
    void OnTriggerExit(Collider& other) override { Cross(Crossing::Exit, other.Owner()); }

    void Cross(Crossing crossing, SceneObject& part) const {
        if (crossing != m_Crossing || !IsActive()) return;
        // If `m_Object` names a car and its wheel's collider enters, `part` is the wheel and the
        // visitor is the car, which becomes the Target. A collider outside the car is ignored.
        const Ref<SceneObject> visitor = m_Object.IsAny() ? part : m_Object.Get(Self());
        if (!visitor || !part.IsWithin(*visitor)) return;
        // Stored before Fire, so that the list can already read the visitor. Stay and exit leave
        // the last one as it was.
        if (crossing == Crossing::Enter) GetSceneObjectLastTriggerEnter::Instance() = visitor;
        Fire(visitor);
    }

    Crossing m_Crossing;
};

}  // namespace

void RegisterEvents(TypeRegistry& types) {
    types.Add<EventOnStart, EventOnEnable, EventOnFrame, EventOnInterval, EventOnInput>();
    types.AddRow<EventOnVolume>("EventOnTriggerEnter", EventOnVolume::Crossing::Enter)
        .Title("On Trigger Enter")
        .Category("Physics/On Trigger Enter");
    // Fires at every step while the visitor is inside, so that what is already there when the volume wakes counts too.
    types.AddRow<EventOnVolume>("EventOnTriggerStay", EventOnVolume::Crossing::Stay)
        .Title("On Trigger Stay")
        .Category("Physics/On Trigger Stay");
    types.AddRow<EventOnVolume>("EventOnTriggerExit", EventOnVolume::Crossing::Exit)
        .Title("On Trigger Exit")
        .Category("Physics/On Trigger Exit");
}

}  // namespace platform
