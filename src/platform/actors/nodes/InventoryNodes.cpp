/*
 * Registers the inventory's script nodes, and saves and restores bags. GetToken turns each stack
 * into a kind's name, an amount and an equipped flag, and OnRemember empties the bag and builds it
 * anew from such a token. Items are made afresh, so their RuntimeIDs do not survive. The table's
 * rows act on a bag, the player's by default.
 */
#include "platform/actors/inventory/LootTable.h"
#include "platform/actors/nodes/ActorNodes.h"
#include "platform/scene/Assets.h"
#include "platform/scripting/NodeTable.h"
#include "platform/scripting/saving/Remember.h"
#include "platform/scripting/saving/SaveStorage.h"

namespace platform {
namespace {

class GetDecimalItemCount final : public NumberGetter {
public:
    SceneObjectGetterField m_Bag = Role::Player;
    ItemGetterField m_Item;

    static void Describe(TypeBuilder<GetDecimalItemCount>& type) {
        type.Title("Item Count")
            .Category("Inventory/Item Count")
            .Field("m_Bag", &GetDecimalItemCount::m_Bag)
            .Field("m_Item", &GetDecimalItemCount::m_Item);
    }
    std::string String() const override { return Format("{0} in {1}", m_Item, m_Bag); }
    double Get(const Args& args) const override {
        const Ref<Bag> bag = m_Bag.Get<Bag>(args);
        // Zero without a bag. Items of derived kinds count too.
        return bag ? bag->Content().CountType(m_Item.Get(args)) : 0;
    }
};

struct SavedStack {
    std::string Item;  // the asset's name
    int Amount = 0;
    bool IsEquipped = false;

    static void Describe(TypeBuilder<SavedStack>& type) {
        type.Field("Item", &SavedStack::Item)
            .Field("Amount", &SavedStack::Amount)
            .Field("IsEquipped", &SavedStack::IsEquipped);
    }
};

struct TokenBag : Token {
    std::vector<SavedStack> m_Stacks;
    int m_Wealth = 0;

    static void Describe(TypeBuilder<TokenBag>& type) {
        type.Field("m_Stacks", &TokenBag::m_Stacks).Field("m_Wealth", &TokenBag::m_Wealth);
    }
};

/// A stack of a kind that the content does not have (renamed, say, or named by a damaged save) is kept aside and goes
/// into the next token as it was, so that it comes back once the content has that kind again.
class MemoryBag final : public Memory {
public:
    static void Describe(TypeBuilder<MemoryBag>& type) { type.Title("Bag"); }

    std::shared_ptr<Token> GetToken(SceneObject& target) const override {
        const Ref<Bag> bag = target.GetComponent<Bag>();
        if (!bag) return nullptr;
        const auto token = New<TokenBag>();
        token->m_Wealth = bag->Wealth;
        for (const Cell& cell : bag->Content().CellList()) {
            if (cell.Available()) continue;
            // The leader stands for the stack, just as Restore equips the leader.
            const bool isEquipped = bag->Equipment().GetEquippedIndex(cell.RootRuntimeItem()) >= 0;
            token->m_Stacks.push_back({cell.Item()->Name(), static_cast<int>(cell.Stack.size()), isEquipped});
        }
        // Without this, saving again would lose the stacks whose kind was not found.
        token->m_Stacks.insert(token->m_Stacks.end(), m_KeptAside.begin(), m_KeptAside.end());
        return token;
    }
    void OnRemember(SceneObject& target, const Token& token) const override {
        const auto* saved = dynamic_cast<const TokenBag*>(&token);
        const Ref<Bag> bag = target.GetComponent<Bag>();
        // Checked before anything is removed, so a token of another type leaves the bag as it is.
        if (!saved || !bag) return;
        // CellList returns a copy, so removing items does not disturb the loops. Remove also
        // unequips, which starts the OnUnequip scripts.
        for (const Cell& cell : bag->Content().CellList()) {
            for (const std::shared_ptr<RuntimeItem>& item : cell.Stack) bag->Content().Remove(item);
        }
        bag->Wealth = saved->m_Wealth;
        // Cleared, or remembering twice would put the same stacks into the next token twice.
        m_KeptAside.clear();
        for (const SavedStack& stack : saved->m_Stacks) {
            if (stack.Amount <= 0) continue;
            if (const Ref<Item> kind = Assets::Find<Item>(stack.Item)) {
                Restore(*bag, kind, stack);
            } else {
                KeepAside(target, stack);
            }
        }
    }

private:
    // Adding the leader without stacking gives the saved stack a cell of its own and an item to
    // equip. The rest follow through AddAmount: a saved amount of 5 is the leader and 4 more. With
    // no cell left the whole stack is skipped.
    static void Restore(Bag& bag, Ref<Item> kind, const SavedStack& stack) {
        const std::shared_ptr<RuntimeItem> leader = RuntimeItem::Create(kind);
        if (!bag.Content().Add(leader, false)) return;
        bag.AddAmount(kind, stack.Amount - 1);
        if (stack.IsEquipped) bag.Equipment().Equip(leader);
    }
    void KeepAside(const SceneObject& target, const SavedStack& stack) const {
        WarnOfUnknownSaved(Format("the item \"{0}\" in the bag of {1}", stack.Item, target.Path()));
        m_KeptAside.push_back(stack);
    }

    // Mutable, because the methods are const while OnRemember must leave these stacks for the next
    // GetToken.
    mutable std::vector<SavedStack> m_KeptAside;  // from the token remembered last
};

// Selects none when the bag holds no such item.
void Select(Bag& bag, Ref<Item> kind) {
    RuntimeItem::UI_LastItemSelected() = bag.Content().FindRuntimeItem(kind);
}

}  // namespace

void RegisterInventoryNodes(TypeRegistry& types) {
    types.Add<GetRuntimeItemNew, GetDecimalItemCount, MemoryBag, TokenBag>();

    NodeTable<Bag> bags(types, "m_Bag", DefaultTo<Role::Player>);
    // A full bag or an unset item adds nothing, and the script is not told, since the result is
    // not used.
    bags.AddInstruction("InstructionInventoryAddItem", "Add {1} to {0}", "m_Item", Ref<Item>(),
                        [](Bag& bag, Ref<Item> kind) { bag.Content().AddType(kind, true); })
        .Title("Add Item")
        .Category("Inventory/Add Item");
    // With no such item held, FindRuntimeItem gives null, which Use refuses.
    bags.AddInstruction("InstructionInventoryUseItem", "Use {1} from {0}", "m_Item", Ref<Item>(),
                        [](Bag& bag, Ref<Item> kind) { bag.Content().Use(bag.Content().FindRuntimeItem(kind)); })
        .Title("Use Item")
        .Category("Inventory/Use Item");
    bags.AddInstruction("InstructionInventorySelectItem", "Select {1} in {0}", "m_Item", Ref<Item>(), Select)
        .Title("Select Item")
        .Category("Inventory/Select Item");
    bags.AddInstruction("InstructionInventoryLoot", "Loot {1} into {0}", "m_Table", Ref<LootTable>(),
                        [](Bag& bag, Ref<LootTable> table) {
                            if (table) table->Run(bag);
                        })
        .Title("Loot")
        .Category("Inventory/Loot");
    bags.AddGetter("GetDecimalWealth", "{0} Wealth", [](Bag& bag) { return bag.Wealth; })
        .Title("Wealth")
        .Category("Inventory/Wealth");
}

}  // namespace platform
