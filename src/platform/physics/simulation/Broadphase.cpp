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

Vector3 WithinReach(Vector3 vector) {
    const auto limit = [](float value) { return std::isnan(value) ? 0 : Clamp(value, -kReach, kReach); };
    return {limit(vector.x), limit(vector.y), limit(vector.z)};
}

btDbvtVolume ToVolume(const Bounds& box) {
    return btDbvtVolume::FromCE(ToBullet(box.Center), ToBullet(box.Extents));
}

template <class Test>
void Gather(const btDbvtNode* node, const Test& reaches, const PhysicsBody* except, std::vector<PhysicsShape*>& found) {
    if (!node || !reaches(node->volume)) return;
    if (node->isinternal()) {
        for (const btDbvtNode* child : node->childs) Gather(child, reaches, except, found);
    } else if (node->data != except) {
        for (PhysicsShape* shape : static_cast<const PhysicsBody*>(node->data)->Shapes) {
            if (reaches(ToVolume(shape->Box))) found.push_back(shape);
        }
    }
}

}  // namespace

Broadphase::Broadphase() : m_Tree(std::make_unique<btDbvt>()) {}
Broadphase::~Broadphase() = default;

void Broadphase::Place(PhysicsBody& body) {
    if (body.Shapes.empty()) return Remove(body);
    body.PlaceShapes();
    btDbvtVolume volume = ToVolume({WithinReach(body.Box.Center), WithinReach(body.Box.Extents)});
    if (body.Leaf) {
        m_Tree->update(body.Leaf, volume, ToBullet(WithinReach(body.Velocity.Linear * kLeafLookAhead)), kLeafPadding);
    } else {
        body.Leaf = m_Tree->insert(volume, &body);
        ++m_InsertedSinceRebuild;
    }
}

void Broadphase::Remove(PhysicsBody& body) {
    if (body.Leaf) m_Tree->remove(std::exchange(body.Leaf, nullptr));
}

void Broadphase::Rebalance() {
    // A scene adds its colliders row by row, which grows a lopsided tree.
    if (m_InsertedSinceRebuild > m_Tree->m_leaves / 2) {
        m_Tree->optimizeTopDown(8);
        m_InsertedSinceRebuild = 0;
    } else {
        m_Tree->optimizeIncremental(1);
    }
}

void Broadphase::FindInBox(const Bounds& box, const PhysicsBody* except, std::vector<PhysicsShape*>& found) const {
    const btDbvtVolume wanted = ToVolume(box);
    found.clear();
    Gather(
        m_Tree->m_root, [&](const btDbvtVolume& volume) { return Intersect(volume, wanted); }, except, found);
}

void Broadphase::FindAlong(const Ray& ray, float length, float radius, std::vector<PhysicsShape*>& found) const {
    const Vector3 padding = Vector3::One * (radius + 0.001f);
    const auto reaches = [&](const btDbvtVolume& volume) {
        return ClipRay(ray, length, {FromBullet(volume.Center()), FromBullet(volume.Extents()) + padding}).has_value();
    };
    found.clear();
    Gather(m_Tree->m_root, reaches, nullptr, found);
}

void SortById(std::vector<PhysicsShape*>& shapes) {
    std::sort(shapes.begin(), shapes.end(), [](const PhysicsShape* a, const PhysicsShape* b) { return a->Id < b->Id; });
}

}  // namespace platform
