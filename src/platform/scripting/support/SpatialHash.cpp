/*
 * Sorts items into square ground cells by their position, so that a search reads only the cells
 * around its point. A move is merely noted when it happens; the next search first puts the moved
 * items into their new cells, then lists the nearby cells, measures distances and sorts the hits.
 * The lists of cells and hits are members that every search refills, so a result lasts only until
 * the next search.
 */
#include "platform/scripting/support/SpatialHash.h"

#include <algorithm>

namespace platform {
namespace {

// A level is far wider than it is tall, so the cells are columns over the ground.
constexpr float kCellSize = 16;  // m

// Rounds down, not towards zero: -1 m lies in cell -1 and +1 m in cell 0.
std::int64_t CellIndex(float coordinate) {
    return FloorToInt(coordinate / kCellSize);
}

// The cast to 32 bits keeps a negative z out of the upper half, which belongs to x: (1, -1) gives
// 0x00000001FFFFFFFF.
std::uint64_t KeyOf(std::int64_t x, std::int64_t z) {
    return static_cast<std::uint64_t>(x) << 32 | static_cast<std::uint32_t>(z);
}

}  // namespace

void SpatialHash::Insert(SceneComponent& item) {
    const std::int32_t id = item.InstanceId();
    const auto [entry, isNew] = m_Items.try_emplace(id, Membership{item, item.Owner()});
    if (!isNew) return;
    Membership& member = entry->second;
    // The handler may keep a reference to the member because an unordered_map never moves its
    // elements, even when it grows.
    member.Watch = item.Owner().PoseChanged.Subscribe(this, [this, &member] {
        // The flag lets an id into m_Moved once between searches, however often its object moves.
        if (!std::exchange(member.HasMoved, true)) m_Moved.push_back(member.Item.InstanceId());
    });
    Place(member);
}

void SpatialHash::Remove(const SceneComponent& item) {
    Forget(item.InstanceId());
}

void SpatialHash::Forget(std::int32_t id) {
    const auto entry = m_Items.find(id);
    if (entry == m_Items.end()) return;
    const Membership& member = entry->second;
    if (member.Owner) member.Owner->PoseChanged.Unsubscribe(member.Watch);
    if (member.HasMoved) std::erase(m_Moved, id);
    Evict(member);
    m_Items.erase(entry);
}

void SpatialHash::Place(Membership& member) {
    const Vector3 position = member.Owner->Position();
    member.Cell = KeyOf(CellIndex(position.x), CellIndex(position.z));
    m_Cells[member.Cell].push_back({position, member.Item});
}

/// An emptied cell is kept: whoever walked out of it, or someone like them, tends to come back.
void SpatialHash::Evict(const Membership& member) {
    std::erase_if(m_Cells[member.Cell],
                  [&](const Resident& resident) { return resident.Item.InstanceId() == member.Item.InstanceId(); });
}

// Cells hold copies of positions, so this has to run before they are searched.
void SpatialHash::CatchUpWithMoves() {
    for (const std::int32_t id : m_Moved) {
        Membership& member = m_Items.at(id);
        // Cleared before Forget can run, which would otherwise erase from m_Moved while this loop
        // walks it.
        member.HasMoved = false;
        if (!member.Item) {
            Forget(id);
            continue;
        }
        Evict(member);
        Place(member);
    }
    m_Moved.clear();
}

// In a large world a search is bound by memory, so each stage asks ahead for what the next one reads.
const std::vector<SpatialHash::Hit>& SpatialHash::Search(Vector3 point, float radius) {
    CatchUpWithMoves();
    m_Hits.clear();
    // Phrased so that a NaN radius finds nothing, just as a negative one does.
    if (!(radius >= 0)) return m_Hits;

    ListCellsAround(point, radius);
    for (const std::span<const Resident> cell : m_Nearby) {
        for (const Resident& resident : cell) {
            const float distanceSquared = (resident.Position - point).LengthSquared();
            if (!(std::sqrt(distanceSquared) <= radius) || !resident.Item) continue;
            // The hit points into the cell itself, so it must be used before an insertion, removal
            // or catch-up changes that cell.
            m_Hits.push_back({distanceSquared, resident.Item.InstanceId(), &resident.Item});
        }
    }
    std::ranges::sort(m_Hits, {}, [](const Hit& hit) { return std::pair(hit.DistanceSquared, hit.Id); });
    return m_Hits;
}

void SpatialHash::ListCellsAround(Vector3 point, float radius) {
    m_Nearby.clear();
    const std::int64_t left = CellIndex(point.x - radius), right = CellIndex(point.x + radius);
    const std::int64_t back = CellIndex(point.z - radius), front = CellIndex(point.z + radius);
    // When the square covers more cells than exist, walking all existing ones is cheaper, and the
    // distance test drops the far ones. A radius of 20 around the origin spans cells -2 to 1 each
    // way, so 16 in total. The product is taken in double because a huge radius could overflow an
    // integer.
    if (double(right - left + 1) * double(front - back + 1) > double(m_Cells.size())) {
        for (const auto& [key, cell] : m_Cells) m_Nearby.emplace_back(cell);
        return;
    }
    for (std::int64_t x = left; x <= right; ++x) {
        for (std::int64_t z = back; z <= front; ++z) {
            const auto cell = m_Cells.find(KeyOf(x, z));
            if (cell == m_Cells.end()) continue;
            for (const Resident& resident : m_Nearby.emplace_back(cell->second)) __builtin_prefetch(&resident);
        }
    }
}

}  // namespace platform
