#pragma once

#include <memory>
#include <vector>

#include "platform/core/Geometry.h"

struct btDbvt;

namespace platform {

class PhysicsBody;
struct PhysicsShape;

/// Finds shapes by their boxes, through a tree with one leaf for each body. The order of what it finds means nothing.
class Broadphase {
public:
    Broadphase();
    ~Broadphase();

    /// Call when the body has moved or its shapes have changed. A body without shapes leaves the tree.
    void Place(PhysicsBody& body);
    void Remove(PhysicsBody& body);
    /// Call once a step.
    void Rebalance();

    /// Both fill `found`, which they clear first.
    void FindInBox(const Bounds& box, const PhysicsBody* except, std::vector<PhysicsShape*>& found) const;
    void FindAlong(const Ray& ray, float length, float radius, std::vector<PhysicsShape*>& found) const;

private:
    std::unique_ptr<btDbvt> m_Tree;
    int m_InsertedSinceRebuild = 0;
};

/// Oldest first, so that nothing depends on the shape of the tree.
void SortById(std::vector<PhysicsShape*>& shapes);

}  // namespace platform
