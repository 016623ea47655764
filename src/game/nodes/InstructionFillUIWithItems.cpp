/*
 * Fills an on-screen panel with buttons made from a bag's contents and reacts to their clicks. Run
 * reads the settings, checks the templates and the bag, then builds canvas and panel before it
 * adds a button for each matching cell. The settings and the two instances stay in the node's
 * fields, where the click handlers find them after Run has returned. A click goes through
 * ItemUsage, which deals with equipping first and with using second.
 */
#include "game/nodes/InstructionFillUIWithItems.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace game {

void InstructionFillUIWithItems::Describe(TypeBuilder<InstructionFillUIWithItems>& type) {
    type.Title("Fill UI with Item")
        .Category("$quillmere/Inventory/Fill UI with Items")
        .Description("Fills a UI with Items from a specified Bag and you can Equip/Use them on button click")
        .Field("m_Bag", &InstructionFillUIWithItems::m_Bag)
        .Field("m_Use", &InstructionFillUIWithItems::m_Use)
        .Field("m_Equip", &InstructionFillUIWithItems::m_Equip)
        .Field("m_Property", &InstructionFillUIWithItems::m_Property)
        .Field("buttonPrefab", &InstructionFillUIWithItems::buttonPrefab)
        .Field("panelPrefab", &InstructionFillUIWithItems::panelPrefab)
        .Field("canvasPrefab", &InstructionFillUIWithItems::canvasPrefab);
}

Task<> InstructionFillUIWithItems::Run(Args args) {
    // Stored before the checks below, so even a run that ends in an error changes what clicks on
    // an earlier list do.
    Use = m_Use.Get(args);
    Equip = m_Equip.Get(args);
    property = m_Property.Get(args);

    if (!ValidateComponents()) {
        Log::Error("Button, panel, or canvas prefab is not assigned");
    } else if (const Ref<Bag> bag = m_Bag.Get<Bag>(args); !bag) {
        Log::Error("Bag component not found.");
    } else if (CreateUIHierarchy(args)) {
        CreateItemButtons(*bag, args);
    }
    return {};
}

bool InstructionFillUIWithItems::CreateUIHierarchy(const Args& args) {
    // Checked before the old list goes, so a template without a canvas leaves that list on screen.
    // The new instance's canvas is then used below without another test.
    if (!canvasPrefab->Root()->GetComponent<Canvas>()) {
        Log::ErrorAt(canvasPrefab.Get(), "Canvas component not found in prefab");
        return false;
    }
    if (canvasInstance) Destroy(canvasInstance->Owner());

    const Ref<SceneObject> root = canvasPrefab->Instantiate({.Parent = args.Self});
    canvasInstance = root->GetComponent<Canvas>();
    canvasInstance->Mode = CanvasMode::Overlay;
    canvasInstance->CastsRays = true;

    const Ref<RectTransform> rect = root->GetOrAddComponent<RectTransform>();
    rect->SetAnchorMin(Vector2::Zero);
    rect->SetAnchorMax(Vector2::Zero);
    rect->SetPivot(Vector2::Zero);
    rect->SetAnchoredPosition(Vector2::Zero);

    panelInstance = panelPrefab->Instantiate({.Parent = root})->GetOrAddComponent<RectTransform>();
    return true;
}

void InstructionFillUIWithItems::CreateItemButtons(Bag& bag, const Args& args) {
    // Clears what the panel template brought along. This has to come before the loop, as the new
    // buttons become children of the same panel.
    for (const Ref<SceneObject>& sample : panelInstance->Owner().Children()) Destroy(sample);
    bool isEmpty = true;
    for (const Cell& cell : bag.Content().CellList()) {
        // The order matters: Item() is dereferenced only for a cell that is not Available().
        if (cell.Available() || !HasPropertyID(*cell.Item())) continue;
        CreateButtonForItem(cell.RootRuntimeItem(), bag, args);
        isEmpty = false;
    }
    ShowWhetherEmpty(isEmpty);
}

void InstructionFillUIWithItems::ShowWhetherEmpty(bool isEmpty) const {
    const Ref<SceneObject> note = canvasInstance->Owner().Find("Empty");
    // Without such a note the panel keeps its state, even with no buttons in it.
    if (!note) return;
    note->SetActive(isEmpty);
    panelInstance->Owner().SetActive(!isEmpty);
}

bool InstructionFillUIWithItems::HasPropertyID(const Item& item) const {
    // Whole IDs are compared, whatever their case: "heal" finds "Heal" but not "Healing".
    return std::ranges::any_of(
        item.Properties, [this](const ItemProperty& own) { return EqualsIgnoringCase(own.ID.ToString(), property); });
}

void InstructionFillUIWithItems::CreateButtonForItem(std::shared_ptr<RuntimeItem> runtimeItem, Bag& bag,
                                                     const Args& args) {
    const Ref<SceneObject> entry = buttonPrefab->Instantiate({.Parent = panelInstance->Owner()});
    if (const Ref<Image> icon = entry->GetComponentInChildren<Image>()) {
        icon->SetSprite(runtimeItem->Item->Sprite.Get(args).value_or(Sprite()));
    }
    if (const Ref<Button> button = entry->GetComponent<Button>()) {
        // The button keeps the node alive: the list that ran it may be gone by the time of the click.
        button->OnClick.Subscribe(
            [this, node = shared_from_this(), runtimeItem, held = Ref(&bag)] { ItemUsage(runtimeItem, held); });
    } else {
        Log::Error("Button component not found in prefab");
    }
    if (const Ref<TextLabel> label = entry->GetComponentInChildren<TextLabel>()) {
        // Counts the kind across the bag, not this one cell, so two cells with the same kind show
        // the same number.
        label->SetText(std::to_string(bag.Content().CountType(runtimeItem->Item)));
    }
    const Ref<SceneObject> title = entry->Find("Name");
    if (const Ref<TextLabel> name = title ? title->GetComponent<TextLabel>() : nullptr) {
        name->SetText(runtimeItem->Item->DisplayName());
    }
}

Task<> InstructionFillUIWithItems::ItemUsage(std::shared_ptr<RuntimeItem> runtimeItem, Ref<Bag> bag) {
    // The bag may have been destroyed between the building of the list and the click.
    if (!bag) co_return;
    const std::string name = runtimeItem->Item->Name();
    // An item that cannot be equipped and a node with m_Equip off share this branch; neither stops
    // the use step below.
    if (!bag->Equipment().CanEquip(runtimeItem) || !Equip) {
        Log::Warning("Cannot equip item: {0}", name);
    } else {
        const Task<bool> attempt = bag->Equipment().Equip(runtimeItem);
        const bool isEquipped = co_await attempt;
        if (isEquipped) Log::Info("Equipped item: {0}", name);
    }

    // Equipping may have suspended this coroutine, so the bag is tested again before it is
    // touched.
    if (!Use || !bag) co_return;
    bag->Content().Use(runtimeItem);
    if (canvasInstance) canvasInstance->Owner().SetActive(false);
    Log::Info("Used Item: {0}", name);
}

}  // namespace game
