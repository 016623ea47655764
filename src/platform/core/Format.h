#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Enum.h"

namespace platform {

/// One argument of `Format`: a number, a flag, a text, an enumeration (by name) or anything with a `ToString()`.
struct FormatArgument {
    enum class Kind { Integer, Float, Double, Text };

    template <class T>
    FormatArgument(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            Text = value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            Text = value;
        } else if constexpr (std::is_integral_v<T>) {
            Is = Kind::Integer;
            Integer = static_cast<long long>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            Is = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
            Real = value;
        } else if constexpr (std::is_enum_v<T>) {
            Text = EnumName(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            Text = std::string_view(value);
        } else {
            Text = value.ToString();
        }
    }

    Kind Is = Kind::Text;
    long long Integer = 0;
    double Real = 0;
    std::string Text;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills "{0}", "{1:.2f}" and so on. A float prints its shortest form: 1.1, not 1.100000.
/// Without arguments the pattern is taken as it stands, braces included.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace platform
