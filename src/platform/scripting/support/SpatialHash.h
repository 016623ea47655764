#pragma once

#include <span>
#include <unordered_map>

#include "platform/scene/SceneComponent.h"

namespace platform {

/// Finds the components near a point, at a cost that depends on how many are near and how many have moved, not on how
/// many there are. An item is where its object is; one that is destroyed is no longer found.
class SpatialHash : public Object {
public:
    /// Inserting an item twice, or removing an absent one, is harmless.
    void Insert(SceneComponent& item);
    void Remove(const SceneComponent& item);
    bool Contains(const SceneComponent& item) const { return m_Items.contains(item.InstanceId()); }
    std::size_t Count() const { return m_Items.size(); }

    /// Replaces `results` with the items at most `radius` from `point`: the nearest first, equally near ones by age.
    /// Every item must be a `T`. A list that is reused allocates nothing.
    template <class T>
    void Find(Vector3 point, float radius, std::vector<Ref<T>>& results, const SceneComponent* except = nullptr) {
        results.clear();
        for (const Hit& hit : Search(point, radius)) {
            if (hit.Item->Get() != except) results.push_back(hit.Item->template Downcast<T>());
        }
    }

private:
    using CellKey = std::uint64_t;

    struct Resident {
        Vector3 Position;
        Ref<SceneComponent> Item;
    };
    struct Membership {
        Ref<SceneComponent> Item;
        Ref<SceneObject> Owner;
        SubscriptionId Watch{};
        CellKey Cell = 0;
        bool HasMoved = false;
    };
    struct Hit {
        float DistanceSquared;
        std::int32_t Id;
        const Ref<SceneComponent>* Item;
    };

    const std::vector<Hit>& Search(Vector3 point, float radius);
    void ListCellsAround(Vector3 point, float radius);
    void CatchUpWithMoves();
    void Forget(std::int32_t id);
    void Place(Membership& member);
    void Evict(const Membership& member);

    std::unordered_map<std::int32_t, Membership> m_Items;  // by instance id
    std::unordered_map<CellKey, std::vector<Resident>> m_Cells;
    std::vector<std::int32_t> m_Moved;
    std::vector<std::span<const Resident>> m_Nearby;
    std::vector<Hit> m_Hits;
};

}  // namespace platform
