#pragma once

#include "perception/Module.h"
#include "perception/world/OpenQuestion.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/OrderedMap.h"
#include "platform/scripting/Getter.h"
#include "platform/scripting/support/AutoSingleton.h"
#include "platform/scripting/values/EnablerLayerMask.h"

namespace perception {

class Perception;

/// A local source of ambient noise, such as a generator, which drowns quieter noises around it.
class Din final : public SceneComponent {
public:
    static void Describe(TypeBuilder<Din>& type);

    /// Its level where that perceiver is; obstructions can make it negative.
    float GetValue(Ref<Perception> perception) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    float m_Radius = 5;  // m
    int m_RollOff = 3;   // from 0, loud right up to the edge, through 6, linear, to 12, loud only at the centre
    EnablerLayerMask m_UseObstruction;
    NumberGetterField m_Level = 0.75;  // at the centre; its Target is the perceiver
    Ref<AudioSource> m_AudioSource;    // what the player hears of it
    float m_Volume = 1;                // at the centre
};

class HearManager final : public AutoSingleton<HearManager> {
public:
    /// Raised by every write, changed or not.
    Signal<> EventChangeGlobalDin;

    static void Describe(TypeBuilder<HearManager>& type);

    float GlobalDin() const { return m_GlobalDin; }
    void SetGlobalDin(float din);
    void InsertLocalDin(Din& din) { m_LocalDins[din.InstanceId()] = din; }
    void RemoveLocalDin(const Din& din) { m_LocalDins.Remove(din.InstanceId()); }

    /// The loudest of the global din and the local ones: they do not add up. A getter that asks for it on the
    /// way is told the global din.
    float DinFor(Ref<Perception> perception) const;

private:
    float m_GlobalDin = 0;
    OrderedMap<std::int32_t, Ref<Din>> m_LocalDins;
    mutable OpenQuestion::Subjects m_OpenQuestions;
};

}  // namespace perception
