/*
 * Gets a scene ready for driving when it starts and later moves the player from car to car.
 * OnStart gathers the cars, settles PlayerCar1 from the preset, the list or a spawned template,
 * and then binds a player control to it. SetNextCar changes PlayerCar1 and goes through the same
 * binding, so Player1 is reused and not created again. AllCars and PlayerCar1 are the shared
 * state, and the binding always follows a change of PlayerCar1.
 */
#include "vehicles/player/GameController.h"

#include <algorithm>

#include "platform/scene/Application.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Graphic.h"
#include "vehicles/car/CarController.h"
#include "vehicles/player/PlayerController.h"
#include "vehicles/settings/Settings.h"
#include "vehicles/sound/VehicleSFX.h"
#include "vehicles/support/Extensions.h"

namespace vehicles {
namespace {

constexpr float kMinTimeScale = 0.1f;
constexpr float kMaxTimeScale = 2;

Ref<CarController> FirstAvailableCar() {
    // The order of the settings decides: vehicles that are not cars fail the cast and are passed
    // over, and the first car wins.
    for (const Ref<VehicleController>& vehicle : B::GameSettings().AvailableVehicles) {
        if (const Ref<CarController> car = vehicle.As<CarController>()) return car;
    }
    return {};
}

}  // namespace

void GameController::Describe(TypeBuilder<GameController>& type) {
    type.Base<Singleton>()
        .Field("TimeScaleText", &GameController::TimeScaleText)
        .Field("StartPositions", &GameController::StartPositions)
        .Field("AllCars", &GameController::AllCars)
        .Field("Player1", &GameController::Player1)
        .Field("PlayerCar1", &GameController::PlayerCar1)
        .Operation("SetNextCar", &GameController::SetNextCar)
        .Operation("RestartScene", &GameController::RestartScene)
        .Operation("ChangeTimeScale", &GameController::ChangeTimeScale);
}

Ref<InitializePlayer> GameController::UpdateSelectedCar(Ref<InitializePlayer> player, Ref<CarController> car) {
    // A control is created only when none is given, so changing cars rebinds the existing one.
    if (!player) player = PlayerController::CreateFromSettings();
    if (player && player->Initialize(car)) {
        player->Owner().SetName(Format("PlayerController_{0}", car->Owner().Name()));
        Log::Info("Player for {0} is initialized", car->Owner().Name());
    }
    return player;
}

void GameController::SetNextCar() {
    // Cars may have gone since the last call, and the index arithmetic below must count only those
    // that are left.
    std::erase(AllCars, nullptr);
    if (AllCars.empty()) return;
    // The listener must leave the old car while PlayerCar1 still names it; binding gives the new
    // car its own.
    if (PlayerCar1 && PlayerCar1->VehicleSFX()) PlayerCar1->VehicleSFX()->RemoveStudioListiner();

    int current = 0;
    if (PlayerCar1) {
        const auto listed = std::ranges::find(AllCars, PlayerCar1);
        // A current car that is not in the list counts as -1, so that the next one is index 0.
        current = listed == AllCars.end() ? -1 : int(listed - AllCars.begin());
    }
    // The bounds are both valid indices. With three cars and the last one current, Repeat gets 3
    // with the bounds 0 and 2, which wraps to the first car.
    PlayerCar1 = AllCars[MathExtentions::Repeat(current + 1, 0, int(AllCars.size()) - 1)];
    UpdateSelectedCars();
}

void GameController::RestartScene() {
    Scene::RequestLoad(Scene::Name());
}

void GameController::ChangeTimeScale(float delta) {
    // The lower bound keeps time from stopping: at 0.15, a delta of -0.1 gives 0.1 and not 0.05.
    const float scale = Clamp(Time::Scale() + delta, kMinTimeScale, kMaxTimeScale);
    Time::SetScale(scale);
    if (!TimeScaleText) return;
    OtherExtentions::SetActive(*TimeScaleText, !Approximately(scale, 1));
    // Rounded, because a sum of tenths has a tail of stray digits.
    TimeScaleText->SetText(Format("Time scale: {0}", Round(scale * 1000) / 1000));
}

void GameController::OnStart() {
    if (TimeScaleText) OtherExtentions::SetActive(*TimeScaleText, false);
    if (StartPositions.empty()) StartPositions = Scene::FindAllWithTag("Respawn");
    // Collecting comes before the choice below, which takes the front of AllCars. A spawn is the
    // last resort, for a scene in which no car was found.
    CollectVehicles();

    if (!PlayerCar1 && !AllCars.empty()) PlayerCar1 = AllCars.front();
    if (!PlayerCar1) SpawnPlayerCar();
    if (!PlayerCar1) return;
    UpdateSelectedCars();
    Screen::SetNeverSleep(true);
}

void GameController::CollectVehicles() {
    std::erase(AllCars, nullptr);
    m_AllVehicles = Scene::FindAll<VehicleController>();
    for (const Ref<VehicleController>& vehicle : m_AllVehicles) {
        const Ref<CarController> car = vehicle.As<CarController>();
        // Cars that were listed beforehand keep their places at the front, and the count keeps
        // them from being added twice.
        if (car && std::ranges::count(AllCars, car) == 0) AllCars.push_back(car);
    }
}

void GameController::SpawnPlayerCar() {
    const Ref<CarController> original = FirstAvailableCar();
    if (!original) return;
    Placement placement;
    // Without a usable start position, the car is spawned at the default placement.
    if (!StartPositions.empty() && StartPositions.front()) {
        placement.Position = StartPositions.front()->Position();
        placement.Rotation = StartPositions.front()->Rotation();
    }
    PlayerCar1 = Instantiate(original, placement);
    // CollectVehicles has already run, so the new car has to be entered in both lists by hand.
    m_AllVehicles.push_back(PlayerCar1);
    AllCars.push_back(PlayerCar1);
}

}  // namespace vehicles
