#pragma once

#include "platform/ui/RectTransform.h"
#include "touch/areas/TouchableArea.h"

namespace touch {

class TouchControl;

/// What a control makes of its fingers. The control forwards its life cycle, and calls the `Interact` steps around
/// those of its area. Any event that a step raises may end the control's fingers before the next step runs.
class TControlType : public Object {
public:
    using Family = TControlType;

    void Initialize(TouchControl& control);

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void Enable() {}
    /// All fingers have been ended by now.
    virtual void Disable() {}
    virtual void Destroy() {}

    /// Both begin steps run for every press on the screen: see `HasPressInArea`. The new finger counts in the second.
    virtual void InteractBeforeBegin(const Touch&) {}
    virtual void InteractAfterBegin(const Touch&) {}
    virtual void InteractBeforeDrag(const Touch&) {}
    virtual void InteractAfterDrag(const Touch&) {}
    /// The lifting finger counts in the first end step, and no longer in the second.
    virtual void InteractBeforeEnd(const Touch&) {}
    virtual void InteractAfterEnd(const Touch&) {}

    // For code that drives a type by itself: the control calls none of these.
    virtual void InteractBegin(const Touch&) {}
    virtual void InteractDrag(const Touch&) {}
    virtual void InteractEnd(const Touch&) {}
    virtual bool WaitForBeginInteraction() const { return true; }
    virtual bool WaitForEndInteraction() const { return false; }

    bool HasPressInArea() const { return TouchableArea().isLastPressIsInArea(); }
    bool HasReleaseInArea() const { return TouchableArea().isLastReleaseIsInArea(); }
    /// 0 for a control that was never active.
    int FingerCount() const { return m_Control ? TouchableArea().fingerCount() : 0; }

protected:
    TControlType() = default;

    TTouchableArea& TouchableArea() const;
    const Object* LogContext() const;
    bool IsFirstFinger(const Touch& touch) const { return TouchableArea().GetFinger(0) == touch.Source; }
    /// Turns screen pixels into the reference units of the touch settings; 1 without settings.
    static float ScaleFactor();
    /// Stands in for a part that the designer left out: an empty square at the origin of `parent`.
    static Ref<RectTransform> MakePart(std::string name, SceneObject& parent, float size);

    Ref<TouchControl> m_Control;
};

/// Takes fingers and does nothing with them; the area still reports taps and holds.
class ControlTypeDefaultNone final : public TControlType {};

class IButtonType {
public:
    virtual float Value() const = 0;

protected:
    ~IButtonType() = default;
};

class IStickType {
public:
    /// The box in which the handle's centre moves.
    virtual Vector2 StickSize() const = 0;
    /// No longer than 1, and 0 inside the dead zone.
    virtual Vector2 StickMotion() const = 0;
    /// 1 at the rim, and more beyond it.
    virtual Vector2 StickRawMotion() const = 0;
    virtual Ref<RectTransform> Surface() const = 0;
    virtual Ref<RectTransform> Handle() const = 0;
    virtual Ref<RectTransform> Arrow() const = 0;

protected:
    ~IStickType() = default;
};

}  // namespace touch
