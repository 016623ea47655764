/*
 * Builds the parameter classes from one template that stores a `T` and passes it in and out as an
 * `AnyValue`. The second template argument picks the settings class that `CreateSettings` makes
 * for the parameter. Settings are layered in the same way: a mode, then optionally a range, with
 * each layer describing and comparing its own fields and leaving the rest to its base.
 */
#pragma once

#include "platform/core/Curve.h"
#include "platform/core/Geometry.h"
#include "platform/render/Material.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/SceneObject.h"
#include "statemachine/model/data/ExposedParameter.h"
#include "statemachine/model/data/ParameterValues.h"

namespace statemachine {

// A mode enumeration must have a member called `Default`, since `ModeSettings` starts from it.
enum class ColorMode { Default, HDR };
enum class GradientColorMode { Default, HDR };
enum class FloatMode { Default, Slider };
enum class IntMode { Default, Slider };
enum class Vector2Mode { Default, MinMaxSlider };

template <class Mode>
struct ModeSettings : ExposedParameter::Settings {
    Mode mode = Mode::Default;

    static void Describe(TypeBuilder<ModeSettings>& type) { type.Field("mode", &ModeSettings::mode); }
    // The cast gives null for settings of another class, so these compare as unequal instead of
    // failing.
    bool Equals(const Settings& other) const override {
        const auto* same = dynamic_cast<const ModeSettings*>(&other);
        return same && Settings::Equals(other) && mode == same->mode;
    }
};

// `kMax` is a whole number even for float ranges and is converted to `Number`: `FloatSettings`
// starts as 0 to 1 and `IntSettings` as 0 to 10.
template <class Mode, class Number, int kMax>
struct RangeSettings final : ModeSettings<Mode> {
    Number min = 0;
    Number max = kMax;

    static void Describe(TypeBuilder<RangeSettings>& type) {
        type.template Base<ModeSettings<Mode>>().Field("min", &RangeSettings::min).Field("max", &RangeSettings::max);
    }
    bool Equals(const ExposedParameter::Settings& other) const override {
        const auto* same = dynamic_cast<const RangeSettings*>(&other);
        return same && ModeSettings<Mode>::Equals(other) && min == same->min && max == same->max;
    }
};

using ColorSettings = ModeSettings<ColorMode>;
using GradientSettings = ModeSettings<GradientColorMode>;
using FloatSettings = RangeSettings<FloatMode, float, 1>;
using IntSettings = RangeSettings<IntMode, int, 10>;
using Vector2Settings = RangeSettings<Vector2Mode, float, 1>;

/// A parameter whose value is always a `T`.
template <class T, class OwnSettings = ExposedParameter::Settings>
class TypedParameter : public ExposedParameter {
public:
    // Describing the class also makes `T` known to `DataType::Find`, which finds only types that
    // `DataTypeOf` has been asked for. A stored value that names its type depends on this.
    static void Describe(TypeBuilder<TypedParameter>& builder) {
        RegisterDataTypes<T>();
        builder.Field("val", &TypedParameter::m_Val);
    }

    std::shared_ptr<Settings> CreateSettings() const override { return New<OwnSettings>(); }
    AnyValue GetValue() const override { return AnyValue::Of(m_Val); }
    // None resets the value where `kMayBeNone` holds and otherwise throws `InvalidCast`, as does a
    // value of another type: an int is not accepted by a `FloatParameter`. The throw comes before
    // the assignment, so the old value stays.
    void SetValue(const AnyValue& value) override { m_Val = kMayBeNone && !value.HasValue() ? T{} : value.As<T>(); }
    const DataType& GetValueType() const override { return DataTypeOf<T>(); }

private:
    // References must be among these: `GetValue` turns an empty reference into none, and
    // `SetValue` has to take that back.
    static constexpr bool kMayBeNone = detail::kIsReference<T> || AnyOf<T, std::string, Curve, Gradient>;

    T m_Val{};
};

using ColorParameter = TypedParameter<Color, ColorSettings>;
using FloatParameter = TypedParameter<float, FloatSettings>;
using Vector2Parameter = TypedParameter<Vector2, Vector2Settings>;
using Vector3Parameter = TypedParameter<Vector3>;
using Vector4Parameter = TypedParameter<Vector4>;
using IntParameter = TypedParameter<int, IntSettings>;
using Vector2IntParameter = TypedParameter<Vector2Int>;
using Vector3IntParameter = TypedParameter<Vector3Int>;
using DoubleParameter = TypedParameter<double>;
using LongParameter = TypedParameter<std::int64_t>;
using StringParameter = TypedParameter<std::string>;
using RectParameter = TypedParameter<Rect>;
using RectIntParameter = TypedParameter<RectInt>;
using BoundsParameter = TypedParameter<Bounds>;
using BoundsIntParameter = TypedParameter<BoundsInt>;
using AnimationCurveParameter = TypedParameter<Curve>;
using SceneObjectParameter = TypedParameter<Ref<SceneObject>>;
using BoolParameter = TypedParameter<bool>;
using Texture2DParameter = TypedParameter<Ref<Texture>>;
using MeshParameter = TypedParameter<Ref<Mesh>>;
using MaterialParameter = TypedParameter<Ref<Material>>;

/// The renderer has one kind of texture, so this differs from `Texture2DParameter` in name only.
class RenderTextureParameter final : public Texture2DParameter {};

class GradientParameter final : public TypedParameter<Gradient, GradientSettings> {
public:
    static void Describe(TypeBuilder<GradientParameter>& builder) {
        // Inside this class `TypedParameter` stands for the exact base, `TypedParameter<Gradient,
        // GradientSettings>`, so its `val` field is described first and `hdrVal` is added to it.
        builder.Base<TypedParameter>().Field("hdrVal", &GradientParameter::m_HdrVal);
    }

private:
    Gradient m_HdrVal;
};

void RegisterParameterTypes(TypeRegistry& types);

}  // namespace statemachine
