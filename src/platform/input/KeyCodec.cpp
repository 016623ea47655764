/*
 * Converts keys to and from JSON names; reading compares the text with what Write gives for each
 * key, so both directions share one spelling.
 */
#include "platform/input/KeyCodec.h"

#include "platform/core/Text.h"

namespace platform {

void Codec<Key>::Read(Key& key, const Json& json, Reader& reader) {
    std::vector<std::string> known;
    for (int value = 0; value <= int(Key::ImeSelected); ++value) {
        // Doubles as the loop's candidate, so an unknown name leaves ImeSelected here.
        key = Key(value);
        if (EqualsIgnoringCase(known.emplace_back(Write(key).AsText()), json.AsText())) return;
    }
    reader.Fail("unknown key " + json.Dump() + DidYouMean(json.AsText(), known));
}

Json Codec<Key>::Write(Key key) {
    return key == Key::None ? "none" : ControlName(key);
}

}  // namespace platform
