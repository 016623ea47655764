/*
 * Implements stateless helpers that wrap numbers, pack them into bytes, edit object positions and
 * layers, and move a follower after its target. The axis setters read the whole position, replace
 * one component and write it back.
 */
#include "vehicles/support/Extensions.h"

#include "platform/ui/RectTransform.h"

namespace vehicles {

namespace MathExtentions {

int Repeat(int value, int minValue, int maxValue) {
    // In 64 bits, because the count for the full int range does not fit an int.
    const std::int64_t count = std::int64_t(maxValue) - minValue + 1;
    const std::int64_t offset = (std::int64_t(value) - minValue) % count;
    // The remainder keeps the sign of the dividend: for -1 in 0..3 it is -1, which becomes 3.
    return int(minValue + (offset < 0 ? offset + count : offset));
}

float Repeat(float value, float minValue, float maxValue) {
    if (value >= minValue && value < maxValue) return value;
    const float wrapped = minValue + platform::Repeat(value - minValue, maxValue - minValue);
    // The sum can round up to `maxValue`, which is outside the range, so it wraps to the start.
    return wrapped < maxValue ? wrapped : minValue;
}

std::uint8_t ToByte01(float value) {
    return std::uint8_t(ToInt(Clamp(value) * 255));
}

float ToFloat01(std::uint8_t value) {
    return value * (1.0f / 255);
}

std::uint8_t ToByte(float value) {
    return platform::ToInt<std::uint8_t>(Clamp(value, -1, 1) * 128 + 128);
}

// Byte 192 gives 0.5 and 0 gives -1, but 255 gives 127/128, so 1 itself is not reached.
float ToFloat(std::uint8_t value) {
    return float(value - 128) / 128;
}

}  // namespace MathExtentions

// Overwrites the layers of all descendants, including any that differed from their parent's.
void OtherExtentions::SetLayerRecursively(SceneObject& object, int layer) {
    object.SetLayer(layer);
    object.ForEachChild([layer](SceneObject& child) { SetLayerRecursively(child, layer); });
}

namespace TransformExtensions {

void SetGlobalX(SceneObject& object, float value) {
    object.SetPosition(object.Position().WithX(value));
}
void SetGlobalY(SceneObject& object, float value) {
    object.SetPosition(object.Position().WithY(value));
}
void SetGlobalZ(SceneObject& object, float value) {
    object.SetPosition(object.Position().WithZ(value));
}

void SetLocalX(SceneObject& object, float value) {
    object.SetLocalPosition(object.LocalPosition().WithX(value));
}
void SetLocalY(SceneObject& object, float value) {
    object.SetLocalPosition(object.LocalPosition().WithY(value));
}
void SetLocalZ(SceneObject& object, float value) {
    object.SetLocalPosition(object.LocalPosition().WithZ(value));
}

void SetAnchoredX(RectTransform& rect, float value) {
    rect.SetAnchoredPosition(rect.AnchoredPosition().WithX(value));
}
void SetAnchoredY(RectTransform& rect, float value) {
    rect.SetAnchoredPosition(rect.AnchoredPosition().WithY(value));
}
void SetAnchoredZ(RectTransform& rect, float value) {
    SetLocalZ(rect.Owner(), value);
}

bool CheckParent(const SceneObject& object, const SceneObject& parent) {
    return &object != &parent && object.IsWithin(parent);
}

}  // namespace TransformExtensions

Vector3 VectorExtentions::SuperSmoothLerp(Vector3 currentPos, Vector3 targetOldPos, Vector3 targetCurrentPos,
                                          float time, float speed) {
    // Solves the exponential approach exactly for a target moving evenly during the step. `lag` is
    // the distance at which the follower would trail for good. On one axis, with the target going
    // from 0 to 1, the follower at 0 and a decay of 1, the result is 1 - 1 + exp(-1), about 0.37.
    const float decay = speed * time;
    const Vector3 lag = (targetCurrentPos - targetOldPos) / decay;
    return targetCurrentPos - lag + (currentPos - targetOldPos + lag) * std::exp(-decay);
}

}  // namespace vehicles
