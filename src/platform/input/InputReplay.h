#pragma once

#include <map>
#include <optional>

#include "platform/core/Json.h"
#include "platform/input/InputControl.h"
#include "platform/input/TouchTracker.h"

namespace platform {

class Reader;

/// A recording that stands in for the player:
///
///     [{"at": 0.5, "control": "<Keyboard>/w", "value": 1},
///      {"at": 1, "control": "<Gamepad>/leftStick", "value": [0, 1]},
///      {"at": 2, "finger": 0, "phase": "began", "position": [90, 200]}]
///
/// A finger's phases are "began", "moved", "ended" and "canceled"; without a position it stays where it was.
class InputReplay {
public:
    InputReplay() = default;
    /// Throws a `ContentError` that names `file` and the place.
    InputReplay(const Json& entries, std::string file);
    static InputReplay Load(const std::string& file);

    /// Feeds every entry that is due at `time` (s) and has not been fed yet.
    void PlayUntil(double time);
    /// When the last entry is due (s); 0 when there is none.
    double LastEntryTime() const { return m_Entries.empty() ? 0 : m_Entries.back().At; }

private:
    struct Entry {
        double At = 0;
        std::string Control;  // empty for a finger
        InputValue Value;
        int Finger = 0;
        TouchPhase Phase = TouchPhase::None;
        std::optional<Vector2> Position;
    };

    static void ReadControl(Entry& entry, const Json& json, Reader& reader);
    static void ReadFinger(Entry& entry, const Json& json, Reader& reader);

    std::vector<Entry> m_Entries;
    std::map<int, Vector2> m_FingerPositions;
    size_t m_Next = 0;
};

}  // namespace platform
