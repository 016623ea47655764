/*
 * Decides which hooks a component gets by comparing its flags with the activity of the object that
 * carries it. Attaching and enabling both end in FollowActivity, which stops routines, creates the
 * component once and then reports a change of running state. Routines stop when the object goes
 * inactive or the component is destroyed, but not when it is merely disabled.
 */
#include "platform/scene/SceneComponent.h"

#include "platform/core/TypeRegistry.h"
#include "platform/scene/ComponentLoop.h"

namespace platform {

void SceneComponent::Describe(TypeBuilder<SceneComponent>& type) {
    type.Field("enabled", &SceneComponent::m_IsEnabled).Operation("SetEnabled", &SceneComponent::SetEnabled);
}

SceneComponent::SceneComponent() = default;

SceneComponent::~SceneComponent() {
    StopAllRoutines();
}

std::string SceneComponent::DebugName() const {
    return m_Owner ? m_Owner->Path() + ":" + Object::DebugName() : Object::DebugName();
}

Json SceneComponent::ToReference() const {
    if (!m_Owner) return {};
    Json reference = m_Owner->ToReference();
    reference.Set("component", TypeRegistry::Get().StoredName(GetType()));
    return reference;
}

void SceneComponent::SetEnabled(bool enabled) {
    m_IsEnabled = enabled;
    FollowActivity();
}

bool SceneComponent::IsDoomed() const {
    return m_IsDoomed || !m_Owner || m_Owner->IsDoomed();
}

ResumableRoutine SceneComponent::StartRoutine(ResumableRoutine routine) {
    if (m_IsBeingDestroyed || !m_Owner || !m_Owner->IsActiveInHierarchy()) return {};
    // Handles without a frame are dropped here, so the list does not keep every routine ever
    // started. The new one is listed before it starts, so that a StopAllRoutines call during its
    // first stretch reaches it.
    std::erase_if(m_Routines, [](const ResumableRoutine& other) { return !other.HasFrame(); });
    m_Routines.push_back(routine);
    routine.Start(*this);
    return routine;
}

void SceneComponent::StopAllRoutines() {
    for (std::size_t i = 0; i < m_Routines.size(); ++i) m_Routines[i].Stop();
}

void SceneComponent::FollowActivity() {
    const auto isActive = [this] { return !m_IsBeingDestroyed && m_Owner && m_Owner->IsActiveInHierarchy(); };
    if (!isActive()) StopAllRoutines();
    // The flag flips before the hook, so re-entry cannot create twice. Activity is asked again
    // below, because OnCreate may deactivate the object.
    if (isActive() && !std::exchange(m_WasCreated, true)) {
        try {
            OnCreate();
        } catch (...) {
            Log::Failure(this);
            m_IsEnabled = false;  // half set up, it is in no state to take steps
        }
    }

    const bool shouldRun = isActive() && m_IsEnabled;
    if (std::exchange(m_IsRunning, shouldRun) == shouldRun) return;
    if (shouldRun) Service<ComponentLoop>().Admit(*this);
    Notify(shouldRun ? &SceneComponent::OnEnable : &SceneComponent::OnDisable);
}

void SceneComponent::Notify(void (SceneComponent::*hook)()) {
    if (m_WasCreated) Guarded(this, [&] { (this->*hook)(); });
}

}  // namespace platform
