/*
 * Enters the parameter classes and their settings classes into the given type registry. Most go in
 * under an explicit name, because names like `FloatParameter` are only aliases of template
 * instances and a C++ alias leaves no name of its own at run time. `ExposedParameter`, its
 * `Settings` and the last two parameters are entered without one.
 */
#include "statemachine/model/data/TypedParameters.h"

#include "platform/core/TypeRegistry.h"

namespace statemachine {

void RegisterParameterTypes(TypeRegistry& types) {
    types.Add<ExposedParameter, ExposedParameter::Settings>();
    types.Add<ColorSettings>("ColorSettings");
    types.Add<GradientSettings>("GradientSettings");
    types.Add<FloatSettings>("FloatSettings");
    types.Add<IntSettings>("IntSettings");
    types.Add<Vector2Settings>("Vector2Settings");

    types.Add<ColorParameter>("ColorParameter");
    types.Add<FloatParameter>("FloatParameter");
    types.Add<Vector2Parameter>("Vector2Parameter");
    types.Add<Vector3Parameter>("Vector3Parameter");
    types.Add<Vector4Parameter>("Vector4Parameter");
    types.Add<IntParameter>("IntParameter");
    types.Add<Vector2IntParameter>("Vector2IntParameter");
    types.Add<Vector3IntParameter>("Vector3IntParameter");
    types.Add<DoubleParameter>("DoubleParameter");
    types.Add<LongParameter>("LongParameter");
    types.Add<StringParameter>("StringParameter");
    types.Add<RectParameter>("RectParameter");
    types.Add<RectIntParameter>("RectIntParameter");
    types.Add<BoundsParameter>("BoundsParameter");
    types.Add<BoundsIntParameter>("BoundsIntParameter");
    types.Add<AnimationCurveParameter>("AnimationCurveParameter");
    types.Add<SceneObjectParameter>("SceneObjectParameter");
    types.Add<BoolParameter>("BoolParameter");
    types.Add<Texture2DParameter>("Texture2DParameter");
    types.Add<MeshParameter>("MeshParameter");
    types.Add<MaterialParameter>("MaterialParameter");
    // These two are classes in their own right, not aliases, so they can be told apart from
    // `Texture2DParameter` and the gradient template they derive from.
    types.Add<RenderTextureParameter, GradientParameter>();
}

}  // namespace statemachine
