/*
 * Lays scent trails from one pool of reusable nodes per tag. An emission takes an idle node or
 * makes one, lists it as running, links the source's previous node to it and starts it. When the
 * node goes out, its callback moves it back to the idle queue. Lookups by id search the running
 * nodes only.
 */
#include "perception/world/SmellManager.h"

namespace perception {

Scents::Scents(std::string tag, SceneObject& parent)
    : m_Tag(std::move(tag)), m_Container(SceneObject::Create(m_Tag, parent)) {}

void Scents::Emit(SceneObject& source, float duration, float level) {
    Scent& node = TakeIdleNode();
    m_RunningScents[node.InstanceId()] = node;

    // A source without an entry yields 0, which is SCENT_ID_NONE, so there is no previous node to
    // link.
    const std::int32_t previousId = std::exchange(m_PreviousId[source.InstanceId()], node.InstanceId());
    if (const Ref<Scent> previous = Get(previousId)) previous->NextScentId = node.InstanceId();

    // The node may outlast the pool, hence the test of the Ref.
    node.Run(source, duration, level, [pool = Ref(this)](Scent& dispelled) {
        if (pool) pool->Return(dispelled);
    });
}

Ref<Scent> Scents::Get(std::int32_t scentId) const {
    const auto running = m_RunningScents.find(scentId);
    return running == m_RunningScents.end() ? nullptr : running->second;
}

Scent& Scents::TakeIdleNode() {
    while (!m_ReadyScents.empty()) {
        const Ref<Scent> node = m_ReadyScents.front();
        m_ReadyScents.pop_front();
        // Getters hand nodes out to scripts, which may destroy them.
        if (node && !node->IsDoomed()) return *node;
    }
    return *Scent::Create(m_Tag, m_Container);
}

void Scents::Return(Scent& node) {
    // A node that is not running has been returned already; queueing it twice would hand it to two
    // emissions at once.
    if (m_RunningScents.erase(node.InstanceId()) == 0) return;
    m_ReadyScents.emplace_back(node);

    // The node may serve another source next, whose trail this source's next node must not be linked into.
    const auto latest = m_PreviousId.find(node.Source().InstanceId());
    // If the source has emitted since, its entry names a newer node and must stay.
    if (latest != m_PreviousId.end() && latest->second == node.InstanceId()) m_PreviousId.erase(latest);
}

void SmellManager::Describe(TypeBuilder<SmellManager>& type) {
    type.Value("Dissipation", &SmellManager::Dissipation);
}

void SmellManager::Emit(Ref<SceneObject> source, const std::string& scentTag, float duration, float level) {
    // The first tag is the key, the second goes to the constructor, and a pool is built only for a
    // new tag.
    if (source) m_Scents.try_emplace(scentTag, scentTag, Owner()).first->second.Emit(*source, duration, level);
}

Ref<Scent> SmellManager::GetScent(const std::string& scentTag, std::int32_t scentId) const {
    const auto pool = m_Scents.find(scentTag);
    return pool == m_Scents.end() ? nullptr : pool->second.Get(scentId);
}

void SmellManager::SetDissipation(float dissipation) {
    // Keeps the divisor in the nodes' age calculation, 1 plus this, at 1 or more.
    m_Dissipation = Max(dissipation, 0);
    EventChangeDissipation.Raise();
}

}  // namespace perception
