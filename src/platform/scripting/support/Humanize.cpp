/*
 * Starts a new, capitalised word after a gap and wherever an upper-case letter follows a
 * lower-case one, so "maxHP_left" gives "Max HP Left".
 */
#include "platform/scripting/support/Humanize.h"

#include <cctype>

namespace platform {

std::string Humanize(std::string_view name) {
    const auto isGap = [](unsigned char letter) { return letter == ' ' || letter == '_' || letter == '-'; };

    std::string words;
    unsigned char previous = ' ';
    for (const unsigned char letter : name) {
        const bool startsWord = isGap(previous) || (std::islower(previous) && std::isupper(letter));
        // Set before gaps are skipped, so that the letter after one starts a word.
        previous = letter;
        if (isGap(letter)) continue;
        if (startsWord && !words.empty()) words += ' ';
        words += static_cast<char>(startsWord ? std::toupper(letter) : letter);
    }
    return words;
}

}  // namespace platform
