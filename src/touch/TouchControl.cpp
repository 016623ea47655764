/*
 * Passes touches from TouchManager to a control's area and type, and keeps a registry that finds
 * created controls by id. Begin, drag and end each run in pairs of steps: the area decides or
 * records first, then the type reacts. The area's finger list is the shared state, and a finger
 * stays in it until EndInteract() has run. ControlReference resolves to a control through a direct
 * reference or the registry.
 */
#include "touch/TouchControl.h"

#include <unordered_map>

#include "touch/TouchManager.h"
#include "touch/areas/AreaShapes.h"

namespace touch {
namespace {

struct ControlRegistry {
    // One entry for each id: a control created with an id already in use takes over the entry.
    std::unordered_map<IdString, Ref<TouchControl>> Controls;
    Signal<const IdString&> Instantiated;
};

auto& Controls() {
    return Service<ControlRegistry>().Controls;
}

}  // namespace

TouchControl::TouchControl()
    : m_TouchableArea(New<TouchableAreaTransformRect>()), m_ControlType(New<ControlTypeDefaultNone>()) {}

void TouchControl::Describe(TypeBuilder<TouchControl>& type) {
    type.Namespace("Tavi.Runtime.Dedidez")
        .Field("m_Interactable", &TouchControl::m_Interactable)
        .Field("m_UniqueID", &TouchControl::m_UniqueID)
        .Field("m_TouchableArea", &TouchControl::m_TouchableArea)
        .Required()
        .Field("m_ControlType", &TouchControl::m_ControlType)
        .Required()
        .Value("Fingers", [](TouchControl& control) { return control.TouchableArea().fingerCount(); });
}

Ref<TouchControl> TouchControl::GetControlByID(const IdString& id) {
    const auto found = Controls().find(id);
    return found == Controls().end() ? nullptr : found->second;
}

Signal<const IdString&>& TouchControl::EventInstantiateAny() {
    return Service<ControlRegistry>().Instantiated;
}

void TouchControl::ChangeUniqueID(IdString newId) {
    // The old entry must go before m_UniqueID changes, since the id is its key.
    Controls().erase(m_UniqueID);
    m_UniqueID = std::move(newId);
    Controls()[m_UniqueID] = this;
}

void TouchControl::SetInteractable(bool interactable) {
    // The lifts come before the flag changes, because OnInteractEnd() ignores touches once the
    // control is not interactable.
    if (m_Interactable && !interactable) ForceEndInteractAll();
    m_Interactable = interactable;
}

void TouchControl::OnCreate() {
    Controls()[m_UniqueID] = this;
    Args = Owner();
    m_TouchableArea->Initialize(*this);
    m_ControlType->Initialize(*this);
    Application::FocusChanged().Subscribe(this, [this](bool hasFocus) {
        if (!hasFocus) ForceEndInteractAll();
    });
    // Raised last, so that a listener can already look the control up and finds its area and type
    // initialized.
    EventInstantiateAny().Raise(m_UniqueID);
}

void TouchControl::OnEnable() {
    TouchManager::Register(*this);
    m_ControlType->Enable();
}

void TouchControl::OnDisable() {
    // By now Interactable() may be false, so the fingers are lifted through EndInteract(), which
    // does not ask for it.
    ForceEndInteractAll();
    // A listener of those lifts may have enabled the control again, which found it still bound and registered.
    if (!IsActiveAndEnabled()) m_ControlType->Disable();
    TouchManager::Unregister(*this);
}

void TouchControl::OnDestroy() {
    m_ControlType->Destroy();
    Controls().erase(m_UniqueID);
}

void TouchControl::OnInteractBegin(const Touch& touch) {
    if (Interactable()) BeginInteract(touch);
}

// The type is told of every touch that gets here, even one that the area turns down; only the
// area's finger list shows whether it was accepted.
void TouchControl::BeginInteract(const Touch& touch) {
    m_TouchableArea->InteractBeforeBegin(touch);
    m_ControlType->InteractBeforeBegin(touch);
    m_TouchableArea->InteractAfterBegin(touch, false);
    m_ControlType->InteractAfterBegin(touch);
}

void TouchControl::OnInteractDrag(const Touch& touch) {
    if (!Interactable()) return;
    m_TouchableArea->InteractBeforeDrag(touch);
    // Asked only after InteractBeforeDrag(), which may have just taken the finger in by auto
    // press.
    if (!m_TouchableArea->ContainsFinger(touch.Source)) return;
    m_ControlType->InteractBeforeDrag(touch);
    m_TouchableArea->InteractAfterDrag(touch);
    // Auto release may have lifted the finger in the step before, so the type can get this call
    // after its InteractAfterEnd().
    m_ControlType->InteractAfterDrag(touch);
}

void TouchControl::OnInteractEnd(const Touch& touch) {
    if (Interactable()) EndInteract(touch);
}

void TouchControl::EndInteract(const Touch& touch) {
    // A listener that ends a touch during a lift is turned away here, so lifts never nest.
    if (m_IsEnding || !m_TouchableArea->ContainsFinger(touch.Source)) return;
    m_IsEnding = true;
    // Whatever fails in here, the finger must go.
    Guarded(this, [&] {
        m_TouchableArea->InteractBeforeEnd(touch);
        m_ControlType->InteractBeforeEnd(touch);
    });
    m_TouchableArea->InteractAfterEnd(touch);
    // Cleared before the type's last step, so that listeners there can lift other fingers at once.
    m_IsEnding = false;
    m_ControlType->InteractAfterEnd(touch);
    if (std::exchange(m_MustEndAll, false)) ForceEndInteractAll();
}

void TouchControl::ForceEndInteractAll() {
    // During a lift this only leaves a note, which EndInteract() picks up at its end. Otherwise
    // the loop below takes the first finger until none is left, relying on each EndInteract() to
    // remove it.
    m_MustEndAll = m_IsEnding;
    if (m_IsEnding) return;
    while (const Finger* finger = m_TouchableArea->GetFinger(0)) EndInteract(finger->CurrentTouch);
}

void ControlReference::Describe(TypeBuilder<ControlReference>& type) {
    type.Field("m_Option", &ControlReference::m_Option)
        .Field("m_Control", &ControlReference::m_Control)
        .Field("m_ID", &ControlReference::m_ID);
}

Ref<TouchControl> ControlReference::Value() const {
    // The id is looked up on each call, so the result is null until such a control is created and
    // again after it is destroyed.
    return m_Option == Option::ByID ? TouchControl::GetControlByID(m_ID) : m_Control;
}

std::string ControlReference::ToString() const {
    switch (m_Option) {
        case Option::ByID: return Format("Dedidez[{0}]", m_ID);
        case Option::ByRef: return m_Control ? m_Control->Owner().Name() : "(none)";
    }
    return "(unknown)";
}

}  // namespace touch
