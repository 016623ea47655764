#pragma once

#include "platform/core/LayerMask.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scripting/Condition.h"
#include "platform/scripting/Instruction.h"
#include "platform/scripting/Setter.h"
#include "platform/scripting/support/IdString.h"
#include "platform/ui/Sprite.h"

namespace platform {

/// A label on a kind of item, by which screens pick what they list.
struct ItemProperty {
    IdString ID;
    TextGetterField Text;

    static void Describe(TypeBuilder<ItemProperty>& type);
};

/// A kind of thing that bags hold. Its scripts run with the bag's wearer as Self. A variable of the kind "item" holds
/// one.
class Item final : public DataAsset {
public:
    std::string Title;  // by default the asset's name
    Ref<Item> Parent;   // the wider kind that this is one of
    GetterField<std::optional<platform::Sprite>> Sprite;
    std::vector<ItemProperty> Properties;
    int MaxStack = 1;
    int Price = 0;

    Ref<ObjectTemplate> Prefab;  // what lies on the ground when one is dropped
    bool CanDrop = true;
    LayerMask DropLayerMask = ~LayerMask::Of(2);

    bool CanUse = false;
    bool ConsumeWhenUsed = true;
    InstructionList OnUse;

    ConditionList EquipConditions;
    InstructionList OnEquip;
    InstructionList OnUnequip;

    static void Describe(TypeBuilder<Item>& type);
    void OnEnable() override;

    const std::string& DisplayName() const { return Title.empty() ? Name() : Title; }
    bool HasPrefab() const { return bool(Prefab); }
    /// True for the kind itself too.
    bool InheritsFrom(Ref<Item> kind) const;
};

/// One particular item. Bags and scripts share it through `std::shared_ptr`; make one with `Create`.
class RuntimeItem final : public Object {
public:
    Ref<platform::Item> Item;
    IdString RuntimeID = UniqueID();

    /// Null for no kind.
    static std::shared_ptr<RuntimeItem> Create(Ref<platform::Item> kind);
    /// The item that an inventory screen selected last.
    static std::shared_ptr<RuntimeItem>& UI_LastItemSelected();

    static void Describe(TypeBuilder<RuntimeItem>& type);
};

using ItemGetter = ValueGetter<Ref<Item>>;
using ItemSetter = ValueSetter<Ref<Item>>;
using ItemGetterField = GetterField<Ref<Item>>;
using ItemSetterField = SetterField<Ref<Item>>;
using RuntimeItemGetter = ValueGetter<std::shared_ptr<RuntimeItem>>;
using RuntimeItemSetter = ValueSetter<std::shared_ptr<RuntimeItem>>;
using RuntimeItemGetterField = GetterField<std::shared_ptr<RuntimeItem>>;
using RuntimeItemSetterField = SetterField<std::shared_ptr<RuntimeItem>>;

/// Makes a new item of a kind each time that it is read.
class GetRuntimeItemNew final : public RuntimeItemGetter {
public:
    ItemGetterField m_Item;

    static void Describe(TypeBuilder<GetRuntimeItemNew>& type);

    std::string String() const override { return m_Item.ToString(); }
    std::shared_ptr<RuntimeItem> Get(const Args& args) const override { return RuntimeItem::Create(m_Item.Get(args)); }
};

}  // namespace platform
