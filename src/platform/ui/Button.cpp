/*
 * Counts the pointers over and pressing the button and turns those counts, together with its
 * interactable state, into a shade for the image. Each change of a count refreshes the shade,
 * while a click asks for the interactable state afresh before it raises the event.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

constexpr Color kHoveredShade{0.92f, 0.92f, 0.92f};
constexpr Color kPressedShade{0.7f, 0.7f, 0.7f};
constexpr Color kDisabledShade{0.7f, 0.7f, 0.7f, 0.5f};

}  // namespace

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field("Interactable", &Button::m_Interactable)
        .Field("OnClick", &Button::OnClick)
        .Operation("SetInteractable", &Button::SetInteractable);
}

bool Button::IsInteractable() const {
    // The walk starts at the button's own object and ends at the root. One enabled group that
    // forbids input is enough; disabled groups have no say.
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable) return false;
    }
    return m_Interactable;
}

void Button::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    UpdateShade();
}

void Button::OnPointerEnter(const PointerEvent&) {
    Count(m_PointersOver, 1);
}

void Button::OnPointerExit(const PointerEvent&) {
    Count(m_PointersOver, -1);
}

void Button::OnPointerDown(const PointerEvent&) {
    Count(m_PointersDown, 1);
}

void Button::OnPointerUp(const PointerEvent&) {
    Count(m_PointersDown, -1);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) OnClick.Raise();
}

void Button::OnEnable() {
    UpdateShade();
}

void Button::OnDisable() {
    // Presses and hovers from before the disabling must not shade the button when it comes back.
    m_PointersOver = m_PointersDown = 0;
    UpdateShade();
}

void Button::Count(int& pointers, int change) {
    // An up or exit may follow the reset in OnDisable. Without the floor the count would be -1,
    // and the next press would only bring it to 0 and show no shade.
    pointers = Max(pointers + change, 0);
    UpdateShade();
}

void Button::UpdateShade() {
    const Ref<Image> image = GetComponent<Image>();
    if (!image) return;
    const Color touched = m_PointersDown > 0 ? kPressedShade : m_PointersOver > 0 ? kHoveredShade : Color::White;
    image->SetShade(IsInteractable() ? touched : kDisabledShade);
}

}  // namespace platform
