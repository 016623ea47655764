/*
 * Records the way of an object as timed points. Each frame drops the expired ones first and then
 * moves the tip or adds a new one.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/render/RenderFrame.h"

namespace platform {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Field("Lifetime", &TrailRenderer::Lifetime)
        .Field("Width", &TrailRenderer::Width)
        .Field("Tint", &TrailRenderer::Tint)
        .Field("LiesFlat", &TrailRenderer::LiesFlat)
        .Field("PointSpacing", &TrailRenderer::PointSpacing);
}

int TrailRenderer::ExecutionOrder() const {
    return kEffectsExecutionOrder;
}

void TrailRenderer::OnDisable() {
    ListedComponent::OnDisable();
    Clear();
}

void TrailRenderer::OnAfterFrame() {
    const Point here{Owner().Position(), Time::Now()};
    std::erase_if(m_Points, [&](const Point& point) { return here.Time - point.Time >= Lifetime; });

    const std::size_t count = m_Points.size();
    // An object at rest adds nothing, so its tip keeps its old time and ages with the rest.
    if (count > 0 && Distance(m_Points.back().Position, here.Position) < 1e-3f) return;
    // The tip follows the object, and stays behind once it is far enough from the point before it.
    if (count >= 2 && Distance(m_Points[count - 2].Position, m_Points.back().Position) < PointSpacing) {
        // With a PointSpacing of 0.4, a tip 0.3 from the point before it is replaced, while one at
        // 0.5 stays and a new tip follows it.
        m_Points.pop_back();
    }
    m_Points.push_back(here);
}

}  // namespace platform
