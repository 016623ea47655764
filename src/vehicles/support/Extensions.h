#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/LayerMask.h"
#include "platform/scene/SceneComponent.h"
#include "vehicles/Module.h"

namespace platform {
class RectTransform;
}

namespace vehicles {

namespace MathExtentions {

using platform::Abs;
using platform::Clamp;

/// Wraps into `minValue`..`maxValue`, both included; the range must not be empty.
int Repeat(int value, int minValue, int maxValue);
/// Wraps into `minValue`..`maxValue`, the latter left out; the range must not be empty.
float Repeat(float value, float minValue, float maxValue);

constexpr float Clamp(float value) {
    return Clamp01(value);
}
constexpr float AbsClamp(float value, float minValue = 0, float maxValue = 1) {
    return Clamp(Abs(value), minValue, maxValue);
}
/// The nearest whole number; a half goes to the even neighbour.
inline int ToInt(float value) {
    return RoundToInt(value);
}

/// 0..1 as a byte, and back.
std::uint8_t ToByte01(float value);
float ToFloat01(std::uint8_t value);
/// -1..1 as a byte, and back; 128 is exactly 0.
std::uint8_t ToByte(float value);
float ToFloat(std::uint8_t value);

}  // namespace MathExtentions

namespace OtherExtentions {

/// Switches the object that carries the component.
inline void SetActive(const SceneComponent& component, bool value) {
    component.Owner().SetActive(value);
}
void SetLayerRecursively(SceneObject& object, int layer);

}  // namespace OtherExtentions

namespace TransformExtensions {

// Each of these replaces one axis of a position and keeps the others.
void SetGlobalX(SceneObject& object, float value);
void SetGlobalY(SceneObject& object, float value);
void SetGlobalZ(SceneObject& object, float value);
void SetLocalX(SceneObject& object, float value);
void SetLocalY(SceneObject& object, float value);
void SetLocalZ(SceneObject& object, float value);
void SetAnchoredX(RectTransform& rect, float value);
void SetAnchoredY(RectTransform& rect, float value);
void SetAnchoredZ(RectTransform& rect, float value);

/// Whether `parent` is an ancestor; the object itself is none.
bool CheckParent(const SceneObject& object, const SceneObject& parent);

/// The `T` of the highest ancestor that has one; the object's own does not count.
template <class T>
Ref<T> GetTopmostParentComponent(const SceneObject& object) {
    Ref<T> topmost;
    for (Ref<SceneObject> ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (const Ref<T> component = ancestor->GetComponent<T>()) topmost = component;
    }
    return topmost;
}

}  // namespace TransformExtensions

namespace VectorExtentions {

constexpr Vector3 ZeroHeight(Vector3 vector) {
    return vector.WithY(0);
}
/// One step of a follower whose path does not depend on the length of the steps. `speed` × `time` must not be 0.
Vector3 SuperSmoothLerp(Vector3 currentPos, Vector3 targetOldPos, Vector3 targetCurrentPos, float time, float speed);

}  // namespace VectorExtentions

namespace MaskExtentions {

constexpr bool LayerInMask(LayerMask mask, int layer) {
    return mask.Contains(layer);
}

}  // namespace MaskExtentions

namespace ArrayExtentions {

/// A copy with one more item at its end.
template <class T>
std::vector<T> Add(std::vector<T> array, T item) {
    array.push_back(std::move(item));
    return array;
}

}  // namespace ArrayExtentions

}  // namespace vehicles
