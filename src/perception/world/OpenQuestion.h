#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace perception {

/// Lists a subject, for the length of a scope, as one whose level is being worked out. A level depends on getters,
/// which may ask for that very level: think of a bush that both shades a target and hides it better in the dark.
class OpenQuestion {
public:
    using Subjects = std::vector<std::int32_t>;  // instance ids

    OpenQuestion(Subjects& open, std::int32_t subject) : m_Open(open) { open.push_back(subject); }
    OpenQuestion(const OpenQuestion&) = delete;
    ~OpenQuestion() { m_Open.pop_back(); }

    /// Whether it came up while answering the same question.
    bool IsCircular() const { return std::ranges::count(m_Open, m_Open.back()) > 1; }

private:
    Subjects& m_Open;
};

}  // namespace perception
