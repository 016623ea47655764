#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "vehicles/VehicleTest.h"

namespace vehicles {

/// Reads and touches the things on the screen by the paths of their objects.
class ScreenTest : public VehicleTest {
protected:
    /// Starts the program again, as a phone from now on, with the floor and nothing else.
    void RestartAsPhone() {
        Options.IsMobile = true;
        Restart();
        LayFloor();
    }

    static SceneObject& At(std::string_view path) { return *Scene::Find(path, Search::IncludeInactive); }
    static bool IsShown(std::string_view path) { return At(path).IsActiveInHierarchy(); }
    static std::string TextOf(std::string_view path) { return At(path).GetComponent<TextLabel>()->Text; }

    /// `offset` is in pixels from the object.
    void Finger(int finger, TouchPhase phase, std::string_view path, Vector2 offset = {}) {
        Canvas::LayOutAll();
        Service<InputFeed>().SetFinger(finger, phase, At(path).Position().XY() + offset);
        RunFrames();
    }
    void Click(std::string_view path) {
        Finger(9, TouchPhase::Began, path);
        Finger(9, TouchPhase::Ended, path);
    }
};

}  // namespace vehicles
