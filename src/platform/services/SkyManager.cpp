/*
 * Advances a clock each frame and derives the sun's rotation, the calendar date and the atmosphere
 * from it. Time changes made in code pass through SetTimeOfDay, which wraps the hours and turns
 * the sun at once. The date moves only when a frame crosses midnight, and the weather closes part
 * of its remaining gap in each frame.
 */
#include "platform/services/SkyManager.h"

#include <limits>
#include <stdexcept>

#include "platform/render/Atmosphere.h"

namespace platform {
namespace {

constexpr double kHoursPerDay = 24;
constexpr float kSunPathTilt = 35;  // degrees by which the noon sun stands south of the zenith

int DaysIn(int month, int year) {
    const bool isLeapYear = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (month == 2) return isLeapYear ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// The inner fmod keeps the sign of its input, so a day is added before the second one: -1 becomes
// 23, and 25 becomes 1.
double WithinOneDay(double hours) {
    return std::fmod(std::fmod(hours, kHoursPerDay) + kHoursPerDay, kHoursPerDay);
}

/// Degrees along the sun's circle: 0 at sunrise and 180 at sunset, however long the day is.
float SunAngle(double timeOfDay) {
    // Day and night each get half the circle, though they last 14 and 10 hours. 13:00 is 7 hours
    // after sunrise and gives 90 degrees; 1:00 is 19 hours after it and gives 270.
    constexpr double kDay = SkyManager::kSunset - SkyManager::kSunrise;
    const double sinceSunrise = WithinOneDay(timeOfDay - SkyManager::kSunrise);
    const double halves = sinceSunrise < kDay ? sinceSunrise / kDay : 1 + (sinceSunrise - kDay) / (kHoursPerDay - kDay);
    return static_cast<float>(180 * halves);
}

}  // namespace

void WeatherType::Describe(TypeBuilder<WeatherType>& type) {
    type.Field("Overcast", &WeatherType::Overcast).Field("FogDistance", &WeatherType::FogDistance);
}

void SkyManager::Describe(TypeBuilder<SkyManager>& type) {
    type.Field("TimeOfDay", &SkyManager::m_TimeOfDay)
        .Field("Day", &SkyManager::Day)
        .Field("Month", &SkyManager::Month)
        .Field("Year", &SkyManager::Year)
        .Field("DayLength", &SkyManager::DayLength)
        .Field("Weather", &SkyManager::m_Weather)
        .Field("WeatherChangeTime", &SkyManager::WeatherChangeTime)
        .Value("IsNight", &SkyManager::IsNight);
}

void SkyManager::SetTimeOfDay(double hours) {
    if (!std::isfinite(hours)) throw std::invalid_argument("the time of day must be a finite number of hours");
    m_TimeOfDay = WithinOneDay(hours);
    TurnSun();
}

void SkyManager::SetDateTime(int seconds, int minutes, int hours, int day, int month, int year) {
    SetTimeOfDay(hours + minutes / 60.0 + seconds / 3600.0);
    Day = day;
    Month = month;
    Year = year;
}

void SkyManager::OnCreate() {
    // The described field is bound to m_TimeOfDay itself, so a value stored there is wrapped and
    // shown on the sun only by this call.
    SetTimeOfDay(m_TimeOfDay);
    ApproachWeather(1);
}

void SkyManager::OnFrame() {
    if (DayLength > 0) {
        const double hours = m_TimeOfDay + kHoursPerDay * Time::Delta() / DayLength;
        // Midnight must be noticed before SetTimeOfDay wraps the hours and hides the crossing.
        if (hours >= kHoursPerDay) TurnCalendar();
        SetTimeOfDay(hours);
    }
    ApproachWeather(WeatherChangeTime > 0 ? Time::Delta() / WeatherChangeTime : 1);
}

void SkyManager::TurnCalendar() {
    // Both flags are taken from the old date before anything changes. 31 December 2024 becomes 1
    // January 2025, and an impossible 31 April becomes 1 May.
    const bool endsMonth = Day >= DaysIn(Month, Year);
    const bool endsYear = endsMonth && Month >= 12;
    Day = endsMonth ? 1 : Max(Day, 0) + 1;
    if (endsMonth) Month = endsYear ? 1 : Month + 1;
    Month = Clamp(Month, 1, 12);
    if (endsYear && Year < std::numeric_limits<int>::max()) ++Year;
}

void SkyManager::TurnSun() {
    // The light points west at sunrise and straight down at noon; then the whole circle leans to the south.
    Owner().SetRotation(Quaternion::Euler(-kSunPathTilt, 0, 0) * Quaternion::Euler(SunAngle(m_TimeOfDay), -90, 0));
}

void SkyManager::ApproachWeather(float share) {
    const Ref<Atmosphere> air = GetComponent<Atmosphere>();
    if (!air || !m_Weather) return;
    // The share applies to what is left of the gap, so the change slows as it nears its target; a
    // share of 1 arrives at once.
    air->Overcast = Lerp(air->Overcast, m_Weather->Overcast, share);
    air->FogDistance = Lerp(air->FogDistance, m_Weather->FogDistance, share);
}

}  // namespace platform
