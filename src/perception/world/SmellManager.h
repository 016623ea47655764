#pragma once

#include <deque>

#include "perception/world/Scent.h"
#include "platform/scripting/support/AutoSingleton.h"

namespace perception {

/// The trail nodes of one tag. It makes a node only when none is idle, and never destroys one.
class Scents : public Object {
public:
    Scents(std::string tag, SceneObject& parent);

    void Emit(SceneObject& source, float duration, float level);
    /// None unless that node is running.
    Ref<Scent> Get(std::int32_t scentId) const;

private:
    Scent& TakeIdleNode();
    void Return(Scent& node);

    std::string m_Tag;
    Ref<SceneObject> m_Container;
    std::unordered_map<std::int32_t, std::int32_t> m_PreviousId;  // each source's latest node, while that runs
    std::deque<Ref<Scent>> m_ReadyScents;
    std::unordered_map<std::int32_t, Ref<Scent>> m_RunningScents;
};

/// Owns all trails. They hang below its object, and so outlast a scene just as it does.
class SmellManager final : public AutoSingleton<SmellManager> {
public:
    /// Raised by every write, changed or not.
    Signal<> EventChangeDissipation;

    static void Describe(TypeBuilder<SmellManager>& type);

    /// Drops a node where the source is, and links the source's previous one to it.
    void Emit(Ref<SceneObject> source, const std::string& scentTag, float duration, float level);
    Ref<Scent> GetScent(const std::string& scentTag, std::int32_t scentId) const;

    /// At 1 all nodes age twice as fast. Never negative.
    float Dissipation() const { return m_Dissipation; }
    void SetDissipation(float dissipation);

private:
    std::unordered_map<std::string, Scents> m_Scents;
    float m_Dissipation = 0;
};

}  // namespace perception
