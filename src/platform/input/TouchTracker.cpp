/*
 * Gathers queued contact reports into at most one touch per press and frame. Update first ages the
 * touches of the last frame, then applies the reports in order, and finally copies the active
 * slots into the public list. Slots live in a fixed array, so the pointers in m_Active and the
 * finger addresses stay valid while the tracker stays in place.
 */
#include "platform/input/TouchTracker.h"

#include <algorithm>

namespace platform {

void TouchTracker::Report(int64_t contact, TouchPhase phase, Vector2 position) {
    m_Reports.push_back({contact, phase, position});
}

void TouchTracker::Update() {
    StartFrame();
    size_t waiting = 0;
    for (const ContactReport report : m_Reports) {
        // Waiting reports are packed to the front in their order; waiting never passes the report
        // being read, so no unread one is overwritten.
        if (!Apply(report)) m_Reports[waiting++] = report;
    }
    m_Reports.resize(waiting);

    m_Touches.clear();
    for (const Slot* slot : m_Active) m_Touches.push_back(slot->CurrentTouch);
}

void TouchTracker::StartFrame() {
    for (Slot* slot : m_Active) {
        Touch& touch = slot->CurrentTouch;
        // An ended or canceled touch becomes None, which drops it from the active list and frees
        // its slot.
        touch.Phase = touch.IsInProgress() ? TouchPhase::Stationary : TouchPhase::None;
        touch.Delta = {};
    }
    std::erase_if(m_Active, [](const Slot* slot) { return slot->CurrentTouch.Phase == TouchPhase::None; });
}

/// Returns false for a report that must wait for the next frame, because it would hide the finger's press.
bool TouchTracker::Apply(const ContactReport& report) {
    const auto found = std::ranges::find_if(m_Active, [&](const Slot* slot) {
        return slot->Contact == report.Contact && slot->CurrentTouch.IsInProgress();
    });
    if (found == m_Active.end()) {
        // Other phases without a press in progress are dropped.
        if (report.Phase == TouchPhase::Began) Begin(report);
        return true;
    }

    Touch& touch = (*found)->CurrentTouch;
    // If Began, Moved and Ended arrive together, the last two wait; the next frame turns Began
    // into Stationary and then applies both.
    if (touch.Phase == TouchPhase::Began) return false;
    if (report.Phase == TouchPhase::Began) {  // the screen lost the end of the earlier press
        touch.Phase = TouchPhase::Canceled;
        Begin(report);
        return true;
    }
    if (report.Phase == TouchPhase::Ended || report.Phase == TouchPhase::Canceled) {
        touch.Phase = report.Phase;
    } else if (report.Position != touch.ScreenPosition) {
        touch.Phase = TouchPhase::Moved;
    }
    // Adds up over the frame: reports at x = 10, 14 and 19 after a start at 10 give 9.
    touch.Delta += report.Position - touch.ScreenPosition;
    touch.ScreenPosition = report.Position;
    return true;
}

void TouchTracker::Begin(const ContactReport& report) {
    const auto free =
        std::ranges::find(m_Slots, TouchPhase::None, [](const Slot& slot) { return slot.CurrentTouch.Phase; });
    // With every slot taken the press is ignored, and so are its later reports, since no slot
    // carries the contact.
    if (free == m_Slots.end()) return;
    free->Contact = report.Contact;
    free->CurrentTouch = {&*free, ++m_LastId, TouchPhase::Began, report.Position, report.Position, {}};
    m_Active.push_back(&*free);
}

}  // namespace platform
