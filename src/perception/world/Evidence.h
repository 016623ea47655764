#pragma once

#include "perception/Module.h"
#include "platform/scripting/Getter.h"
#include "platform/scripting/saving/Remember.h"

namespace perception {

/// Something that can be tampered with: a forced door, a body. Perceivers know evidence by its tag, so two with the
/// same tag are one piece of knowledge.
class Evidence final : public SceneComponent {
public:
    Signal<> EventChange;
    /// Ahead of `EventChange`, and not for a restoration.
    Signal<> EventTamper;

    static void Describe(TypeBuilder<Evidence>& type);

    /// Never while it is disabled.
    bool IsTampered() const { return IsActiveAndEnabled() && m_IsTampered; }
    void SetTampered(bool isTampered);
    /// The tag under which that perceiver knows it.
    std::string GetTag(Ref<SceneObject> target) const { return m_Tag.Get({Owner(), target}); }

    /// The senses by which it can be noticed.
    bool SensorSee() const { return m_OnSight; }
    bool SensorHear() const { return m_EmitNoise; }
    bool SensorSmell() const { return m_EmitScent; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Has every perceiver in range investigate who does not know yet, and whose sensor passes the test.
    template <class Sensor, class Stimulus>
    void Emit(const NumberGetterField& radius, const NumberGetterField& level,
              bool (Sensor::*senses)(const Stimulus&) const);

    TextGetterField m_Tag = "my-evidence-tag";
    bool m_OnSight = true;
    bool m_EmitNoise = false;             // in every frame; it leaves no record in the hearing
    NumberGetterField m_NoiseRadius = 5;  // m
    NumberGetterField m_NoiseLevel = 1;
    bool m_EmitScent = false;
    NumberGetterField m_ScentInterval = 1;  // s
    NumberGetterField m_ScentRadius = 3;    // m
    NumberGetterField m_ScentLevel = 1;
    bool m_StartTampered = false;

    bool m_IsTampered = false;
    float m_LastTimeEmitScent = 0;
};

struct TokenEvidences final : Token {
    std::vector<std::string> m_List;  // the tags that are known as tampered

    static void Describe(TypeBuilder<TokenEvidences>& type);
};

/// Saves what a perceiver knows of evidence. Loading adds to its knowledge and takes none away.
class MemoryEvidences final : public Memory {
public:
    static void Describe(TypeBuilder<MemoryEvidences>& type);

    std::shared_ptr<Token> GetToken(SceneObject& target) const override;
    void OnRemember(SceneObject& target, const Token& token) const override;
};

}  // namespace perception
