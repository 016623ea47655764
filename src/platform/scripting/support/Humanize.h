#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A name as words for people to read: "goHome", "go_home" and "go-home" all give "Go Home".
std::string Humanize(std::string_view name);

}  // namespace platform
