#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace platform {

/// The palette of the designers' tools.
struct ColorTheme {
    enum class Type { TextNormal, TextLight, White, Gray, Red, Green, Blue, Yellow, Purple, Pink, Teal };

    static Color Get(Type type);
};

/// The picture of a node or a settings page: an emblem that follows from the icon's name, in one colour, with an
/// optional second icon over its lower right quarter.
class EditorIcon {
public:
    static constexpr int kSize = 64;  // pixels each way
    using Overlay = std::shared_ptr<const EditorIcon>;

    /// `name` must outlive the icon, as a literal does.
    EditorIcon(std::string_view name, Color tint, Overlay overlay = nullptr)
        : m_Name(name), m_Tint(tint), m_Overlay(std::move(overlay)) {}
    EditorIcon(std::string_view name, ColorTheme::Type tint, Overlay overlay = nullptr)
        : EditorIcon(name, ColorTheme::Get(tint), std::move(overlay)) {}

    std::string_view Name() const { return m_Name; }
    Color Tint() const { return m_Tint; }
    /// RGBA, row by row from the top.
    std::vector<std::uint8_t> Bytes() const;

private:
    Color PixelAt(int x, int y) const;

    std::string_view m_Name;
    Color m_Tint;
    Overlay m_Overlay;
};

template <std::size_t Length>
struct IconName {
    constexpr IconName(const char (&text)[Length]) { std::char_traits<char>::copy(Text, text, Length); }
    char Text[Length];
};

/// An icon class in one line: `using IconEye = NamedIcon<"Eye">;`
template <IconName kName>
struct NamedIcon : EditorIcon {
    explicit NamedIcon(Color tint, Overlay overlay = nullptr) : EditorIcon(kName.Text, tint, std::move(overlay)) {}
    explicit NamedIcon(ColorTheme::Type tint, Overlay overlay = nullptr)
        : EditorIcon(kName.Text, tint, std::move(overlay)) {}
};

}  // namespace platform
