/*
 * Script instructions that add, remove, drop and buy items, and one that reads an item's
 * properties. Each resolves its fields against the Args of the run, stops early if an object it
 * needs is missing, and then works through the bag's content or the merchant. Adding and removing
 * share the loop of TInstructionInventoryNItems and supply only the single step. Dropping a whole
 * bag is the one coroutine, since it can pause between items; the others finish within the call.
 */
#include "game/Registration.h"
#include "platform/actors/inventory/Bag.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Wait.h"
#include "platform/scripting/Setter.h"

namespace game {
namespace {

/// Takes one step for each item of an amount, which is read again before every step.
class TInstructionInventoryNItems : public Instruction {
public:
    using Family = TInstructionInventoryNItems;

    ItemGetterField m_Item;
    NumberGetterField m_Amount;
    SceneObjectGetterField m_Bag;

    static void Describe(TypeBuilder<TInstructionInventoryNItems>& type) {
        type.Base<Instruction>()
            .Field("m_Item", &TInstructionInventoryNItems::m_Item)
            .Field("m_Amount", &TInstructionInventoryNItems::m_Amount)
            .Field("m_Bag", &TInstructionInventoryNItems::m_Bag);
    }
    // Item and bag are resolved once, before the loop, and a missing one ends the run with no step
    // taken. The method is final: a subclass varies Step, not the counting.
    Task<> Run(Args args) final {
        const Ref<Item> item = m_Item.Get(args);
        const Ref<Bag> bag = m_Bag.Get<Bag>(args);
        if (!item || !bag) return {};
        for (int steps = 0; WantsMoreThan(steps, args); ++steps) {
            // Tested after the amount, so a request for exactly 100,000 items completes without
            // the error; only a further step is refused.
            if (steps == kMostSteps) {
                Log::ErrorAt(bag.Get(), "\"{0}\" was stopped after {1} steps", Title(), kMostSteps);
                break;
            }
            Step(bag->Content(), item);
        }
        return {};
    }

private:
    static constexpr int kMostSteps = 100'000;  // an amount that counts what is being added never runs out

    // Returns nothing to the loop, so a step that changes nothing in the bag still counts towards
    // the amount.
    virtual void Step(IBagContent& content, Ref<Item> item) const = 0;

    bool WantsMoreThan(int steps, const Args& args) const {
        const double amount = m_Amount.Get(args);
        // An amount of 2.5 passes at 0, 1 and 2 steps taken, which makes three steps. Zero,
        // negative, infinite and NaN amounts make none.
        return std::isfinite(amount) && amount > steps;
    }
};

class InstructionInventoryAddNItems final : public TInstructionInventoryNItems {
public:
    static void Describe(TypeBuilder<InstructionInventoryAddNItems>& type) {
        type.Title("Add Multiple Items")
            .Category("Inventory/Add Multiple Items")
            .Description("Fix of last version// Creates new items and adds them to the specified Bag");
    }
    std::string Title() const override { return Format("Add {0} to {1}", m_Item, m_Bag); }

private:
    void Step(IBagContent& content, Ref<Item> item) const override { content.AddType(item, true); }
};

class InstructionInventoryRemoveNItems final : public TInstructionInventoryNItems {
public:
    // The base class sets no bag; removal starts out with the player's, and the field can still be
    // changed.
    InstructionInventoryRemoveNItems() { m_Bag = Role::Player; }

    static void Describe(TypeBuilder<InstructionInventoryRemoveNItems>& type) {
        type.Title("Remove Multiple Items")
            .Category("Inventory/Remove Multiple Items")
            .Description("Remove items to the specified Bag");
    }
    std::string Title() const override { return Format("Remover {0} de {1}", m_Item, m_Bag); }

private:
    void Step(IBagContent& content, Ref<Item> item) const override { content.RemoveType(item); }
};

class InstructionInventoryDropAllFromBag final : public Instruction {
public:
    SceneObjectGetterField m_Bag = Role::Player;
    NumberGetterField m_Distance = 1.5;  // m
    IntegerGetterField m_delay = 150;    // ms of real time after each item

    static void Describe(TypeBuilder<InstructionInventoryDropAllFromBag>& type) {
        type.Title("Drop all items from Bag")
            .Category("Inventory/Bag/Drop all From Bag")
            .Description(
                "Drop all items from the bag, With this instruction you can add a time delay for each item drop.\n"
                "The items will be droped in the world one by one using this delay.\n"
                "If delay is (zero), the items will droped instantly")
            .Field("m_Bag", &InstructionInventoryDropAllFromBag::m_Bag)
            .Field("m_Distance", &InstructionInventoryDropAllFromBag::m_Distance)
            .Field("m_delay", &InstructionInventoryDropAllFromBag::m_delay);
    }
    std::string Title() const override { return Format("Drop items from {0}", m_Bag); }

    // Args comes by value, so the coroutine keeps its own copy for the positions it works out
    // after a pause.
    Task<> Run(Args args) override {
        const Ref<Bag> bag = m_Bag.Get<Bag>(args);
        if (!bag) co_return;
        // A list of its own, taken before the first drop, so that the loop does not walk the bag's
        // content while Drop changes it.
        const std::vector<Cell> cells = bag->Content().CellList();
        const int delay = m_delay.Get(args);

        for (const Cell& cell : cells) {
            // The order matters: Item() is dereferenced only for a cell that is not available.
            if (cell.Available() || !cell.Item()->CanDrop) continue;
            for (auto item = cell.Stack.rbegin(); item != cell.Stack.rend(); ++item) {
                // The list can be out of date after a pause, so an item that has left the bag in
                // the meantime is passed over.
                if (!bag->Content().Contains(*item)) continue;
                bag->Content().Drop(*item, GetPosition(*bag, *cell.Item(), args));
                // Ten items at the default of 150 take about 1.5 s, as the last is followed by a
                // wait too. Zero or a negative delay drops everything in one go.
                if (delay > 0) co_await Delay(delay);
                // The bag can be destroyed during the wait, and both the loop and GetPosition
                // dereference it.
                if (!bag) co_return;
            }
        }
    }

private:
    /// Some way off in a random direction, short of any wall, and down on the ground if that is near.
    Vector3 GetPosition(const Bag& bag, const Item& item, const Args& args) const {
        const float distance = m_Distance.Get(args);
        const Vector3 origin = bag.Holder().Position();
        const Vector2 chance = Random::InsideUnitCircle();
        // The circle's two coordinates become x and z, which keeps the direction level.
        // Normalizing leaves only the heading of the random point, not how far out it lay.
        const Vector3 direction = Vector3{chance.x, 0, chance.y}.Normalized();
        // The item's own layer mask decides what counts as wall or ground for it.
        const QueryFilter filter = QueryFilter::Solid(item.DropLayerMask);

        const RayHit wall = Physics::Raycast({origin, direction}, distance, filter);
        const Vector3 point = wall ? wall.Point : origin + direction;
        const RayHit ground = Physics::Raycast({point, Vector3::Down}, distance, filter);
        // The distance is also the reach of the downward ray. With 1.5 m and a point at height 1,
        // ground at 0 is hit and gives 0; ground at -3 is out of reach, and the item is placed at
        // 1 - 1.5 = -0.5.
        return point.WithY(ground ? ground.Point.y : point.y - distance);
    }
};

class DropItemToTarget final : public TInstructionSceneObject {
public:
    SceneObjectGetterField m_Bag;

    static void Describe(TypeBuilder<DropItemToTarget>& type) {
        type.Title("Drop Item To Target")
            .Category("Inventory/Bags/Drop Item To Target")
            .Description("Drop Selected Item from bag to Target")
            .Field("m_Bag", &DropItemToTarget::m_Bag);
    }
    std::string Title() const override { return Format("Drop from {0} to this {1}", m_Bag, m_SceneObject); }

    Task<> Run(Args args) override {
        const Ref<Bag> bag = m_Bag.Get<Bag>(args);
        // Without a bag the target stays null as well, so the test of target below covers both.
        const Ref<SceneObject> target = bag ? m_SceneObject.Get(args) : nullptr;
        const std::shared_ptr<RuntimeItem> selected = RuntimeItem::UI_LastItemSelected();
        // An item that has no prefab or may not be dropped stays in the bag, and the run ends
        // without a message.
        if (target && selected && selected->Item->HasPrefab() && selected->Item->CanDrop) {
            bag->Content().Drop(selected, target->Position());
        }
        return {};
    }
};

class InstructionBuyItem final : public Instruction {
public:
    ItemGetterField m_Item;
    SceneObjectGetterField m_Merchant = Role::Player;
    SceneObjectGetterField m_ClientBag = Role::Player;

    static void Describe(TypeBuilder<InstructionBuyItem>& type) {
        type.Title("Buy Item")
            .Category("Inventory/Bags/Buy Item")
            .Description("Buy an Item from the Merchant that inherits from the specified type")
            .Field("m_Item", &InstructionBuyItem::m_Item)
            .Field("m_Merchant", &InstructionBuyItem::m_Merchant)
            .Field("m_ClientBag", &InstructionBuyItem::m_ClientBag);
    }
    std::string Title() const override { return Format("Buy {0} from {1} to {2}", m_Item, m_Merchant, m_ClientBag); }

    Task<> Run(Args args) override {
        const Ref<Item> item = m_Item.Get(args);
        // Each lookup depends on the one before it. A null client therefore also stands for a
        // missing item or merchant, and merchant can be dereferenced right after that test.
        const Ref<Merchant> merchant = item ? m_Merchant.Get<Merchant>(args) : nullptr;
        const Ref<Bag> client = merchant ? m_ClientBag.Get<Bag>(args) : nullptr;
        if (!client || !merchant->Bag) return {};
        // The field names a kind of item, while a sale needs an actual piece of it from the
        // merchant's bag. If there is none, nothing is sold.
        const std::shared_ptr<RuntimeItem> ware = merchant->Bag->Content().FindRuntimeItem(item);
        if (ware && !ware->RuntimeID.empty()) merchant->SellToClient(*client, ware);
        return {};
    }
};

class InstructionGetItemProperties final : public Instruction {
public:
    ItemGetterField m_Item;
    // Counted from zero: an item with three properties accepts 0 to 2.
    int propertyByIndex = 0;
    TextSetterField GetID;
    TextSetterField GetText;

    static void Describe(TypeBuilder<InstructionGetItemProperties>& type) {
        type.Title("Get Item Properties")
            .Category("Inventory/Get Item Properties")
            .Description("Gets the ID and Text of an item's properties")
            .Field("m_Item", &InstructionGetItemProperties::m_Item)
            .Field("propertyByIndex", &InstructionGetItemProperties::propertyByIndex)
            .Field("GetID", &InstructionGetItemProperties::GetID)
            .Field("GetText", &InstructionGetItemProperties::GetText);
    }
    std::string Title() const override { return Format("Get properties of {0}", m_Item); }

    Task<> Run(Args args) override {
        const Ref<Item> item = m_Item.Get(args);
        // Either failure is logged and leaves both destinations as they were, so they may still
        // hold the values of an earlier run.
        if (!item) {
            Log::Info("Item is null");
        } else if (propertyByIndex < 0 || propertyByIndex >= std::ssize(item->Properties)) {
            Log::Info("Property with ID {0} not found", propertyByIndex);
        } else {
            ReadOut(item->Properties[propertyByIndex], args);
        }
        return {};
    }

private:
    void ReadOut(const ItemProperty& property, const Args& args) const {
        // Read once, before either setter runs, so that writing the ID cannot alter the text that
        // is stored and logged.
        const std::string text = property.Text.Get(args);
        GetID.Set(property.ID.ToString(), args);
        GetText.Set(text, args);
        Log::Info("Property ID: {0}", property.ID);
        Log::Info("Property Text: {0}", text);
    }
};

}  // namespace

// The instructions sit in an unnamed namespace, so other files reach them through this function.
// Their abstract base is not registered itself; a new instruction has to be added here.
void RegisterBagNodes(TypeRegistry& types) {
    types.Add<InstructionInventoryAddNItems, InstructionInventoryRemoveNItems, InstructionInventoryDropAllFromBag>();
    types.Add<DropItemToTarget, InstructionBuyItem, InstructionGetItemProperties>();
}

}  // namespace game
