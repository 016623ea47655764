/*
 * Keeps one leaf per body in a tree of boxes and answers box and ray queries by walking down from
 * the root. `Place` adds or moves a body's leaf in the tree of all bodies and, while the body
 * carries a trigger, in a second one; the body itself holds both leaf handles. A query tests nodes
 * first and then the box of each shape on a body it reaches, so it yields candidates and not true
 * contacts.
 */
#include "platform/physics/simulation/Broadphase.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <utility>

#include "platform/physics/simulation/Bullet.h"
#include "platform/physics/simulation/PhysicsBody.h"

namespace platform {
namespace {

// A moving body's leaf is larger than the body, so that most steps leave the tree as it is.
constexpr float kLeafPadding = 0.25f;   // m
constexpr float kLeafLookAhead = 0.2f;  // s

// The tree corrupts itself when the product of a volume's edges overflows, so nothing in it reaches further than this.
constexpr float kReach = 1e9f;  // m

// NaN becomes 0 and infinities stop at 1e9 either way, so a body whose pose has blown up still
// gets a finite volume.
Vector3 WithinReach(Vector3 vector) {
    const auto limit = [](float value) { return std::isnan(value) ? 0 : Clamp(value, -kReach, kReach); };
    return {limit(vector.x), limit(vector.y), limit(vector.z)};
}

btDbvtVolume ToVolume(const Bounds& box) {
    return btDbvtVolume::FromCE(ToBullet(box.Center), ToBullet(box.Extents));
}

// A node encloses its children, so one that fails the test rules out everything below it. The body
// `except` is passed over with all its shapes; null leaves out nobody.
template <class Test>
void Gather(const btDbvtNode* node, const Test& reaches, const PhysicsBody* except, std::vector<PhysicsShape*>& found) {
    if (!node || !reaches(node->volume)) return;
    if (node->isinternal()) {
        for (const btDbvtNode* child : node->childs) Gather(child, reaches, except, found);
    } else if (node->data != except) {
        for (PhysicsShape* shape : static_cast<const PhysicsBody*>(node->data)->Shapes) {
            // The leaf is padded and spans the whole body, so each shape's own box has to pass
            // too.
            if (reaches(ToVolume(shape->Box))) found.push_back(shape);
        }
    }
}

void GatherInBox(const btDbvt& tree, const Bounds& box, const PhysicsBody* except, std::vector<PhysicsShape*>& found) {
    const btDbvtVolume wanted = ToVolume(box);
    found.clear();
    Gather(
        tree.m_root, [&](const btDbvtVolume& volume) { return Intersect(volume, wanted); }, except, found);
}

bool CarriesTrigger(const PhysicsBody& body) {
    return std::any_of(body.Shapes.begin(), body.Shapes.end(),
                       [](const PhysicsShape* shape) { return shape->IsTrigger; });
}

}  // namespace

Broadphase::Broadphase() = default;
Broadphase::~Broadphase() = default;

Broadphase::Tree::Tree() : Nodes(std::make_unique<btDbvt>()) {}
Broadphase::Tree::~Tree() = default;

void Broadphase::Tree::Place(btDbvtNode*& leaf, PhysicsBody& body, const Bounds& box) {
    btDbvtVolume volume = ToVolume({WithinReach(box.Center), WithinReach(box.Extents)});
    if (leaf) {
        // Does nothing while the old volume still contains the new one. Otherwise it pads the new
        // one and stretches it along the motion: at 10 m/s, by 0.25 m on each side and 2 m more
        // ahead.
        Nodes->update(leaf, volume, ToBullet(WithinReach(body.Velocity.Linear * kLeafLookAhead)), kLeafPadding);
    } else {
        leaf = Nodes->insert(volume, &body);
        ++InsertedSinceRebuild;
    }
}

void Broadphase::Tree::Remove(btDbvtNode*& leaf) {
    if (leaf) Nodes->remove(std::exchange(leaf, nullptr));
}

void Broadphase::Tree::Rebalance() {
    // A scene adds its colliders row by row, which grows a lopsided tree.
    if (InsertedSinceRebuild > Nodes->m_leaves / 2) {
        // With 100 leaves, the 51st insertion since the last rebuild brings on the next. In other
        // steps a single leaf is reinserted.
        Nodes->optimizeTopDown(8);
        InsertedSinceRebuild = 0;
    } else {
        Nodes->optimizeIncremental(1);
    }
}

void Broadphase::Place(PhysicsBody& body) {
    if (body.Shapes.empty()) return Remove(body);
    body.PlaceShapes();
    m_All.Place(body.Leaf, body, body.Box);
    if (CarriesTrigger(body)) {
        m_Triggers.Place(body.TriggerLeaf, body, body.Box);
    } else {
        m_Triggers.Remove(body.TriggerLeaf);
    }
}

void Broadphase::Remove(PhysicsBody& body) {
    m_All.Remove(body.Leaf);
    m_Triggers.Remove(body.TriggerLeaf);
}

void Broadphase::Rebalance() {
    m_All.Rebalance();
    m_Triggers.Rebalance();
}

void Broadphase::FindInBox(const Bounds& box, const PhysicsBody* except, std::vector<PhysicsShape*>& found) const {
    GatherInBox(*m_All.Nodes, box, except, found);
}

void Broadphase::FindBesideTriggers(const Bounds& box, const PhysicsBody* except,
                                    std::vector<PhysicsShape*>& found) const {
    GatherInBox(*m_Triggers.Nodes, box, except, found);
}

void Broadphase::FindAlong(const Ray& ray, float length, float radius, std::vector<PhysicsShape*>& found) const {
    // The extra millimetre gives a box of no thickness some depth for a ray of radius 0 to enter.
    const Vector3 padding = Vector3::One * (radius + 0.001f);
    const auto reaches = [&](const btDbvtVolume& volume) {
        return ClipRay(ray, length, {FromBullet(volume.Center()), FromBullet(volume.Extents()) + padding}).has_value();
    };
    found.clear();
    Gather(m_All.Nodes->m_root, reaches, nullptr, found);
}

void SortById(std::vector<PhysicsShape*>& shapes) {
    std::sort(shapes.begin(), shapes.end(), [](const PhysicsShape* a, const PhysicsShape* b) { return a->Id < b->Id; });
}

}  // namespace platform
