/*
 * Converts plain values, whole numbers and enumerations to and from Json. For the plain types,
 * Codec<T>::Read and Write pass on to the Decode or Encode overload for T, and compound types
 * build on the overloads of their parts. The functions in detail serve the integer and enumeration
 * codecs of the header. Bad input is reported through the reader, and the code after a failed
 * check relies on Fail and FailExpecting not returning.
 */
#include "platform/core/Codec.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/core/Color.h"
#include "platform/core/Curve.h"
#include "platform/core/Format.h"
#include "platform/core/Geometry.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Text.h"
#include "platform/core/Vector.h"

namespace platform {
namespace {

void Decode(bool& value, const Json& json, Reader& reader) {
    if (!json.IsBool()) reader.FailExpecting("true or false", json);
    value = json.AsBool();
}

void Decode(double& value, const Json& json, Reader& reader) {
    using Limits = std::numeric_limits<double>;
    // JSON numbers cannot express infinity or NaN, so these three arrive as texts.
    if (json.IsNumber()) {
        value = json.AsNumber();
    } else if (json.AsText() == "Infinity" || json.AsText() == "-Infinity") {
        value = json.AsText().front() == '-' ? -Limits::infinity() : Limits::infinity();
    } else if (json.AsText() == "NaN") {
        value = Limits::quiet_NaN();
    } else {
        reader.FailExpecting("a number", json);
    }
}

void Decode(float& value, const Json& json, Reader& reader) {
    // Half a unit above the largest float: the shortest decimal of that float lies in between.
    constexpr double kOverflow = 0x1.ffffffp127;
    constexpr double kLargest = std::numeric_limits<float>::max();
    double wide = 0;
    Decode(wide, json, reader);
    if (std::isfinite(wide) && std::abs(wide) >= kOverflow) reader.FailExpecting("a number below 3.4e38", json);
    // The text 3.4028235e38 lies just above the largest float and is clamped down to it, while
    // 1e39 has already failed. Infinities and NaN skip the clamp and stay what they are.
    value = static_cast<float>(std::isfinite(wide) ? std::clamp(wide, -kLargest, kLargest) : wide);
}

void Decode(std::string& value, const Json& json, Reader& reader) {
    if (!json.IsText()) reader.FailExpecting("a text", json);
    value = json.AsText();
}

void Decode(Json& value, const Json& json, Reader&) {
    value = json;
}

/// The first `N` numbers of a list of `length` items.
template <std::size_t N>
std::array<float, N> Numbers(const Json& json, std::string_view form, Reader& reader, std::size_t length = N) {
    // The length is checked before any item is indexed. It may exceed N: a weighted curve key has
    // 6 items, of which only the first 4 are read here.
    if (!json.IsArray() || json.Size() != length) reader.FailExpecting(form, json);
    std::array<float, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) Decode(numbers[i], json.Items()[i], reader);
    return numbers;
}

void Decode(Vector2& value, const Json& json, Reader& reader) {
    const auto [x, y] = Numbers<2>(json, "[x, y]", reader);
    value = {x, y};
}

void Decode(Vector3& value, const Json& json, Reader& reader) {
    const auto [x, y, z] = Numbers<3>(json, "[x, y, z]", reader);
    value = {x, y, z};
}

void Decode(Quaternion& value, const Json& json, Reader& reader) {
    // Only a size of 4 selects the raw components. Any other size is tried as Euler angles, so the
    // error for a wrong length names that form.
    if (json.Size() == 4) {
        const auto [x, y, z, w] = Numbers<4>(json, "[x, y, z, w]", reader);
        value = {x, y, z, w};
    } else {
        const auto [x, y, z] = Numbers<3>(json, "[x, y, z] in degrees", reader);
        value = Quaternion::Euler(x, y, z);
    }
}

std::optional<Color> ParseHexColor(std::string text) {
    // A color without alpha becomes opaque: "#ff8000" is read as "#ff8000ff", which gives r = 1, g
    // = 128 / 255, b = 0 and a = 1.
    if (text.size() == 7) text += "ff";
    if (text.size() != 9 || text.front() != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The parse has to reach the end of the text, so a single character that is not a hex digit
    // rejects the whole color. Eight digits fill the 32 bits exactly and cannot overflow.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

void Decode(Color& value, const Json& json, Reader& reader) {
    constexpr std::string_view kForm = "\"#rrggbb\" or [r, g, b, a]";
    if (const std::optional<Color> color = ParseHexColor(json.AsText())) {
        value = *color;
    } else if (json.Size() == 3) {
        const auto [r, g, b] = Numbers<3>(json, kForm, reader);
        value = {r, g, b, 1};
    } else {
        // Whatever matched no other form ends up here, a malformed hex text included, and fails
        // with a message that names both forms.
        const auto [r, g, b, a] = Numbers<4>(json, kForm, reader);
        value = {r, g, b, a};
    }
}

void Decode(Rect& value, const Json& json, Reader& reader) {
    const auto [x, y, width, height] = Numbers<4>(json, "[x, y, width, height]", reader);
    value = {x, y, width, height};
}

void Decode(Bounds& value, const Json& json, Reader& reader) {
    reader.ExpectKeys(json, {"Center", "Extents"});
    reader.ReadMember(value.Center, json, "Center");
    reader.ReadMember(value.Extents, json, "Extents");
}

void Decode(LayerMask& value, const Json& json, Reader& reader) {
    if (!json.IsArray() && json.AsText() != "all") reader.FailExpecting("a list of layers or \"all\"", json);
    // After the check above, a text can only be "all". The mask is replaced, not added to, and a
    // list then sets its layers one by one.
    value = json.IsText() ? LayerMask::All() : LayerMask{};
    for (const Json& layer : json.Items()) {
        value = value | LayerMask::Of(static_cast<int>(detail::ReadInteger(layer, 0, kLayerCount - 1, reader)));
    }
}

CurveKey DecodeKey(const Json& json, Reader& reader) {
    const bool hasWeights = json.Size() == 6;
    // The weights stay out of Numbers because either may be null, which does not decode as a
    // number. [0, 1, 0, 2, null, 0.5] weights only the out side and leaves InWeight at its
    // default. Five items fail, since anything but 6 is held to a length of 4.
    const auto numbers = Numbers<4>(json, "[time, value, inTangent, outTangent]", reader, hasWeights ? 6 : 4);
    CurveKey key;
    key.Time = numbers[0];
    key.Value = numbers[1];
    key.InTangent = numbers[2];
    key.OutTangent = numbers[3];
    key.WeightedIn = hasWeights && !json.Items()[4].IsNull();
    key.WeightedOut = hasWeights && !json.Items()[5].IsNull();
    if (key.WeightedIn) Decode(key.InWeight, json.Items()[4], reader);
    if (key.WeightedOut) Decode(key.OutWeight, json.Items()[5], reader);
    return key;
}

void Decode(Curve& value, const Json& json, Reader& reader) {
    if (!json.IsArray()) reader.FailExpecting("a list of [time, value]", json);
    // The first item decides the form for the whole list, so points and keys cannot be mixed. An
    // empty list gives a curve without keys.
    const bool arePoints = json.Size() > 0 && json.Items().front().Size() == 2;
    std::vector<Vector2> points;
    std::vector<CurveKey> keys;
    for (const Json& item : json.Items()) {
        // One of the two vectors stays empty, so the sum of their sizes is the index of this item.
        const Reader::Step step = reader.Enter(points.size() + keys.size());
        arePoints ? Decode(points.emplace_back(), item, reader) : keys.push_back(DecodeKey(item, reader));
        // Curves sort by time, and NaN has no place in that order; an infinite time would leave a
        // segment without a usable span.
        if (!std::isfinite(arePoints ? points.back().x : keys.back().Time)) reader.FailExpecting("a finite time", item);
    }
    value = arePoints ? Curve::Through(std::move(points)) : Curve(std::move(keys));
}

// Catches the types without an overload of their own, which Json can be built from directly. An
// exact overload wins over this template.
template <class T>
Json Encode(const T& value) {
    return Json(value);
}
Json Encode(const Vector2& value) {
    return Json::Array({value.x, value.y});
}
Json Encode(const Vector3& value) {
    return Json::Array({value.x, value.y, value.z});
}
Json Encode(const Quaternion& value) {
    return Json::Array({value.x, value.y, value.z, value.w});
}
Json Encode(const Color& value) {
    return Json::Array({value.r, value.g, value.b, value.a});
}
Json Encode(const Rect& value) {
    return Json::Array({value.x, value.y, value.width, value.height});
}
// Has to come after the Vector3 overload; otherwise the calls in here would pick the generic
// template.
Json Encode(const Bounds& value) {
    return Json::Object({{"Center", Encode(value.Center)}, {"Extents", Encode(value.Extents)}});
}

Json Encode(const LayerMask& value) {
    if (value == LayerMask::All()) return "all";
    Json layers = Json::Array();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (value.Contains(layer)) layers.Append(layer);
    }
    return layers;
}

Json Encode(const Curve& value) {
    Json keys = Json::Array();
    for (const CurveKey& key : value.Keys()) {
        // Writes the key form even for a curve that was read from points. A key takes 4 items, or
        // 6 as soon as one side is weighted, with null for the other side, just as DecodeKey
        // expects.
        Json& item = keys.Append(Json::Array({key.Time, key.Value, key.InTangent, key.OutTangent}));
        if (!key.WeightedIn && !key.WeightedOut) continue;
        item.Append(key.WeightedIn ? Json(key.InWeight) : Json());
        item.Append(key.WeightedOut ? Json(key.OutWeight) : Json());
    }
    return keys;
}

/// Plain values count up and so pass 3 on their way to 4; flags do not.
bool AreFlags(std::span<const Enumerator> enumerators) {
    const auto has = [&](long long value) { return std::ranges::count(enumerators, value, &Enumerator::Value) > 0; };
    // Values 1, 2, 4 count as flags and 0 to 4 as plain. An enumeration without a 4 is treated as
    // plain.
    return has(4) && !has(3);
}

long long ValueNamed(const Json& name, std::span<const Enumerator> enumerators, const Reader& reader) {
    std::vector<std::string> known;
    for (const Enumerator& enumerator : enumerators) {
        if (enumerator.Name == name.AsText()) return enumerator.Value;
        // The list is complete only when no name matched, which is when the messages below need it
        // for an example or a suggestion.
        known.push_back(enumerator.Name);
    }
    if (!name.IsText()) reader.FailExpecting(Format("a name such as \"{0}\"", known.empty() ? "" : known[0]), name);
    reader.Fail(Format("unknown value \"{0}\"{1}", name.AsText(), DidYouMean(name.AsText(), known)));
}

}  // namespace

template <PlainValue T>
void Codec<T>::Read(T& value, const Json& json, Reader& reader) {
    Decode(value, json, reader);
}

template <PlainValue T>
Json Codec<T>::Write(const T& value) {
    return Encode(value);
}

// The members are defined in this file and not in the header, so each type that PlainValue admits
// needs its instantiation here, or its users fail to link.
template struct Codec<bool>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vector2>;
template struct Codec<Vector3>;
template struct Codec<Quaternion>;
template struct Codec<Color>;
template struct Codec<Rect>;
template struct Codec<Bounds>;
template struct Codec<LayerMask>;
template struct Codec<Curve>;
template struct Codec<Json>;

namespace detail {

long long ReadInteger(const Json& json, double lowest, double highest, const Reader& reader) {
    constexpr double kLargestExact = 9007199254740992.0;
    // Beyond 2^53 a double skips whole numbers. Narrowing the limits also keeps the final cast in
    // range for 64-bit types, whose maximum rounds up when converted to double.
    lowest = std::max(lowest, -kLargestExact);
    highest = std::min(highest, kLargestExact);
    const double number = json.AsNumber();
    // NaN fails here because it differs from itself. Infinity equals its own truncation and is
    // stopped by the range check below.
    if (!json.IsNumber() || number != std::trunc(number)) reader.FailExpecting("a whole number", json);
    if (number < lowest || number > highest) reader.FailExpecting(Format("{0} to {1}", lowest, highest), json);
    return static_cast<long long>(number);
}

long long ReadEnum(const Json& json, std::span<const Enumerator> enumerators, const Reader& reader) {
    // A single name is accepted for flags as well. In a list the values are combined: names for 1
    // and 4 give 5, and an empty list gives 0.
    if (!json.IsArray() || !AreFlags(enumerators)) return ValueNamed(json, enumerators, reader);
    long long flags = 0;
    for (const Json& name : json.Items()) flags |= ValueNamed(name, enumerators, reader);
    return flags;
}

Json WriteEnum(long long value, std::span<const Enumerator> enumerators) {
    Json flags = Json::Array();
    for (const Enumerator& enumerator : enumerators) {
        // An exact match wins over the flags gathered so far, so a named combination is written as
        // one name. With flags 1, 2 and 4, the value 5 becomes a list of two names.
        if (enumerator.Value == value) return enumerator.Name;
        // An enumerator of 0 would pass the bit test for every value, so it is left out.
        if (enumerator.Value != 0 && (value & enumerator.Value) == enumerator.Value) flags.Append(enumerator.Name);
    }
    return flags;
}

}  // namespace detail
}  // namespace platform
