#pragma once

#include <memory>
#include <vector>

#include "platform/core/Geometry.h"

struct btDbvt;
struct btDbvtNode;

namespace platform {

class PhysicsBody;
struct PhysicsShape;

/// Finds shapes by their boxes, through a tree with one leaf for each body. The order of what it finds means nothing.
/// A second tree holds only the bodies that carry a trigger, for a body that can meet nothing else.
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
    /// What `FindInBox` finds on the bodies that carry a trigger: every trigger, and the other shapes beside them.
    void FindBesideTriggers(const Bounds& box, const PhysicsBody* except, std::vector<PhysicsShape*>& found) const;

private:
    /// A tree and its leaves, which `PhysicsBody` keeps one of for each.
    struct Tree {
        Tree();
        ~Tree();

        void Place(btDbvtNode*& leaf, PhysicsBody& body, const Bounds& box);
        void Remove(btDbvtNode*& leaf);
        void Rebalance();

        std::unique_ptr<btDbvt> Nodes;
        int InsertedSinceRebuild = 0;
    };

    Tree m_All;
    Tree m_Triggers;
};

/// Oldest first, so that nothing depends on the shape of the tree.
void SortById(std::vector<PhysicsShape*>& shapes);

}  // namespace platform
