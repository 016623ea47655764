#pragma once

#include <array>
#include <vector>

#include "platform/core/Vector.h"

namespace platform {

enum class TouchPhase { None, Began, Moved, Ended, Canceled, Stationary };

struct Finger;

/// What one finger does in one frame. Positions are pixels from the screen's bottom left.
struct Touch {
    const Finger* Source = nullptr;
    int Id = 0;  ///< New for every press.
    TouchPhase Phase = TouchPhase::None;
    Vector2 ScreenPosition;
    Vector2 StartScreenPosition;
    Vector2 Delta;  ///< Since the last frame.

    bool IsInProgress() const {
        return Phase == TouchPhase::Began || Phase == TouchPhase::Moved || Phase == TouchPhase::Stationary;
    }
};

/// Its address identifies a finger from its press to the frame in which it lifts.
struct Finger {
    Touch CurrentTouch;

    Vector2 ScreenPosition() const { return CurrentTouch.ScreenPosition; }
};

/// Turns the screen's reports into one touch for each finger and frame. A resting finger is stationary every frame,
/// and began and ended each appear once, even for a tap shorter than a frame.
class TouchTracker {
public:
    /// In the order in which they began; those that ended in this frame are still listed.
    const std::vector<Touch>& ActiveTouches() const { return m_Touches; }

    /// Enhanced touch support is on while anyone wants it: the requests are counted.
    void Enable() { ++m_Requests; }
    void Disable() { m_Requests = Max(m_Requests - 1, 0); }
    bool IsEnabled() const { return m_Requests > 0; }

    /// Queues what the screen says of the finger that it calls `contact`.
    void Report(int64_t contact, TouchPhase phase, Vector2 position);
    void Update();

private:
    struct ContactReport {
        int64_t Contact;
        TouchPhase Phase;
        Vector2 Position;
    };
    struct Slot : Finger {
        int64_t Contact = 0;
    };

    /// Ten fingers, and as many again that lifted in this frame.
    static constexpr int kSlotCount = 20;

    void StartFrame();
    bool Apply(const ContactReport& report);
    void Begin(const ContactReport& report);

    std::array<Slot, kSlotCount> m_Slots;
    std::vector<Slot*> m_Active;
    std::vector<Touch> m_Touches;
    std::vector<ContactReport> m_Reports;
    int m_LastId = 0;
    int m_Requests = 0;
};

}  // namespace platform
