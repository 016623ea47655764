/*
 * Checks how the game finds the ground under a wheel, first through the scene's one
 * `GroundDetection` registry and then through entities on objects and terrain. Scenes and
 * templates are given as JSON text, loaded and run for some frames, and then the registry's static
 * getters are asked. Several cases rest on the log, since `TakeLog` tells whether a registry was
 * made on demand or a duplicate was dropped. The getters hand back a usable config even when
 * nothing matches, so the tests read through the result without a null check.
 */
#include "platform/scene/ObjectTemplate.h"
#include "vehicles/VehicleTest.h"
#include "vehicles/ground/GroundDetection.h"
#include "vehicles/ground/GroundEntity.h"
#include "vehicles/settings/Settings.h"

namespace vehicles {
namespace {

using GroundTest = support::EngineTest;
using enum GroundType;

TEST_F(GroundTest, TheScenesRegistryWinsEvenWhenItIsListedAfterTheCars) {
    // The registry comes after the car, and a second one from the template comes last. No creation
    // is logged and one registry is left. The wheel's 0.1 is the stiffness of Dirt, the default
    // type here, and Gravel, which has no entry, falls back to Dirt as well.
    Provide("scenes/icy", R"({"objects": [{"name": "Car", "template": "templates/sedan"},
        {"components": [{"type": "GroundDetection", "DefaultGroundType": "Dirt", "Configs": [
            {"GroundType": "Dirt", "WheelStiffness": 0.1}, {"GroundType": "Sand", "WheelStiffness": 0.2}]}]},
        {"name": "Second", "template": "templates/ground-detection"}]})");
    Scene::Load("icy");
    RunFrames();
    EXPECT_FALSE(TakeLog("GroundDetection has been created"));
    EXPECT_EQ(Scene::FindAll<GroundDetection>().size(), 1u);
    EXPECT_EQ(Scene::FindFirst<Wheel>()->GroundStiffness(), 0.1f);
    EXPECT_EQ(GroundDetection::GetGroundConfig(Gravel)->GroundType, Dirt);
}

TEST_F(GroundTest, ATypeListedTwiceIsRefusedBeforeTheStartWithItsFileAndPlace) {
    // The index in the refusal counts from zero, so `Configs[2]` is the second Dirt, the entry
    // that repeats, and not the first one.
    Provide("templates/ground-detection", R"({"components": [{"type": "GroundDetection", "Configs": [
        {"GroundType": "Dirt"}, {"GroundType": "Sand"}, {"GroundType": "Dirt"}]}]})");
    EXPECT_EQ(support::RefusalOf([&] { Restart(); }),
              "templates/ground-detection.json: components[0]: Configs[2]: Has duplicate type configs");
}

TEST_F(GroundTest, OfConfigsSetUpInCodeTheFirstOfATypeWinsAlsoInACopy) {
    const auto registry = SceneObject::Create("Registry")->AddComponent<GroundDetection>([](GroundDetection& registry) {
        // Configs set in code don't stop the start as those in a template do: the repeat is logged
        // and 0.1 stays in force over 0.2.
        registry.Configs = {{.GroundType = Dirt, .WheelStiffness = 0.1f}, {.GroundType = Dirt, .WheelStiffness = 0.2f}};
    });
    EXPECT_TRUE(TakeLog("Has duplicate type configs"));
    EXPECT_EQ(GroundDetection::GetGroundConfig(Dirt)->WheelStiffness, 0.1f);

    const auto copy = platform::Instantiate(registry);
    RunFrames();
    EXPECT_FALSE(copy) << "a second registry gives way to the first";
    EXPECT_EQ(GroundDetection::GetGroundConfig(Dirt)->WheelStiffness, 0.1f);
}

TEST_F(GroundTest, WithoutARegistryOnlyTheDefaultConfigMakesOneAndOnlyFromATemplate) {
    EXPECT_EQ(GroundDetection::GetGroundConfig(Sand)->WheelStiffness, 0);
    EXPECT_TRUE(TakeLog("Scene without GroundDetection"));

    // With the template taken out of the settings, even the default config can't bring a registry
    // into being, and a config with zero stiffness comes back. The old value is kept because the
    // last step needs it again.
    const auto original = std::exchange(B::ResourcesSettings().DefaultGroundDetection, nullptr);
    EXPECT_EQ(GroundDetection::GetDefaultGroundConfig()->WheelStiffness, 0);
    EXPECT_TRUE(TakeLog("Scene without GroundDetection"));

    B::ResourcesSettings().DefaultGroundDetection = original;
    EXPECT_EQ(GroundDetection::GetDefaultGroundConfig()->GroundType, Asphalt);
    EXPECT_TRUE(TakeLog("GroundDetection has been created"));
}

TEST_F(GroundTest, AnObjectIsAskedForItsEntityOnce) {
    SpawnWith<GroundDetection>();
    EXPECT_EQ(GroundDetection::GetDefaultGroundConfig()->WheelStiffness, 0);
    const auto entity = SpawnWith<ObjectGroundEntity>();
    const auto child = SceneObject::Create("Kerb", entity->Owner());
    EXPECT_EQ(GroundDetection::GetGroundEntity(entity->Owner()), entity);
    // The parent's entity doesn't count for the child. This empty answer is also remembered, so
    // the component added next changes nothing for an object that has been asked already.
    EXPECT_FALSE(GroundDetection::GetGroundEntity(*child));
    child->AddComponent<ObjectGroundEntity>();
    EXPECT_FALSE(GroundDetection::GetGroundEntity(*child));
}

TEST_F(GroundTest, AnOblongTerrainTellsItsSurfaceCellByCell) {
    Spawn(R"({"template": "templates/ground-detection"})");
    // The terrain covers x from 100 to 140 and z from 200 to 210. Texture 1 has no entry and so
    // gives the default Gravel. Texture 2 is listed twice: Sand stays, and Dirt is logged and
    // dropped.
    const auto terrain = Spawn(R"({"position": [100, 0, 200], "components": [
        {"type": "TerrainCollider", "Data": {"Size": [40, 1, 10], "TextureWeights": [
            [[1, 0, 0, 0], [0, 0.5, 0, 0]],
            [[0, 1, 0, 0], [0, 0,   1, 0]],
            [[0, 0, 1, 0], [1, 0.5, 0, 1]]]}},
        {"type": "TerrainGroundEntity", "DefaultType": "Gravel", "GroundConfigs": [
            {"TextureIndex": 0, "GroundType": "Ground"}, {"TextureIndex": 2, "GroundType": "Sand"},
            {"TextureIndex": 2, "GroundType": "Dirt"}]}]})")
                             ->GetComponent<TerrainGroundEntity>();
    EXPECT_TRUE(TakeLog("[TerrainGroundDetection.GroundConfigs] The value [2] is already in the dictionary"));
    const auto row = [&](float z) {
        std::vector<GroundType> types;
        // The points lie 10 apart, and the last, 145, is past the edge at 140, so each row ends in
        // the default type.
        for (const float x : {105, 115, 125, 135, 145})
            types.push_back(terrain->GetGroundConfig({x, 0, z})->GroundType);
        return types;
    };
    EXPECT_THAT(row(202), testing::Each(Gravel)) << "not baked yet";

    // Until this call every point answers with the default type, as the row above shows.
    // Afterwards z = 190 still does, because it lies in front of the terrain.
    terrain->CacheDominantTextures();
    EXPECT_THAT(row(202), ElementsAre(Ground, Gravel, Sand, Ground, Gravel));
    EXPECT_THAT(row(207), ElementsAre(Sand, Ground, Gravel, Sand, Gravel));
    EXPECT_THAT(row(190), testing::Each(Gravel));
}

}  // namespace
}  // namespace vehicles
