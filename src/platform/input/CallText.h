#pragma once

#include <initializer_list>
#include <string_view>

namespace platform {

/// How action maps spell a processor or an interaction: "Name" or "Name(x=0.2,y=0.2)".
class CallText {
public:
    struct Parameter {
        std::string_view Name;
        float& Value;
    };

    /// Keeps views of `text`.
    explicit CallText(std::string_view text);

    std::string_view Name() const { return m_Name; }
    /// Overwrites the parameters that the text gives. Throws `std::invalid_argument` when it gives anything else.
    void ReadArguments(std::initializer_list<Parameter> parameters) const;

private:
    std::string_view m_Name;
    std::string_view m_Arguments;
};

}  // namespace platform
