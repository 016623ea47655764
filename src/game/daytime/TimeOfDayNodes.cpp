#include "game/Registration.h"
#include "platform/scripting/Condition.h"
#include "platform/scripting/Instruction.h"
#include "platform/scripting/saving/Remember.h"
#include "platform/scripting/values/Comparisons.h"
#include "platform/services/SkyManager.h"

namespace game {
namespace {

class welkin_action final : public Instruction {
public:
    float hour = 0;            // with the minutes as a fraction; 0 leaves the time as it is
    Ref<WeatherType> weather;  // none leaves the weather as it is

    static void Describe(TypeBuilder<welkin_action>& type) {
        type.Title("Some Welkin action")
            .Category("Perso/welkin/change time & weather")
            .Field("hour", &welkin_action::hour)
            .Field("weather", &welkin_action::weather);
    }

    Task<> Run(Args) override {
        const Ref<SkyManager> sky = SkyManager::Instance();
        if (!sky) co_return;
        if (hour != 0) sky->SetTimeOfDay(hour);
        if (weather) sky->ChangeWeather(weather);
    }
};

class SetDateTimeWelkin final : public Instruction {
public:
    int sec = 0;
    int min = 0;
    int hour = 0;  // 0 leaves both the time and the date as they are
    int day = 0;
    int month = 0;
    int year = 0;

    static void Describe(TypeBuilder<SetDateTimeWelkin>& type) {
        type.Title("Some Welkin action")
            .Category("Welkin/change time & weather")
            .Field("sec", &SetDateTimeWelkin::sec)
            .Field("min", &SetDateTimeWelkin::min)
            .Field("hour", &SetDateTimeWelkin::hour)
            .Field("day", &SetDateTimeWelkin::day)
            .Field("month", &SetDateTimeWelkin::month)
            .Field("year", &SetDateTimeWelkin::year);
    }

    Task<> Run(Args) override {
        const Ref<SkyManager> sky = SkyManager::Instance();
        if (sky && hour != 0) sky->SetDateTime(sec, min, hour, day, month, year);
        return {};
    }
};

class ConditionWelkinOnTime final : public Condition {
public:
    CompareDouble hour;  // is held against the whole hour

    static void Describe(TypeBuilder<ConditionWelkinOnTime>& type) { type.Field("hour", &ConditionWelkinOnTime::hour); }

    bool Run(const Args& args) const override {
        const Ref<SkyManager> sky = SkyManager::Instance();
        return sky && hour.Match(sky->Hour(), args);
    }
};

class ConditionNightWelkin3 final : public Condition {
public:
    bool Run(const Args&) const override {
        const Ref<SkyManager> sky = SkyManager::Instance();
        return sky && sky->IsNight();
    }
};

class TokenTimeWelkin3 final : public Token {
public:
    TokenTimeWelkin3() = default;
    /// Takes the hour from the target's sky and the date from the scene's. One of the two must be there, and serves for
    /// the other.
    explicit TokenTimeWelkin3(const SceneObject& target) {
        const Ref<SkyManager> own = target.GetComponent<SkyManager>();
        const Ref<SkyManager> calendar = SkyManager::Instance() ? SkyManager::Instance() : own;
        m_hour = (own ? own : calendar)->TimeOfDay();
        m_day = calendar->Day;
        m_month = calendar->Month;
        m_year = calendar->Year;
    }

    static void Describe(TypeBuilder<TokenTimeWelkin3>& type) {
        type.Field("m_hour", &TokenTimeWelkin3::m_hour)
            .Finite()
            .Field("m_day", &TokenTimeWelkin3::m_day)
            .Field("m_month", &TokenTimeWelkin3::m_month)
            .Field("m_year", &TokenTimeWelkin3::m_year);
    }

    float Welkin_hour() const { return m_hour; }
    void Restore(SkyManager& sky) const {
        sky.SetTimeOfDay(Welkin_hour());
        sky.Day = m_day;
        sky.Month = m_month;
        sky.Year = m_year;
    }

private:
    float m_hour = 0;
    int m_day = 0;
    int m_month = 0;
    int m_year = 0;
};

/// Saves the hour and the date, unless there is no sky at all. They are restored only onto an object that has one.
class MemoryWelkinHour final : public Memory {
public:
    static void Describe(TypeBuilder<MemoryWelkinHour>& type) { type.Title("Time").Category("Welkin3/Time"); }

    std::shared_ptr<Token> GetToken(SceneObject& target) const override {
        if (!SkyManager::Instance() && !target.GetComponent<SkyManager>()) return nullptr;
        return New<TokenTimeWelkin3>(target);
    }
    void OnRemember(SceneObject& target, const Token& token) const override {
        const auto* time = dynamic_cast<const TokenTimeWelkin3*>(&token);
        const Ref<SkyManager> sky = ComponentCache::Get<SkyManager>(target);
        if (time && sky) time->Restore(*sky);
    }
};

}  // namespace

void RegisterTimeOfDayNodes(TypeRegistry& types) {
    types.Add<welkin_action, SetDateTimeWelkin, ConditionWelkinOnTime, ConditionNightWelkin3>();
    types.Add<MemoryWelkinHour, TokenTimeWelkin3>();
}

}  // namespace game
