/*
 * Collects the owners of the colliders that a derived class writes into a fixed buffer, and hands
 * them to the list variable that the designer chose.
 */
#include "platform/scripting/Overlap.h"

namespace platform {

void TInstructionPhysics3DOverlap::Describe(TypeBuilder<TInstructionPhysics3DOverlap>& type) {
    type.Base<Instruction>()
        .Field("m_StoreIn", &TInstructionPhysics3DOverlap::m_StoreIn)
        .Field("m_LayerMask", &TInstructionPhysics3DOverlap::m_LayerMask);
}

Task<> TInstructionPhysics3DOverlap::Run(Args args) {
    std::array<Ref<Collider>, 30> buffer;
    const int count = GetColliders(buffer, args);
    std::vector<Value> objects;
    // An object with two colliders in the volume is entered twice.
    for (const Ref<Collider>& collider : std::span(buffer).first(count)) objects.emplace_back(Ref(&collider->Owner()));
    m_StoreIn.Fill(objects, args);
    return {};
}

}  // namespace platform
