/*
 * Checks how a single part loses health, dies and is restored, by writing down each announcement
 * together with the health at that moment. The order and the numbers in that list show whether an
 * event came before or after the change it reports.
 */
#include "vehicles/VehicleTest.h"

namespace vehicles {
namespace {

class DamageableObjectTest : public support::EngineTest {
protected:
    DamageableObjectTest() {
        Part->OnChangeHealthAction.Subscribe(
            [this](float change) { Events.push_back(Format("{0} at {1}", change, Part->Health)); });
        Part->OnDeathAction.Subscribe([this] { Events.push_back("death"); });
    }

    Ref<DamageableObject> Part = SpawnWith<DamageableObject>();
    std::vector<std::string> Events;
};

TEST_F(DamageableObjectTest, HitsAreCappedAndTheDeadTakeNoMore) {
    Part->MaxDamage = 60;
    Part->RestoreObject();
    // The hit of 80 is cut to 60. The next takes the health to -10, which HealthPercent shows as
    // 0, and the third is ignored. The restore therefore reports a change of 110.
    Part->SetDamage(80);
    EXPECT_FLOAT_EQ(Part->HealthPercent(), 0.4f);
    Part->SetDamage(50);
    Part->SetDamage(50);
    EXPECT_EQ(Part->HealthPercent(), 0);
    Part->RestoreObject();
    EXPECT_EQ(Part->HealthPercent(), 1);
    EXPECT_THAT(Events, ElementsAre("-60 at 40", "-50 at -10", "death", "110 at 100"));
}

TEST_F(DamageableObjectTest, KillAnnouncesItselfFirstAndDeathLeavesTheHealthAlone) {
    // Death only announces and leaves the part alive. Kill reports the loss while the health is
    // still 100, and a second Kill is silent.
    Part->Death();
    Part->Kill();
    Part->Kill();
    EXPECT_TRUE(Part->IsDead());
    EXPECT_THAT(Events, ElementsAre("death", "-100 at 100", "death"));
}

TEST_F(DamageableObjectTest, AMoveablePartKnowsItsCentreAndItsPlaceOnceItHasBeenActive) {
    const auto object = Spawn(R"({"active": false, "position": [1, 2, 3], "components": [{"type": "MoveableDO"},
        {"type": "MeshRenderer", "Mesh": {"Primitive": "Box", "Center": [0, 4, 0]}}]})");
    const auto part = object->GetComponent<MoveableDO>();
    // Never active, the part has not noted its health or place yet, so a restore must leave both
    // alone.
    part->RestoreObject();
    EXPECT_EQ(part->Health, 100);

    object->SetActive(true);
    EXPECT_TRUE(Near(part->LocalCenterPoint(), {0, 4, 0}));
    part->MoveObject({1, 0, 0});
    EXPECT_TRUE(Near(object->Position(), {2, 2, 3}));
    part->RestoreObject();
    EXPECT_TRUE(Near(object->Position(), {1, 2, 3}));
}

}  // namespace
}  // namespace vehicles
