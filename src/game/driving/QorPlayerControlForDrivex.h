#pragma once

#include "game/Module.h"
#include "vehicles/player/PlayerController.h"

namespace game {

/// The game's player control: what `QorCharacterForDrivex` binds to the car that the character gets into.
class QorPlayerControlForDrivex final : public vehicles::PlayerControlBase {
public:
    /// The one that was created last, or none.
    static Ref<QorPlayerControlForDrivex> Instance();

private:
    void OnCreate() override;
};

}  // namespace game
