/*
 * Cuts a text such as "Hold(duration=1)" into a name and the text between the parentheses, then
 * reads that inner text into floats that the caller passes by reference. The constructor accepts
 * any text; wrong arguments only come to light in ReadArguments.
 */
#include "platform/input/CallText.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace platform {
namespace {

// from_chars stops at the first character it cannot use, so comparing with the end is what refuses
// "0.2abc".
bool ReadNumber(std::string_view text, float& number) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && rest == end;
}

}  // namespace

CallText::CallText(std::string_view text) : m_Name(text) {
    const size_t open = text.find('(');
    // Without a closing parenthesis the whole text stays the name, so the caller's check of the
    // name refuses it.
    if (open == std::string_view::npos || !text.ends_with(')')) return;
    m_Name = text.substr(0, open);
    m_Arguments = text.substr(open + 1, text.size() - open - 2);
}

void CallText::ReadArguments(std::initializer_list<Parameter> parameters) const {
    if (m_Arguments.empty()) return;
    for (std::string_view argument : Split(m_Arguments, ',')) {
        if (argument.starts_with(' ')) argument.remove_prefix(1);
        const auto sides = Split(argument, '=');
        const auto parameter = std::ranges::find(parameters, sides.front(), &Parameter::Name);
        if (sides.size() == 2 && parameter != parameters.end() && ReadNumber(sides[1], parameter->Value)) continue;

        // Arguments before the wrong one have already been stored when this throws.
        std::string expected;
        for (const Parameter& known : parameters) expected += Format(" {0}=NUMBER", known.Name);
        throw std::invalid_argument(Format("{0} cannot use \"{1}\" (it takes{2})", m_Name, argument, expected));
    }
}

}  // namespace platform
