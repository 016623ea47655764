#pragma once

#include "platform/render/ListedComponent.h"
#include "platform/scene/DataAsset.h"

namespace platform {

class WeatherType final : public DataAsset {
public:
    float Overcast = 0;       // 0..1
    float FogDistance = 500;  // m at which things are half hidden

    static void Describe(TypeBuilder<WeatherType>& type);
};

/// The scene's clock, calendar and weather. It turns its object, which carries the sun's light, and hands the weather
/// to the `Atmosphere` beside it.
class SkyManager final : public ListedComponent<SkyManager> {
public:
    static constexpr double kSunrise = 6;  // hours
    static constexpr double kSunset = 20;

    float DayLength = 1440;       // s of game time for 24 hours; 0 stops the clock
    float WeatherChangeTime = 3;  // s in which a new weather gets about two thirds of its way
    // Written one by one, so they are never checked against each other. Midnight turns an odd date into a sound one.
    int Day = 1;
    int Month = 1;
    int Year = 2024;

    static void Describe(TypeBuilder<SkyManager>& type);

    /// None in a scene without a sky.
    static Ref<SkyManager> Instance() { return LastEnabled(); }

    /// Hours since midnight, with the minutes as a fraction.
    float TimeOfDay() const { return static_cast<float>(m_TimeOfDay); }
    int Hour() const { return FloorToInt(m_TimeOfDay); }
    bool IsNight() const { return m_TimeOfDay < kSunrise || m_TimeOfDay >= kSunset; }
    /// Wraps into one day and leaves the date alone. Throws for hours that are not finite.
    void SetTimeOfDay(double hours);
    void SetDateTime(int seconds, int minutes, int hours, int day, int month, int year);

    Ref<WeatherType> Weather() const { return m_Weather; }
    void ChangeWeather(Ref<WeatherType> weather) { m_Weather = weather; }

    /// Ahead of the scripts that ask for it when they are enabled.
    int ExecutionOrder() const override { return -100; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void TurnCalendar();
    void TurnSun();
    void ApproachWeather(float share);

    double m_TimeOfDay = 12;
    Ref<WeatherType> m_Weather;  // none leaves the atmosphere as it is
};

}  // namespace platform
