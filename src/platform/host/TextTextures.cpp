/*
 * Draws lines of text into single-channel textures with SDL_ttf and caches them by pixel size,
 * weight and text. Line marks what it returns as used, and EndFrame drops the lines left unmarked
 * since its last call, so a returned pointer holds until then. Fonts are opened on first use and
 * stay open until the destructor.
 */
#include "platform/host/TextTextures.h"

#include <SDL_ttf.h>

#include "platform/host/HostError.h"

namespace platform {
namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

void Rasterize(TTF_Font* font, const std::string& text, std::optional<GlTexture>& image) {
    // The shaded form has one byte for each pixel, and that byte is its coverage.
    SDL_Surface* const surface = TTF_RenderUTF8_Shaded(font, text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255});
    // The entry then stays cached without an image, so the line is not tried again while it is in
    // use.
    if (!surface) return;
    // The new texture is left bound, which is where the upload below goes.
    image.emplace(glm::ivec2(surface->w, surface->h), GL_R8);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows may be padded; with one byte for a pixel, the pitch is also the row length in pixels.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface->pitch);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, surface->w, surface->h, GL_RED, GL_UNSIGNED_BYTE, surface->pixels);
    SDL_FreeSurface(surface);
}

}  // namespace

TextTextures::TextTextures() {
    if (TTF_Init() != 0) throw HostError(std::string("Text cannot be drawn: ") + TTF_GetError());
}

TextTextures::~TextTextures() {
    for (const auto& [key, font] : m_Fonts) TTF_CloseFont(font);
    TTF_Quit();
}

const GlTexture* TextTextures::Line(std::string_view text, int pixelSize, bool bold) {
    const auto [entry, isNew] = m_Lines.try_emplace({pixelSize, bold, std::string(text)});
    CachedLine& line = entry->second;
    // The key owns a terminated copy of the text, which a string_view need not be.
    if (isNew) Rasterize(Font(pixelSize, bold), std::get<std::string>(entry->first), line.Image);
    line.Used = true;
    return line.Image ? &*line.Image : nullptr;
}

int TextTextures::LineHeight(int pixelSize, bool bold) {
    return TTF_FontLineSkip(Font(pixelSize, bold));
}

void TextTextures::EndFrame() {
    DropUnused(m_Lines);
}

TTF_Font* TextTextures::Font(int pixelSize, bool bold) {
    TTF_Font*& font = m_Fonts[{pixelSize, bold}];
    if (font) return font;
    const char* const path = bold ? kBoldFont : kRegularFont;
    font = TTF_OpenFont(path, pixelSize);
    if (!font) throw HostError(std::string("Cannot open ") + path + ": install fonts-dejavu-core");
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

}  // namespace platform
