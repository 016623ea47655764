#pragma once

#include "platform/scene/SceneComponent.h"
#include "platform/ui/DrawList.h"

namespace platform {

/// Where a graphic shows, in relation to the nearest `Mask` above it.
enum class StencilComparison { Equal = 3, NotEqual = 6, Always = 8 };

struct GraphicMaterial {
    StencilComparison StencilComp = StencilComparison::Equal;
};

/// Something drawn over its object's rectangle. An object may have several: an image, and a text on top of it.
class Graphic : public SceneComponent {
public:
    platform::Color Color = platform::Color::White;
    bool RaycastTarget = true;  // whether it catches pointers, and hides from them what lies behind it

    static void Describe(TypeBuilder<Graphic>& type);

    void SetAlpha(float alpha) { Color.a = alpha; }
    virtual GraphicMaterial RenderingMaterial() const { return {}; }
    /// Fills in the item's tint and content.
    virtual void Paint(DrawItem& item) const = 0;
};

/// {"type": "Image", "Shape": "Ring", "Color": "#ff8800", "Thickness": 12, "Fill": "Radial", "FillAmount": 0.4}
class Image : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    Sprite GetSprite() const { return {m_Form, m_SpriteTint}; }
    void SetSprite(Sprite sprite);
    float FillAmount() const { return m_FillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { m_FillAmount = amount > 0 ? Min(amount, 1) : 0; }
    /// Darkens the image without touching its colour, as a button does while it is pressed.
    void SetShade(platform::Color shade) { m_Shade = shade; }

    DrawShape Outline() const;
    void Paint(DrawItem& item) const override;

private:
    Shape m_Form = Shape::Rectangle;
    platform::Color m_SpriteTint = platform::Color::White;
    float m_CornerRadius = 12;
    float m_Thickness = 8;
    Fill m_Fill = Fill::None;
    float m_FillAmount = 1;
    float m_FillStartAngle = 0;  // degrees clockwise from up
    platform::Color m_Shade = platform::Color::White;
};

/// {"type": "TextLabel", "Text": "Paused", "FontSize": 40, "Alignment": "Left", "Bold": true}
class TextLabel final : public Graphic {
public:
    std::string Text;
    float FontSize = 24;  // units
    TextAlignment Alignment = TextAlignment::Center;
    bool Bold = false;

    TextLabel() { RaycastTarget = false; }
    static void Describe(TypeBuilder<TextLabel>& type);

    /// Copies over the text that the label has, in its room, so that a text that is set again and again allocates
    /// only when it grows.
    void SetText(const std::string& text) { Text = text; }
    void Paint(DrawItem& item) const override;
};

/// Shows the graphics below its object only inside the shape of that object's image.
class Mask final : public SceneComponent {
public:
    bool ShowsImage = true;

    static void Describe(TypeBuilder<Mask>& type);
};

}  // namespace platform
