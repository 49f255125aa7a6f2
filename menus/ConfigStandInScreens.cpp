/*
 * Builds a full-screen panel with one button from a layout made in code and runs it through the
 * screen life cycle. Start creates the objects and begins the fade-in, UpdateFirst begins to
 * accept input, End begins the fade-out and Release destroys the objects. The button and the back
 * key share the m_open flag, so one opening leads to a single CloseScreen call from them.
 * RegisterConfigStandInScreens ties the same class to three screen names, and each name also
 * becomes the caption.
 */
#include "menus/ConfigStandInScreens.h"

#include <memory>

#include "frame/ConstParams.h"
#include "frame/ScreenRegistry.h"
#include "frame/SystemManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Layout.h"
#include "platform/ui/Selectable.h"
#include "save/SystemSave.h"

namespace {

// The tree is canvas, then "Close", then "Name". Start finds the children by these names, so a
// rename here must be made there too.
platform::Json PanelLayout(const std::string& name)
{
    using platform::Json;
    const Json stretch = {{"type", "RectTransform"}, {"stretch", true}};
    // The caption covers the whole button; with raycastTarget off it leaves taps to the image
    // behind it.
    Json caption = {{"name", "Name"},
                    {"components",
                     Json::array({stretch,
                                  {{"type", "Text"},
                                   {"color", "#ffffffff"},
                                   {"raycastTarget", false},
                                   {"text", name},
                                   {"fontSize", 64},
                                   {"alignment", "MiddleCenter"}}})}};
    Json button = {{"name", "Close"},
                   {"components", Json::array({stretch,
                                               {{"type", "Image"}, {"color", "#243a4cff"}},
                                               {{"type", "Button"}, {"transition", "None"}}})},
                   {"children", Json::array({caption})}};
    Json root = {{"name", "StandIn" + name},
                 {"components", Json::array({{{"type", "Canvas"}, {"sortingOrder", ConfigStandInScreen::SortingOrder}},
                                             {{"type", "CanvasScaler"},
                                              {"uiScaleMode", "ScaleWithScreenSize"},
                                              {"referenceResolution", {1080, 1080}},
                                              {"matchWidthOrHeight", 0.5}}})},
                 {"children", Json::array({button})}};
    return Json{{"root", root}};
}

}  // namespace

void ConfigStandInScreen::Start()
{
    m_fadeView = GetView<FadeView>();
    platform::GameObject* root = platform::BuildLayout(PanelLayout(m_name), SystemManager::UIRoot(), m_name);
    // If the build gives nothing, the references stay empty and the back key is still there to
    // close the screen.
    if (root) {
        root->SetActive(true);
        m_root = root;
        if (platform::GameObject* close = platform::FindByPath(root, "Close")) m_button = close->GetComponent<platform::ui::Button>();
        if (platform::GameObject* text = platform::FindByPath(root, "Close/Name")) m_text = text->GetComponent<platform::ui::Text>();
    }
    if (m_fadeView) m_fadeView->FadeIn(ConstParams::Common::FadeInTime);
}

// Without a fade view there is nothing to wait for, here and in EndWait.
bool ConfigStandInScreen::StartWait() { return m_fadeView && m_fadeView->IsFading(); }

void ConfigStandInScreen::UpdateFirst()
{
    // Set here and not in Start, so a back key pressed during the fade-in does nothing.
    m_open = true;
    if (platform::ui::Button* button = m_button.Get())
        button->onClick.AddListener([this] {
            if (!m_open) return;
            // Cleared before CloseScreen, so a second tap or a back key that follows is ignored.
            m_open = false;
            CloseScreen();
        });
}

void ConfigStandInScreen::Update()
{
    if (!m_open || !platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
    m_open = false;
    CloseScreen();
}

void ConfigStandInScreen::End()
{
    // Also covers an end that did not come from the tap or the back key.
    m_open = false;
    if (m_fadeView) m_fadeView->FadeOut(ConstParams::Common::FadeOutTime);
}

bool ConfigStandInScreen::EndWait() { return m_fadeView && m_fadeView->IsFading(); }

void ConfigStandInScreen::Release()
{
    m_open = false;
    if (platform::GameObject* root = m_root.Get()) root->GetEngine().Destroy(root);
    m_root.Reset();
}

void RegisterConfigStandInScreens()
{
    // The opener passes a game title, which the signature has to accept; the panel ignores it.
    ScreenRegistry::Register<SystemSave::GameTitle>(
        "OpManualScreen", [](SystemSave::GameTitle) { return std::make_shared<ConfigStandInScreen>("OpManualScreen"); });
    ScreenRegistry::Register<>("VPadEditScreen", [] { return std::make_shared<ConfigStandInScreen>("VPadEditScreen"); });
    ScreenRegistry::Register<>("OpManualMenuScreen",
                               [] { return std::make_shared<ConfigStandInScreen>("OpManualMenuScreen"); });
}
