#include "platform/core/Format.h"

#include <fmt/args.h>

namespace platform {

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    if (arguments.size() == 0) return std::string(pattern);

    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const FormatArgument& argument : arguments) {
        switch (argument.Is) {
            case FormatArgument::Kind::Integer: store.push_back(argument.Integer); break;
            case FormatArgument::Kind::Float: store.push_back(static_cast<float>(argument.Real)); break;
            case FormatArgument::Kind::Double: store.push_back(argument.Real); break;
            case FormatArgument::Kind::Text: store.push_back(fmt::string_view(argument.Text)); break;
        }
    }
    return fmt::vformat(pattern, store);
}

}  // namespace platform
