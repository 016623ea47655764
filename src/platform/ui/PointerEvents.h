#pragma once

#include "platform/core/Vector.h"

namespace platform {

/// Positions and movements are pixels from the screen's bottom left.
struct PointerEvent {
    static constexpr int kMouseId = -1;

    int PointerId = kMouseId;  ///< For a finger, the id of its touch.
    Vector2 Position;
    Vector2 PressPosition;
    Vector2 Delta;  ///< Of a drag: since the last drag event, or since the press.
};

// A running component gets pointer events by implementing these. A pointer enters before it goes down and exits after
// it comes up, and it exits one object before it enters the next.

/// Hears of pointers over the graphics on and below its object.
class IPointerHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~IPointerHoverHandler() = default;
};

/// A press goes to the nearest such handler at or above the graphic, and so does its release, wherever that happens.
class IPointerPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerPressHandler() = default;
};

/// A click is a press and a release on the same handler. A canceled finger does not click.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

/// A drag begins once a press has moved a few pixels.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;

protected:
    ~IDragHandler() = default;
};

}  // namespace platform
