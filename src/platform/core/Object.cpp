/*
 * Tracks which objects are alive through a table of slots. Construction claims a slot and writes a
 * fresh id into it, and Retire vacates the slot for reuse. An old identity then fails its
 * comparison: if id 1 leaves slot 1 and id 2 moves in, the first no longer matches.
 */
#include "platform/core/Object.h"

#include <vector>

#include "platform/core/Json.h"
#include "platform/core/ObjectCount.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"

namespace platform {
namespace {

constexpr std::int32_t kVacant = -1;
// Stands in for the table until the first object exists, so a default identity can be tested even
// during static initialization.
constinit std::int32_t g_NoOccupant = kVacant;

struct SlotTable {
    // Slot 0 stays vacant for good, because default identities point at it.
    std::vector<std::int32_t> Occupants{kVacant};
    std::vector<std::uint32_t> Free;
    std::int32_t LastId = 0;
    std::int64_t Retired = 0;
};

SlotTable& Slots() {
    // Never freed: objects with static storage still retire themselves while the program exits.
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

constinit std::int32_t* Identity::s_Occupants = &g_NoOccupant;

Object::Object() {
    SlotTable& table = Slots();
    m_Identity.Id = ++table.LastId;
    if (table.Free.empty()) {
        m_Identity.Slot = static_cast<std::uint32_t>(table.Occupants.size());
        table.Occupants.push_back(m_Identity.Id);
        // Growing the vector may move its storage, so the shared pointer must be refreshed.
        Identity::s_Occupants = table.Occupants.data();
    } else {
        m_Identity.Slot = table.Free.back();
        table.Free.pop_back();
        table.Occupants[m_Identity.Slot] = m_Identity.Id;
    }
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // The destructor calls this again after an earlier Retire. Without the check the slot would be
    // freed twice and given to two objects.
    if (!IsAlive()) return;
    Slots().Occupants[m_Identity.Slot] = kVacant;
    Slots().Free.push_back(m_Identity.Slot);
    ++Slots().Retired;
}

std::int64_t RetiredObjectCount() {
    return Slots().Retired;
}

const TypeInfo& Object::GetType() const {
    return m_Type ? *m_Type : TypeInfo::Of(typeid(*this));
}

std::string Object::DebugName() const {
    return m_Type ? m_Type->Name : ShortTypeName(typeid(*this));
}

Json Object::ToReference() const {
    return {};
}

void ThrowMissingReference(bool wasDestroyed) {
    throw MissingReference(wasDestroyed ? "used a reference to something that has been destroyed"
                                        : "used a reference that is not set");
}

}  // namespace platform
