/*
 * Reads a recording, checks it entry by entry and feeds it to InputFeed as time goes on. The
 * constructor settles paths, value types and times up front and sorts the entries, so PlayUntil
 * only has to move m_Next forward until it meets an entry that is not yet due. Since m_Next never
 * goes back, each entry is fed once, and an earlier time feeds nothing.
 */
#include "platform/input/InputReplay.h"

#include <algorithm>

#include "platform/core/Codec.h"
#include "platform/core/Files.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/Time.h"

namespace platform {
namespace {

constexpr std::pair<std::string_view, TouchPhase> kPhases[] = {
    {"began", TouchPhase::Began},
    {"moved", TouchPhase::Moved},
    {"ended", TouchPhase::Ended},
    {"canceled", TouchPhase::Canceled},
};

template <class T>
T ReadRequired(const Json& json, std::string_view key, Reader& reader) {
    T value{};
    if (!reader.ReadMember(value, json, key)) reader.Fail('"' + std::string(key) + "\" is missing");
    return value;
}

}  // namespace

InputReplay::InputReplay(const Json& entries, std::string file) {
    Reader reader(std::move(file));
    if (!entries.IsArray()) reader.FailExpecting("a list of entries", entries);
    for (const Json& json : entries.Items()) {
        // Taken before the entry is appended, so the size is the entry's index in the list,
        // counted from 0.
        const Reader::Step step = reader.Enter(m_Entries.size());
        Entry& entry = m_Entries.emplace_back();
        json.Find("finger") ? ReadFinger(entry, json, reader) : ReadControl(entry, json, reader);
        entry.At = ReadRequired<double>(json, "at", reader);
        // Written as a negation so that NaN, which fails every comparison, is refused too.
        if (!(entry.At >= 0)) reader.Fail("\"at\" must be 0 or later");
    }
    // Stable, so entries due at the same time keep their order in the list, such as "began" before
    // "moved". PlayUntil and LastEntryTime both rely on the sorting.
    std::ranges::stable_sort(m_Entries, {}, &Entry::At);
}

InputReplay InputReplay::Load(const std::string& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw ContentError(file + ": cannot read this input file");
    return InputReplay(Json::Parse(*text, file), file);
}

void InputReplay::ReadControl(Entry& entry, const Json& json, Reader& reader) {
    reader.ExpectKeys(json, {"at", "control", "value"});
    entry.Control = ReadRequired<std::string>(json, "control", reader);
    int axisCount = 0;
    try {
        // A wrong path is thus found on loading, not in the middle of playing. The number of axes
        // decides which type "value" must have.
        axisCount = Input().CheckPath(entry.Control);
    } catch (const std::invalid_argument& error) {
        const Reader::Step step = reader.Enter("control");
        reader.Fail(error.what());
    }
    if (axisCount == 1) entry.Value = ReadRequired<float>(json, "value", reader);
    if (axisCount == 2) entry.Value = ReadRequired<Vector2>(json, "value", reader);
    if (axisCount == 3) entry.Value = ReadRequired<Vector3>(json, "value", reader);
    if (!entry.Value.Axes.IsFinite()) reader.Fail("\"value\" must be finite");
}

void InputReplay::ReadFinger(Entry& entry, const Json& json, Reader& reader) {
    reader.ExpectKeys(json, {"at", "finger", "phase", "position"});
    entry.Finger = ReadRequired<int>(json, "finger", reader);
    const auto name = ReadRequired<std::string>(json, "phase", reader);
    const auto phase = std::ranges::find_if(kPhases, [&](const auto& known) { return known.first == name; });
    if (phase == std::end(kPhases)) {
        const Reader::Step step = reader.Enter("phase");
        reader.FailExpecting(R"("began", "moved", "ended" or "canceled")", json["phase"]);
    }
    entry.Phase = phase->second;
    // A finger that begins has to say where; later phases may leave the position out, and
    // PlayUntil fills in the last one.
    if (entry.Phase == TouchPhase::Began || json.Find("position")) {
        entry.Position = ReadRequired<Vector2>(json, "position", reader);
        if (!entry.Position->IsFinite()) reader.Fail("\"position\" must be finite");
    }
}

void InputReplay::PlayUntil(double time) {
    InputFeed& feed = Service<InputFeed>();
    // The tolerance lets an entry through whose time lies a hair after `time`, as sums of frame
    // times rarely hit it exactly.
    while (m_Next < m_Entries.size() && m_Entries[m_Next].At <= time + kClockTolerance) {
        const Entry& entry = m_Entries[m_Next++];
        if (!entry.Control.empty()) {
            feed.Set(entry.Control, entry.Value);
            continue;
        }
        // Kept per finger and updated through the reference. A finger without any position so far
        // gets a new entry in the map.
        Vector2& position = m_FingerPositions[entry.Finger];
        position = entry.Position.value_or(position);
        feed.SetFinger(entry.Finger, entry.Phase, position);
    }
}

}  // namespace platform
