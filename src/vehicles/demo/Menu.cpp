/*
 * Runs the demo's menu, whose buttons load scenes, and a switch that steps through the render
 * quality levels with each click. Show is the one place that changes the menu's visibility, so
 * that the cursor lock changes along with it. The switch keeps its choice in the preferences and
 * reads it back at the next click.
 */
#include "vehicles/demo/Menu.h"

#include "platform/render/RenderQuality.h"
#include "platform/scene/PreferenceStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneCount.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "vehicles/player/InputHelper.h"
#include "vehicles/settings/Settings.h"
#include "vehicles/support/Extensions.h"

namespace vehicles {
namespace {

constexpr std::string_view kQualityKey = "Quality";

}  // namespace

void ButtonScene::Describe(TypeBuilder<ButtonScene>& type) {
    type.Field("Btn", &ButtonScene::Btn).Required().Field("Scene", &ButtonScene::Scene);
}

void Menu::Describe(TypeBuilder<Menu>& type) {
    type.Field("MainParent", &Menu::MainParent).Required();
    type.Field("ButtonScenes", &Menu::ButtonScenes)
        .Field("CanHideMainMenu", &Menu::CanHideMainMenu)
        .Field("SplitScreenParent", &Menu::SplitScreenParent)
        .Field("HelpTextGO", &Menu::HelpTextGO)
        .Field("CursorMode", &Menu::CursorMode);
}

void Menu::OnCreate() {
    // A menu that can be hidden starts hidden; one that cannot is shown for good.
    Show(!CanHideMainMenu);
    for (const ButtonScene& entry : ButtonScenes) {
        // The handler captures the name itself, as the loop's entry is out of scope by the time of
        // a click.
        entry.Btn->OnClick.Subscribe(this, [this, name = entry.Scene.SceneName] { Scene::RequestLoad(name, this); });
    }
    if (HelpTextGO && GameSettings::IsMobilePlatform()) HelpTextGO->SetActive(false);
}

void Menu::OnStart() {
    if (SplitScreenParent) SplitScreenParent->SetActive(false);
}

/// With a single scene there is nothing to choose, so the menu stays away.
void Menu::OnFrame() {
    if (CanHideMainMenu && InputHelper::EscapeWasPresed()) Show(!MainParent->IsActiveSelf() && SceneCount() > 1);
}

void Menu::Show(bool isShown) const {
    MainParent->SetActive(isShown);
    // The cursor is freed for clicking while the menu is shown and goes back to CursorMode with it
    // hidden.
    if (!GameSettings::IsMobilePlatform()) Service<Cursor>().LockMode = isShown ? CursorLockMode::None : CursorMode;
}

void QualitySwitch::Describe(TypeBuilder<QualitySwitch>& type) {
    type.Field("CurrentFpsText", &QualitySwitch::CurrentFpsText).Required();
}

int QualitySwitch::QualityIndex() {
    const int stored = PreferenceStore::GetInt(kQualityKey, -1);
    // The stored level is -1 before the first choice, and it may exceed the range if the number of
    // levels has changed. In both cases the level in use counts.
    return stored >= 0 && stored < RenderQuality::LevelCount() ? stored : RenderQuality::InUse().Level();
}

void QualitySwitch::OnPointerClick(const PointerEvent&) {
    // With three levels the range is 0 to 2, so a click at level 2 asks for 3, which Repeat brings
    // back into the range.
    const int level = MathExtentions::Repeat(QualityIndex() + 1, 0, RenderQuality::LevelCount() - 1);
    PreferenceStore::SetInt(kQualityKey, level);
    Apply(level);
}

void QualitySwitch::Apply(int level) const {
    RenderQuality::InUse().SetLevel(level);
    CurrentFpsText->SetText(Format("Quality: {0}", RenderQuality::LevelName(level)));
}

}  // namespace vehicles
