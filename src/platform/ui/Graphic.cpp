/*
 * Binds the fields of sprites, graphics and masks for the type system and lets images and labels
 * fill in the tint and content of a draw item. An image's outline serves both as its painted
 * content and as the shape of a mask.
 */
#include "platform/ui/Graphic.h"

namespace platform {

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Field("Shape", &Sprite::Form).Field("Tint", &Sprite::Tint);
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("Color", &Graphic::Color).Field("RaycastTarget", &Graphic::RaycastTarget);
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("Shape", &Image::m_Form)
        .Field("Tint", &Image::m_SpriteTint)
        .Field("CornerRadius", &Image::m_CornerRadius)
        .Field("Thickness", &Image::m_Thickness)
        .Field("Fill", &Image::m_Fill)
        .Field("FillAmount", &Image::m_FillAmount)
        .Field("FillStartAngle", &Image::m_FillStartAngle)
        .Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetSprite(Sprite sprite) {
    // Only form and tint come from the sprite; corner radius, thickness and fill settings stay the
    // image's own.
    m_Form = sprite.Form;
    m_SpriteTint = sprite.Tint;
}

DrawShape Image::Outline() const {
    // The amount is clamped here as well because the described field writes m_FillAmount directly,
    // past SetFillAmount.
    return {m_Form, m_CornerRadius, m_Thickness, m_Fill, Clamp01(m_FillAmount), m_FillStartAngle};
}

void Image::Paint(DrawItem& item) const {
    // The three colours multiply, so white leaves the others unchanged.
    item.Tint = Color * m_SpriteTint * m_Shade;
    item.Content = Outline();
}

void TextLabel::Describe(TypeBuilder<TextLabel>& type) {
    type.Base<Graphic>()
        .Field("Text", &TextLabel::Text)
        .Field("FontSize", &TextLabel::FontSize)
        .Field("Alignment", &TextLabel::Alignment)
        .Field("Bold", &TextLabel::Bold)
        .Operation("SetText", &TextLabel::SetText);
}

void TextLabel::Paint(DrawItem& item) const {
    item.Tint = Color;
    // The item only views the label's string, so changing or destroying the label invalidates it.
    item.Content = DrawText{Text, FontSize, Alignment, Bold};
}

void Mask::Describe(TypeBuilder<Mask>& type) {
    type.Field("ShowsImage", &Mask::ShowsImage);
}

}  // namespace platform
