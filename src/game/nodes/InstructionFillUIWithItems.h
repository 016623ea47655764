#pragma once

#include "game/Module.h"
#include "platform/actors/inventory/Bag.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace game {

/// Builds an on-screen list with a button for each stack in a bag whose kind has a certain property. Each run replaces
/// the list of the run before. A button may name its kind, on the label of its child "Name"; and the canvas may say
/// that the list is empty, with its child "Empty", which then stands in place of the panel.
class InstructionFillUIWithItems final : public Instruction {
public:
    SceneObjectGetterField m_Bag;
    BoolGetterField m_Use;    // a click uses the item and hides the list
    BoolGetterField m_Equip;  // a click equips the item
    TextGetterField m_Property;
    Ref<ObjectTemplate> buttonPrefab;  // a button, with an image for the icon and a label for the count
    Ref<ObjectTemplate> panelPrefab;
    Ref<ObjectTemplate> canvasPrefab;

    static void Describe(TypeBuilder<InstructionFillUIWithItems>& type);

    Task<> Run(Args args) override;

private:
    bool ValidateComponents() const { return buttonPrefab && panelPrefab && canvasPrefab; }
    /// False when the canvas template has no canvas.
    bool CreateUIHierarchy(const Args& args);
    void CreateItemButtons(Bag& bag, const Args& args);
    void ShowWhetherEmpty(bool isEmpty) const;
    bool HasPropertyID(const Item& item) const;
    void CreateButtonForItem(std::shared_ptr<RuntimeItem> runtimeItem, Bag& bag, const Args& args);
    Task<> ItemUsage(std::shared_ptr<RuntimeItem> runtimeItem, Ref<Bag> bag);

    // As of the last run, which clicks therefore follow.
    Ref<Canvas> canvasInstance;
    Ref<RectTransform> panelInstance;
    std::string property;
    bool Use = false;
    bool Equip = false;
};

}  // namespace game
