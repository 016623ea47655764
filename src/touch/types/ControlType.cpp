#include "touch/types/ControlType.h"

#include "touch/TouchControl.h"
#include "touch/settings/GeneralRepository.h"

namespace touch {

void TControlType::Initialize(TouchControl& control) {
    // Set before OnCreate, because an override may already use the control there.
    m_Control = control;
    OnCreate();
}

TTouchableArea& TControlType::TouchableArea() const {
    return m_Control->TouchableArea();
}

const Object* TControlType::LogContext() const {
    return m_Control.Get();
}

float TControlType::ScaleFactor() {
    const auto repository = GeneralRepository::Get();
    return repository ? repository->ScaleFactor() : 1;
}

Ref<RectTransform> TControlType::MakePart(std::string name, SceneObject& parent, float size) {
    const Ref<RectTransform> part = SceneObject::Create(std::move(name), parent)->AddComponent<RectTransform>();
    part->SetSizeDelta({size, size});
    part->SetLocalPosition({});
    return part;
}

}  // namespace touch
