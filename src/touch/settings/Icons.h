/*
 * Gives each editor picture a type of its own, so that code picks an icon by type and a misspelt
 * one fails to compile, and holds the colors that tint them.
 */
#pragma once

#include "platform/scripting/support/EditorIcon.h"
#include "touch/Module.h"

namespace touch {

struct Theme {
    static constexpr Color MainColor{1, 0.9882353f, 0.7098039f};
    static constexpr Color LightColor = MainColor;
    // The main color at three quarters of its brightness: 0.988 * 0.75 is 0.741 and 0.71 * 0.75 is
    // 0.532.
    static constexpr Color DarkColor{0.75f, 0.741f, 0.532f};
};

using IconArea = NamedIcon<"Area">;
using IconAxis = NamedIcon<"Axis">;
using IconCrateBox = NamedIcon<"CrateBox">;
using IconDelta = NamedIcon<"Delta">;
using IconGesture = NamedIcon<"Gesture">;
using IconHelpOutline = NamedIcon<"HelpOutline">;
using IconHelpSolid = NamedIcon<"HelpSolid">;
using IconPolygon = NamedIcon<"Polygon">;
using IconPosition = NamedIcon<"Position">;
using IconPushButton = NamedIcon<"PushButton">;
using IconRobotArm = NamedIcon<"RobotArm">;
using IconScreenFull = NamedIcon<"ScreenFull">;
using IconScreenHalf = NamedIcon<"ScreenHalf">;
using IconScreenQuarter = NamedIcon<"ScreenQuarter">;
using IconSteerWheel = NamedIcon<"SteerWheel">;
using IconStick = NamedIcon<"Stick">;
using IconSwipe = NamedIcon<"Swipe">;
using IconTouch = NamedIcon<"Touch">;
using IconUICanvas = NamedIcon<"UICanvas">;

/// Annotates a class with the picture under which designers find it.
struct ImageAttribute {
    // `Icon` can't be deduced and must be named, as in `Of<IconStick>()`; tint and overlay are
    // optional.
    template <class Icon>
    static ImageAttribute Of(Color tint = Theme::MainColor, EditorIcon::Overlay overlay = nullptr) {
        return {Icon(tint, std::move(overlay))};
    }

    EditorIcon Picture;
};

}  // namespace touch
