#pragma once

#include "platform/core/Color.h"
#include "vehicles/player/InitializePlayer.h"

namespace platform {
class Image;
class TextLabel;
}  // namespace platform

namespace vehicles {

class DamageableObject;

enum class RpmState { Low, Medium, High };

/// What every driving display shows of the player's vehicle: speed, gear, turbo, boost, and a plan of the wheels and
/// the engine in the colours of their health. It also carries the settings of the tachometer and the warning icons,
/// which only `CarStateUI` works. A display may leave out any of its texts, images and needles.
///
/// Needles turn about z, in degrees, counter-clockwise on the screen.
class CarStateDisplay : public InitializePlayer {
public:
    static constexpr const char* NeutralGear = "N";
    static constexpr const char* RearGear = "R";

    float UpdateSpeedTime = 0;  // s between refreshes of the speed
    Ref<TextLabel> CurrentSpeedText;
    Ref<TextLabel> CurrentGearText;
    Ref<TextLabel> MeasurementUnits;

    Ref<Image> GearCircleImage;  // these two and the gear text take the colour of the engine speed
    Ref<Image> ArrowImage;
    Ref<SceneObject> ArrowRotateTransform;
    float ZeroRpmArrowAngle = 0;
    float MaxRpmArrowAnle = 0;
    Ref<Image> FillTachometrImage;
    float ZeroRpmFill = 0;
    float MaxRpmFill = 0;
    Color LowRpmColor = Color::Clear;
    Color MediumRpmColor = Color::Clear;
    Color HighRpmColor = Color::Clear;
    float ChangeColorSpeed = 10;  // fades a second

    Ref<SceneObject> TurboStateGO;  // shown for a car that has a turbo
    Ref<SceneObject> TurboArrowTransform;
    float ZeroTurboAngle = 0;
    float MaxTurboAngle = -90;

    Ref<SceneObject> BoostStateGO;  // shown for a car that has a boost
    Ref<Image> BoostFillImage;
    float ZeroBoostFillAmount = 0;
    float MaxBoostFillAmount = 1;

    Ref<Image> ABSIcon;
    Ref<Image> TCSIcon;
    Ref<Image> HandbrakeIcon;
    Ref<Image> WheelImageRef;  // copied for each wheel; its parent's origin is the centre of the plan
    Ref<Image> EngineImage;
    Color FullHPPartColor = Color::Clear;
    Color HightHPPartColor = Color::Clear;  // a damaged part goes from this colour to the next
    Color LowHPPartColor = Color::Clear;
    Color DeadPartColor = Color::Clear;
    float MaxLocalDistanceBetweenWheels = 20;  // units from the centre of the plan to the farthest wheel

    static void Describe(TypeBuilder<CarStateDisplay>& type);

    bool Initialize(Ref<VehicleController> vehicle) override;
    void Uninitialize() override;

    /// In the order of the vehicle's wheels; empty while nothing is bound.
    const std::vector<Ref<Image>>& WheelImages() const { return m_WheelImages; }

protected:
    CarStateDisplay() = default;

    void OnCreate() override;
    /// Once a frame while a car is bound: the gear, the turbo and the boost.
    virtual void ShowCar(const CarController& car);

private:
    void OnFrame() final;

    void ShowSpeed();
    void ShowGear(int gear);
    void BuildWheelPlan();
    void WatchPart(Ref<DamageableObject> part, Ref<Image> image);
    void OnChangeHealthPart(const DamageableObject& part, Image& image) const;

    std::vector<Ref<Image>> m_WheelImages;
    std::vector<Ref<DamageableObject>> m_WatchedParts;
    float m_UpdateSpeedTimer = 0;
    int m_CurrentGear = 0;  // the one that is shown
};

/// The whole head-up display: it adds the tachometer and the hand brake, ABS and TCS warnings.
class CarStateUI final : public CarStateDisplay {
public:
    /// The engine speed that the needle shows, as a share of the highest.
    float RPMPercent() const { return m_RPMPercent; }
    RpmState CurrentRpmState() const { return m_CurrentRpmState; }

private:
    void OnEnable() override;
    void ShowCar(const CarController& car) override;

    void ShowTachometer(const CarController& car);
    void StartColorFade();
    ResumableRoutine FadeColor(Color target);
    void Tint(Color color);

    ResumableRoutine m_ColorFade;
    float m_RPMPercent = 0;
    RpmState m_CurrentRpmState = RpmState::Low;
    bool m_IsTintBehind = false;  // a fade has begun and not ended
};

}  // namespace vehicles
