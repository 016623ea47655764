#pragma once

#include "platform/scene/BoundOperation.h"
#include "platform/scene/SceneComponent.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

/// Raises `OnClick` for the graphics on and below its object, and shades that object's image while it is held.
///
///     {"type": "Button", "OnClick": [{"object": "Car", "call": "CarController.EnterInCar"}]}
class Button : public SceneComponent,
               public IPointerHoverHandler,
               public IPointerPressHandler,
               public IPointerClickHandler {
public:
    BoundEvent OnClick;

    static void Describe(TypeBuilder<Button>& type);

    /// False also when a group above it says so.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Count(int& pointers, int change);
    void UpdateShade();

    bool m_Interactable = true;
    int m_PointersOver = 0;
    int m_PointersDown = 0;
};

}  // namespace platform
