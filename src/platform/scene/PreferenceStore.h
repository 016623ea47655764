#pragma once

#include <string_view>

#include "platform/core/Json.h"

namespace platform {

/// The player's choices on this device: whole numbers by key. Every change is written to the data folder at once.
class PreferenceStore {
public:
    PreferenceStore();

    static int GetInt(std::string_view key, int fallback = 0);
    static bool HasKey(std::string_view key);
    static void SetInt(std::string_view key, int value);

private:
    Json m_Values = Json::Object();
};

}  // namespace platform
