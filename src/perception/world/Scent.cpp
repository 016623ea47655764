/*
 * Runs one trail node from emission until it dispels. Activating its object lists it in the
 * spatial hash; deactivating delists it and calls back, whether its time ran out or something else
 * switched it off.
 */
#include "perception/world/Scent.h"

#include "perception/SpatialRegistry.h"
#include "perception/world/SmellManager.h"

namespace perception {

Ref<Scent> Scent::Create(std::string scentTag, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = SceneObject::Create("Scent", parent);
    // Comes before the component is added, so that a node without a source is not enabled and
    // listed.
    object->SetActive(false);
    return object->AddComponent<Scent>([&](Scent& node) { node.m_ScentTag = std::move(scentTag); });
}

void Scent::Run(SceneObject& source, float duration, float level, OnComplete onComplete) {
    m_Source = source;
    m_Duration = Max(duration, DISPEL_MIN_DURATION);
    m_Level = level;
    m_OnCompleteCallback = std::move(onComplete);
    StartTime = Time::Now();
    NextScentId = SCENT_ID_NONE;
    Owner().SetPose(source.Position(), source.Rotation());
    // Must stay last: it enables the node, which is then listed by the pose set above.
    Owner().SetActive(true);
}

float Scent::Ratio() const {
    // With a duration of 10 and a dissipation of 1, a node is at 0.8 after 4 s.
    return (Time::Now() - StartTime) / (m_Duration / (1 + SmellManager::Instance()->Dissipation()));
}

void Scent::OnEnable() {
    SpatialHashScent::Insert(*this);
}

void Scent::OnDisable() {
    SpatialHashScent::Remove(*this);
    if (m_OnCompleteCallback) m_OnCompleteCallback(*this);
}

void Scent::OnFrame() {
    if (Ratio() > 1) Owner().SetActive(false);
}

}  // namespace perception
