#pragma once

#include "perception/Scratch.h"
#include "platform/scripting/support/SpatialHash.h"

namespace perception {

/// The enabled components of one kind, by where they are. It ends with the engine.
template <class T>
class SpatialRegistry {
public:
    static SpatialHash& Value() { return Service<SpatialRegistry>().m_Hash; }

    static void Insert(T& item) { Value().Insert(item); }
    static void Remove(const T& item) { Value().Remove(item); }
    /// Replaces `results` with the items within the radius, nearest first.
    static void Find(Vector3 point, float radius, std::vector<Ref<T>>& results, const T* except = nullptr) {
        Value().Find(point, radius, results, except);
    }

    /// Calls `visit(T&)` for each of those items that is still enabled when its turn comes.
    template <class Visit>
    static void ForEachNear(Vector3 point, float radius, Visit visit) {
        Scratch<Ref<T>> nearby;
        Find(point, radius, nearby);
        for (const Ref<T>& item : nearby) {
            if (item && item->IsActiveAndEnabled()) visit(*item);
        }
    }

private:
    SpatialHash m_Hash;
};

using SpatialHashPerception = SpatialRegistry<class Perception>;
using SpatialHashEvidence = SpatialRegistry<class Evidence>;
using SpatialHashScent = SpatialRegistry<class Scent>;

}  // namespace perception
