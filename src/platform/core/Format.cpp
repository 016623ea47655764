#include "platform/core/Format.h"

#include <fmt/args.h>

#include <utility>

namespace platform {

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    if (arguments.size() == 0) return std::string(pattern);

    // One store for every call keeps the room that it has grown, so that formatting allocates at most the text; a
    // call made while it is in use, which nothing does today, gets a store of its own. Never freed: what is released
    // while the program exits may still format its log.
    using Store = fmt::dynamic_format_arg_store<fmt::format_context>;
    static thread_local Store* const shared = new Store;
    static thread_local bool isSharedInUse = false;
    Store own;
    const bool usesShared = !std::exchange(isSharedInUse, true);
    Store& store = usesShared ? *shared : own;
    store.clear();
    struct Release {
        bool Owns;
        ~Release() {
            if (Owns) isSharedInUse = false;
        }
    } release{usesShared};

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
