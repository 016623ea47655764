#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/host/Gl.h"

struct _TTF_Font;

namespace platform {

/// Lines of text, drawn at the very size that they have on screen and kept for as long as they show.
class TextTextures {
public:
    TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;
    ~TextTextures();

    /// The line's coverage in the red channel, top row first; none for a line that draws nothing.
    const GlTexture* Line(std::string_view text, int pixelSize, bool bold);
    int LineHeight(int pixelSize, bool bold);
    void EndFrame();

private:
    struct CachedLine {
        std::optional<GlTexture> Image;
        bool Used = false;
    };

    /// Throws when the font is not installed.
    _TTF_Font* Font(int pixelSize, bool bold);

    std::map<std::pair<int, bool>, _TTF_Font*> m_Fonts;
    std::map<std::tuple<int, bool, std::string>, CachedLine> m_Lines;
};

}  // namespace platform
