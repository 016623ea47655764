/*
 * Names the icons of the state-machine nodes and derives variants with a coloured corner mark,
 * whose colour is part of the type while the tint is a constructor argument.
 */
#pragma once

#include "platform/scripting/support/EditorIcon.h"
#include "statemachine/Module.h"

namespace statemachine {

using IconStateMachine = NamedIcon<"StateMachine">;
using IconLock = NamedIcon<"Lock">;

/// The state-machine icon with a coloured mark in its corner, unless it is given another overlay.
template <ColorTheme::Type kMark>
struct IconStateMachineOverlay : IconStateMachine {
    // The overlay is tested before it is moved from, and a default mark is created only when it is
    // null.
    explicit IconStateMachineOverlay(Color tint, Overlay overlay = nullptr)
        : IconStateMachine(tint, overlay ? std::move(overlay) : std::make_shared<EditorIcon>("Mark", kMark)) {}
    // Looks up the theme colour and delegates, so the choice of overlay stays in one constructor.
    explicit IconStateMachineOverlay(ColorTheme::Type tint, Overlay overlay = nullptr)
        : IconStateMachineOverlay(ColorTheme::Get(tint), std::move(overlay)) {}
};

using IconStateMachineOverlayRed = IconStateMachineOverlay<ColorTheme::Type::Red>;
using IconStateMachineOverlayGreen = IconStateMachineOverlay<ColorTheme::Type::Green>;
using IconStateMachineOverlayYellow = IconStateMachineOverlay<ColorTheme::Type::Yellow>;

}  // namespace statemachine
