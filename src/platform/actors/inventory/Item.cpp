/*
 * Defines kinds of items, which form lines through Parent, and the particular items made from
 * them. OnEnable walks a kind's line and throws if it loops, and InheritsFrom relies on that,
 * because it climbs the same parents until it meets the kind or runs out. Create is where a kind
 * becomes an item.
 */
#include "platform/actors/inventory/Item.h"

#include <algorithm>

namespace platform {
namespace {

struct ItemSelection {
    std::shared_ptr<RuntimeItem> Last;
};

}  // namespace

void ItemProperty::Describe(TypeBuilder<ItemProperty>& type) {
    type.Field("ID", &ItemProperty::ID).Field("Text", &ItemProperty::Text);
}

void Item::Describe(TypeBuilder<Item>& type) {
    type.Field("Title", &Item::Title)
        .Field("Parent", &Item::Parent)
        .Field("Sprite", &Item::Sprite)
        .Field("Properties", &Item::Properties)
        .Field("MaxStack", &Item::MaxStack)
        .Field("Price", &Item::Price)
        .Field("Prefab", &Item::Prefab)
        .Field("CanDrop", &Item::CanDrop)
        .Field("DropLayerMask", &Item::DropLayerMask)
        .Field("CanUse", &Item::CanUse)
        .Field("ConsumeWhenUsed", &Item::ConsumeWhenUsed)
        .Field("OnUse", &Item::OnUse)
        .Field("EquipConditions", &Item::EquipConditions)
        .Field("OnEquip", &Item::OnEquip)
        .Field("OnUnequip", &Item::OnUnequip);
}

void Item::OnEnable() {
    std::vector<const Item*> line;
    for (const Item* kind = this; kind; kind = kind->Parent.Get()) {
        // With A under B and B under A, the walk from A collects A and B, then meets A again and
        // throws. Checking before the push also ends the walk in a circle further up that this
        // kind is not part of.
        if (std::ranges::count(line, kind) > 0) throw ContentError("the line of its parents runs in a circle");
        line.push_back(kind);
    }
}

bool Item::InheritsFrom(Ref<Item> kind) const {
    return kind == this || (Parent && Parent->InheritsFrom(kind));
}

std::shared_ptr<RuntimeItem> RuntimeItem::Create(Ref<platform::Item> kind) {
    if (!kind) return nullptr;
    const std::shared_ptr<RuntimeItem> item = New<RuntimeItem>();
    item->Item = kind;
    return item;
}

// One shared place, which callers assign through the reference. It keeps the item alive even after
// its bag has removed it.
std::shared_ptr<RuntimeItem>& RuntimeItem::UI_LastItemSelected() {
    return Service<ItemSelection>().Last;
}

void RuntimeItem::Describe(TypeBuilder<RuntimeItem>& type) {
    type.Field("Item", &RuntimeItem::Item).Required().Field("RuntimeID", &RuntimeItem::RuntimeID);
}

void GetRuntimeItemNew::Describe(TypeBuilder<GetRuntimeItemNew>& type) {
    type.Title("New Runtime Item").Category("Inventory/New Runtime Item").Field("m_Item", &GetRuntimeItemNew::m_Item);
}

}  // namespace platform
