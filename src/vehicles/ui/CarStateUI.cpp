/*
 * Draws the state of the bound vehicle on the screen. Initialize sets up what depends on the
 * vehicle: which groups show, the wheel plan, and subscriptions to the health of its parts;
 * Uninitialize takes the subscriptions and the wheel images away again. Between the two, OnFrame
 * polls the speed for any vehicle and hands a car to the virtual ShowCar, which CarStateUI extends
 * with the tachometer and the warnings. Part colours are not polled but follow the health events.
 * The tint for the engine speed runs as a routine of its own, restarted when the rpm band changes.
 */
#include "vehicles/ui/CarStateUI.h"

#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Graphic.h"
#include "vehicles/Wheel.h"
#include "vehicles/car/CarController.h"
#include "vehicles/settings/Settings.h"
#include "vehicles/support/Extensions.h"
#include "vehicles/ui/Gauge.h"

namespace vehicles {
namespace {

constexpr float kNeedleSpeed = 15;       // 1/s at which the tachometer follows the engine
constexpr float kWarningFadeSpeed = 10;  // of alpha a second
constexpr float kHighBand = 300;         // rpm below the cut-off
constexpr float kMediumBand = 1500;      // likewise

// High is tested first, because an engine in the high band also passes the medium test. With a
// cut-off of 7000 rpm, 6800 is High, 6700 and 6000 are Medium, and 5500 is Low, since both limits
// are exclusive.
RpmState RpmStateOf(const CarController& car) {
    if (car.EngineRPM() > car.Engine.CutOffRPM - kHighBand) return RpmState::High;
    return car.EngineRPM() > car.Engine.CutOffRPM - kMediumBand ? RpmState::Medium : RpmState::Low;
}

/// A warning lights at once and fades out.
void ShowWarning(Ref<Image> icon, bool isOn) {
    // The icon's own alpha is the state of the fade, so this must run every frame. From 1 it
    // reaches 0 in a tenth of a second.
    if (icon) icon->SetAlpha(isOn ? 1 : MoveTowards(icon->Color.a, 0, kWarningFadeSpeed * Time::Delta()));
}

}  // namespace

void CarStateDisplay::Describe(TypeBuilder<CarStateDisplay>& type) {
    using Self = CarStateDisplay;
    type.Base<InitializePlayer>()
        .Field("UpdateSpeedTime", &Self::UpdateSpeedTime)
        .Field("CurrentSpeedText", &Self::CurrentSpeedText)
        .Field("CurrentGearText", &Self::CurrentGearText)
        .Field("MeasurementUnits", &Self::MeasurementUnits)
        .Field("GearCircleImage", &Self::GearCircleImage)
        .Field("ArrowImage", &Self::ArrowImage)
        .Field("ArrowRotateTransform", &Self::ArrowRotateTransform)
        .Field("ZeroRpmArrowAngle", &Self::ZeroRpmArrowAngle)
        .Field("MaxRpmArrowAnle", &Self::MaxRpmArrowAnle)
        .Field("FillTachometrImage", &Self::FillTachometrImage)
        .Field("ZeroRpmFill", &Self::ZeroRpmFill)
        .Field("MaxRpmFill", &Self::MaxRpmFill)
        .Field("LowRpmColor", &Self::LowRpmColor)
        .Field("MediumRpmColor", &Self::MediumRpmColor)
        .Field("HighRpmColor", &Self::HighRpmColor)
        .Field("ChangeColorSpeed", &Self::ChangeColorSpeed)
        .Field("TurboStateGO", &Self::TurboStateGO)
        .Field("TurboArrowTransform", &Self::TurboArrowTransform)
        .Field("ZeroTurboAngle", &Self::ZeroTurboAngle)
        .Field("MaxTurboAngle", &Self::MaxTurboAngle)
        .Field("BoostStateGO", &Self::BoostStateGO)
        .Field("BoostFillImage", &Self::BoostFillImage)
        .Field("ZeroBoostFillAmount", &Self::ZeroBoostFillAmount)
        .Field("MaxBoostFillAmount", &Self::MaxBoostFillAmount)
        .Field("ABSIcon", &Self::ABSIcon)
        .Field("TCSIcon", &Self::TCSIcon)
        .Field("HandbrakeIcon", &Self::HandbrakeIcon)
        .Field("WheelImageRef", &Self::WheelImageRef)
        .Field("EngineImage", &Self::EngineImage)
        .Field("FullHPPartColor", &Self::FullHPPartColor)
        .Field("HightHPPartColor", &Self::HightHPPartColor)
        .Field("LowHPPartColor", &Self::LowHPPartColor)
        .Field("DeadPartColor", &Self::DeadPartColor)
        .Field("MaxLocalDistanceBetweenWheels", &Self::MaxLocalDistanceBetweenWheels);
}

bool CarStateDisplay::Initialize(Ref<VehicleController> vehicle) {
    // If the base turns the vehicle down, no images or subscriptions have been made yet, so there
    // is nothing to undo.
    if (!InitializePlayer::Initialize(vehicle)) return false;

    // Car() is empty for a vehicle that is not a car, and then both groups are hidden.
    if (TurboStateGO) TurboStateGO->SetActive(Car() && Car()->Engine.EnableTurbo);
    if (BoostStateGO) BoostStateGO->SetActive(Car() && Car()->Engine.EnableBoost);
    if (WheelImageRef) BuildWheelPlan();
    if (EngineImage) {
        const Ref<DamageableObject> engine = Car() ? Car()->EngineDamageableObject : nullptr;
        // Without an engine part the image is hidden, as it would have no health to show.
        OtherExtentions::SetActive(*EngineImage, bool(engine));
        if (engine) WatchPart(engine, EngineImage);
    }
    // The icons start transparent, so a warning from the previous vehicle does not linger on this
    // one.
    for (const Ref<Image>& icon : {HandbrakeIcon, ABSIcon, TCSIcon}) {
        if (icon) icon->SetAlpha(0);
    }
    return true;
}

// Both lists are emptied before they are walked, so a second call finds nothing to do. The
// subscriptions go before the images: their handlers hold an image, and a later health change
// would paint one that is destroyed.
void CarStateDisplay::Uninitialize() {
    for (const Ref<DamageableObject>& part : std::exchange(m_WatchedParts, {})) {
        if (part) part->OnChangeHealthAction.UnsubscribeAll(this);
    }
    for (const Ref<Image>& image : std::exchange(m_WheelImages, {})) {
        if (image) Destroy(image->Owner());
    }
    InitializePlayer::Uninitialize();
}

void CarStateDisplay::OnCreate() {
    const bool isMetric = B::GameSettings().EnumMeasurementSystem == MeasurementSystem::KM;
    if (MeasurementUnits) MeasurementUnits->SetText(isMetric ? "kmh" : "mph");
}

// Final, so that a derived display adds its work in ShowCar and cannot drop the speed or the test
// for a car.
void CarStateDisplay::OnFrame() {
    if (Vehicle()) ShowSpeed();
    if (Car()) ShowCar(*Car());
}

void CarStateDisplay::ShowCar(const CarController& car) {
    // During a gear change the display shows neutral instead of the current gear.
    ShowGear(car.InChangeGear() ? CarController::kNeutral : car.CurrentGear());
    // The turbo value goes to the needle unscaled, so it has to be a share from 0 to 1 already.
    // The boost is an amount and is divided by the capacity first: 30 of 120 gives 0.25.
    if (car.Engine.EnableTurbo) PointNeedle(TurboArrowTransform, ZeroTurboAngle, MaxTurboAngle, car.CurrentTurbo());
    if (car.Engine.EnableBoost && BoostFillImage) {
        const float left = ShareOf(car.BoostAmount(), car.Engine.BoostAmount);
        BoostFillImage->SetFillAmount(Lerp(ZeroBoostFillAmount, MaxBoostFillAmount, left));
    }
}

void CarStateDisplay::ShowSpeed() {
    // The timer restarts at the full interval after a refresh, so the real period is rounded up to
    // whole frames. With an interval of 0.1 s and frames of 0.04 s it runs 0.06, 0.02, -0.02, and
    // the frame after that refreshes. An interval of 0 refreshes every frame.
    if (m_UpdateSpeedTimer > 0) {
        m_UpdateSpeedTimer -= Time::Delta();
        return;
    }
    m_UpdateSpeedTimer = UpdateSpeedTime;
    if (CurrentSpeedText) CurrentSpeedText->SetText(std::to_string(MathExtentions::ToInt(Vehicle()->SpeedInHour())));
}

void CarStateDisplay::ShowGear(int gear) {
    // The exchange stores the new gear and returns the old one, so the label is rewritten only on
    // a change. The gear is remembered even if there is no label.
    if (std::exchange(m_CurrentGear, gear) == gear || !CurrentGearText) return;
    CurrentGearText->SetText(gear > 0 ? std::to_string(gear) : gear < 0 ? RearGear : NeutralGear);
}

/// The plan is seen from above, with the nose up.
void CarStateDisplay::BuildWheelPlan() {
    // The farthest wheel sets the scale, so the plan fits whatever the size of the vehicle. If
    // that wheel lies at (1.2, 0, 1.6), its distance is 2, a limit of 20 gives a scale of 10, and
    // its image lands at (12, 16). If every wheel is at the origin, or there is none, ShareOf
    // returns 0 instead of dividing by zero.
    float farthest = 0;
    for (const Ref<Wheel>& wheel : Vehicle()->Wheels) farthest = Max(farthest, wheel->LocalPositionOnAwake().Length());
    const float unitsPerMetre = ShareOf(MaxLocalDistanceBetweenWheels, farthest);

    SceneObject& original = WheelImageRef->Owner();
    // The original is on while it is copied and off afterwards, so that just the copies show. The
    // next vehicle finds it off, which is why it is switched on here.
    original.SetActive(true);
    for (const Ref<Wheel>& wheel : Vehicle()->Wheels) {
        const Ref<Image> image = Instantiate(WheelImageRef, {.Parent = original.Parent()});
        // The list has not grown yet, so the suffix is the index of the wheel, from 0.
        image->Owner().SetName(Format("{0}_{1}", original.Name(), m_WheelImages.size()));
        image->Owner().SetLocalPosition(ToVector3(wheel->LocalPositionOnAwake().XZ() * unitsPerMetre));
        m_WheelImages.push_back(image);
        WatchPart(wheel, image);
    }
    original.SetActive(false);
}

void CarStateDisplay::WatchPart(Ref<DamageableObject> part, Ref<Image> image) {
    // Painted once by hand, because the event reports changes and not the health at the time of
    // binding.
    OnChangeHealthPart(*part, *image);
    // The handler ignores the value it is given and reads the health from the part again.
    // Subscribing under this display lets Uninitialize remove it by owner, for which the part must
    // be in m_WatchedParts.
    part->OnChangeHealthAction.Subscribe(this, [this, part, image](float) { OnChangeHealthPart(*part, *image); });
    m_WatchedParts.push_back(part);
}

void CarStateDisplay::OnChangeHealthPart(const DamageableObject& part, Image& image) const {
    // The health is a share, with 1 for an intact part. The two ends have colours of their own,
    // and between them the blend runs from low to high: 0.25 lies a quarter of the way from
    // LowHPPartColor to HightHPPartColor.
    const float health = part.HealthPercent();
    if (health >= 1) {
        image.Color = FullHPPartColor;
    } else {
        image.Color = health <= 0 ? DeadPartColor : Lerp(LowHPPartColor, HightHPPartColor, health);
    }
}

/// A change of car switches the display off and on, which ends a fade half way.
void CarStateUI::OnEnable() {
    // The flag is still set only if the last fade did not reach its end. The new one goes on from
    // the colour where the gear text stopped.
    if (m_IsTintBehind) StartColorFade();
}

void CarStateUI::ShowCar(const CarController& car) {
    CarStateDisplay::ShowCar(car);
    ShowTachometer(car);
    ShowWarning(HandbrakeIcon, car.InHandBrake());
    ShowWarning(ABSIcon, car.ABSIsActive());
    ShowWarning(TCSIcon, car.Steer.TCS > 0 && car.TCSMultiplayer() < 1);
}

void CarStateUI::ShowTachometer(const CarController& car) {
    // The needle covers a part of the remaining distance each frame. At 60 frames a second that
    // part is 0.25, so on the way from 0 to 0.8 it shows 0.2, then 0.35.
    m_RPMPercent = Lerp(m_RPMPercent, ShareOf(car.EngineRPM(), car.MaxRPM()), kNeedleSpeed * Time::Delta());
    PointNeedle(ArrowRotateTransform, ZeroRpmArrowAngle, MaxRpmArrowAnle, m_RPMPercent);
    if (FillTachometrImage) FillTachometrImage->SetFillAmount(Lerp(ZeroRpmFill, MaxRpmFill, m_RPMPercent));

    // The band comes from the engine itself and not from the smoothed needle, so the colour may
    // change before the needle gets there.
    const RpmState state = RpmStateOf(car);
    if (std::exchange(m_CurrentRpmState, state) != state) StartColorFade();
}

void CarStateUI::StartColorFade() {
    // The order must match the values of RpmState, which index this array.
    const Color colors[] = {LowRpmColor, MediumRpmColor, HighRpmColor};
    // A fade still under way is stopped first, or two routines would tint the same graphics in
    // turn.
    m_ColorFade.Stop();
    m_ColorFade = StartRoutine(FadeColor(colors[int(m_CurrentRpmState)]));
}

ResumableRoutine CarStateUI::FadeColor(Color target) {
    // The gear text gives the starting colour for all three graphics. Without it the fade starts
    // at its target, so the others change at once.
    const Color start = CurrentGearText ? CurrentGearText->Color : target;
    m_IsTintBehind = true;
    for (float progress = 0; progress < 1;) {
        // With a speed of 10 and frames of 0.04 s, progress runs 0.4, 0.8, 1.2. The last step can
        // pass 1, so the exact target is set once more after the loop.
        progress += ChangeColorSpeed * Time::Delta();
        Tint(Lerp(start, target, progress));
        co_await NextFrame();
    }
    Tint(target);
    // Reached only by a fade that was not stopped, which is what OnEnable relies on.
    m_IsTintBehind = false;
}

void CarStateUI::Tint(Color color) {
    for (const Ref<Graphic>& graphic :
         std::initializer_list<Ref<Graphic>>{CurrentGearText, GearCircleImage, ArrowImage}) {
        if (graphic) graphic->Color = color;
    }
}

}  // namespace vehicles
