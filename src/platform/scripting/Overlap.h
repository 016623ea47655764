#pragma once

#include "platform/physics/Physics.h"
#include "platform/scripting/Instruction.h"
#include "platform/scripting/variables/ListFields.h"

namespace platform {

/// The base of instructions that store the objects of the colliders in some volume: 30 at most.
class TInstructionPhysics3DOverlap : public Instruction {
public:
    using Family = TInstructionPhysics3DOverlap;

    CollectorListVariable m_StoreIn;
    LayerMask m_LayerMask = kDefaultRayLayers;

    static void Describe(TypeBuilder<TInstructionPhysics3DOverlap>& type);
    Task<> Run(Args args) final;

protected:
    /// Gives the number of colliders that it wrote into the buffer.
    virtual int GetColliders(std::span<Ref<Collider>> buffer, const Args& args) const = 0;
};

}  // namespace platform
