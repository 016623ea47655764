/*
 * Reads bindings from JSON, writes them back, and combines the values of a binding's paths into
 * one. The key lists tie these together: the place of a key in its list is also the place of its
 * path in Paths and of its value in the parts given to Combine. Nothing else records the form, so
 * the number of paths has to tell it: one, two or four.
 */
#include "platform/input/InputBinding.h"

#include <algorithm>

#include "platform/core/Codec.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/input/CallText.h"
#include "platform/input/InputSystem.h"

namespace platform {
namespace {

constexpr std::string_view kSingleKeys[] = {"Path"};
constexpr std::string_view kAxisKeys[] = {"Negative", "Positive"};
constexpr std::string_view kVectorKeys[] = {"Up", "Down", "Left", "Right"};
// Each form needs its own length, by which Combine and Write recognise it, and its own first key,
// by which Read does. A form with more than four keys would overrun the array in
// InputAction::ReadBinding.
constexpr std::span<const std::string_view> kForms[] = {kSingleKeys, kAxisKeys, kVectorKeys};

std::string ReadPath(const Json& json, Reader& reader) {
    std::string path;
    reader.Read(path, json);
    try {
        Input().CheckPath(path);
    } catch (const std::invalid_argument& error) {
        reader.Fail(error.what());
    }
    return path;
}

Vector2 ReadProcessor(const Json& json, Reader& reader) {
    std::string text;
    reader.Read(text, json);
    const CallText call(text);
    if (call.Name() != "ScaleVector2") reader.Fail(Format("unknown processor \"{0}\" (use ScaleVector2)", call.Name()));
    // Starts at one, so a parameter that is left out changes nothing: "ScaleVector2(x=2)" gives
    // (2, 1).
    Vector2 factor = Vector2::One;
    try {
        call.ReadArguments({{"x", factor.x}, {"y", factor.y}});
    } catch (const std::invalid_argument& error) {
        reader.Fail(error.what());
    }
    return factor;
}

}  // namespace

bool InputBinding::IsInGroup(std::string_view group) const {
    // Compares whole names, so "Pad" does not match a binding in "Gamepad;Keyboard".
    return std::ranges::count(Split(Groups, ';'), group) > 0;
}

InputValue InputBinding::Combine(std::span<const InputValue> parts) const {
    const auto axis = [&](int negative, int positive) {
        // Opposite keys held together cancel out: 1 - 1 = 0.
        return parts[positive].Magnitude() - parts[negative].Magnitude();
    };
    // A single control keeps its sign and all its axes. There must be at least one part.
    InputValue value = parts[0];
    if (parts.size() == std::size(kAxisKeys)) value = axis(0, 1);
    // In key order, x is right minus left and y is up minus down. Up and Right together give (1,
    // 1), which is shortened to about (0.71, 0.71) so that diagonals are no faster.
    if (parts.size() == std::size(kVectorKeys)) value = ClampLength(Vector2{axis(2, 3), axis(1, 0)}, 1);
    // Scaling comes after the clamp, so a factor above 1 can make the result longer than 1. The z
    // axis is multiplied by 1 and stays as it is.
    return Scale(value.Axes, ToVector3(Factor, 1));
}

void Codec<InputBinding>::Read(InputBinding& binding, const Json& json, Reader& reader) {
    binding = {};
    if (json.IsText()) return binding.Paths.push_back(ReadPath(json, reader));

    reader.ExpectKeys(json,
                      {"Name", "Path", "Negative", "Positive", "Up", "Down", "Left", "Right", "Processor", "Groups"});
    // The first key alone picks the form, in the order of kForms: "Path" wins over "Up" if both
    // are given, and "Positive" without "Negative" matches none.
    const auto form = std::ranges::find_if(kForms, [&](auto keys) { return json.Find(keys.front()) != nullptr; });
    if (form == std::end(kForms))
        reader.Fail(R"(a binding needs "Path", "Negative" and "Positive", or "Up" and the rest)");
    for (const std::string_view key : *form) {
        const Reader::Step step = reader.Enter(key);
        binding.Paths.push_back(ReadPath(json[key], reader));
    }
    if (const Json* processor = json.Find("Processor")) {
        const Reader::Step step = reader.Enter("Processor");
        binding.Factor = ReadProcessor(*processor, reader);
    }
    reader.ReadMember(binding.Groups, json, "Groups");
    // Has to follow the loop above, because the number of paths read there decides whether this is
    // a composite.
    if (binding.IsComposite()) {
        reader.ReadMember(binding.Name, json, "Name");
    } else if (json.Find("Name")) {
        const Reader::Step step = reader.Enter("Name");
        reader.Fail("only a composite has a name");
    }
}

Json Codec<InputBinding>::Write(const InputBinding& binding) {
    // Writes the object form even for a binding that was read from a plain text, with the factor
    // spelled out even when it is one.
    Json json = Json::Object({{"Processor", Format("ScaleVector2(x={0},y={1})", binding.Factor.x, binding.Factor.y)},
                              {"Groups", binding.Groups}});
    for (const auto keys : kForms) {
        // The lengths differ, so at most one form passes; a binding without paths is written
        // without any.
        if (keys.size() != binding.Paths.size()) continue;
        for (size_t i = 0; i < keys.size(); ++i) json.Set(keys[i], binding.Paths[i]);
    }
    if (!binding.Name.empty()) json.Set("Name", binding.Name);
    return json;
}

}  // namespace platform
