/*
 * Turns the one stored order into a level velocity at each Advance, which first asks IsOver
 * whether to end it. Stop and Begin take the old order out of m_Order before they complete its
 * task, so that a script resumed by it can give a new order.
 */
#include "platform/actors/Steering.h"

namespace platform {
namespace {

constexpr float kPatience = 3;           // s without getting any nearer
constexpr float kLeastProgress = 0.02f;  // m; also how near counts as there
constexpr float kApproachRate = 5;       // m/s for each metre left, so that a walker slows down and does not overshoot
constexpr float kCreepSpeed = 0.3f;      // m/s

}  // namespace

Task<> Steering::MoveTo(Vector3 point, float stopDistance, float speed) {
    return Begin({.Point = point, .Distance = stopDistance, .Speed = speed});
}

Task<> Steering::Follow(Ref<SceneObject> leader, float distance, float speed) {
    return Begin({.Leader = leader, .Distance = distance, .Speed = speed});
}

void Steering::Stop() {
    if (const std::optional<Order> order = std::exchange(m_Order, {})) order->End.Complete();
}

Vector3 Steering::Advance(Vector3 position, float step) {
    if (!m_Order) return {};
    Order& order = *m_Order;
    if (order.Leader && *order.Leader) order.Point = (*order.Leader)->Position();

    const Vector3 way = (order.Point - position).WithY(0);
    const float remaining = way.Length() - Max(order.Distance, 0);
    if (IsOver(order, remaining, step)) {
        Stop();
        return {};
    }
    if (remaining <= kLeastProgress) return {};
    // At a speed of 5 the slowing starts 0.94 m before the end; with 0.1 m left it is 0.8 m/s.
    return way.Normalized() * Min(order.Speed, kCreepSpeed + remaining * kApproachRate);
}

Task<> Steering::Begin(Order order) {
    const Task<> task = order.End.GetTask();
    if (const std::optional<Order> replaced = std::exchange(m_Order, std::move(order))) replaced->End.Complete();
    return task;
}

bool Steering::IsOver(Order& order, float remaining, float step) const {
    if (order.Leader) return !*order.Leader;
    order.StuckFor += step;
    if (remaining < order.NearestSoFar - kLeastProgress) {
        order.NearestSoFar = remaining;
        order.StuckFor = 0;
    }
    // Written as a negation so that a remaining distance that is NaN ends the order too.
    return !(remaining > kLeastProgress) || order.StuckFor > kPatience;
}

}  // namespace platform
