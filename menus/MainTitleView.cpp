/*
 * Sets up the title layout at load and turns touches and keys into labelled reports to one
 * listener. LoadEnd leaves the logo hidden until SetLogoVisible is called. A key goes through
 * OnInput to ReportKey, which raises m_isControllerInput while the listener runs. The listener can
 * then call a PlayEnter method, and PlayEnter reads the flag to choose between an animation and an
 * immediate callback. Touches reach the same listener without raising the flag.
 */
#include "menus/MainTitleView.h"

#include "platform/Application.h"
#include "save/SaveDataManager.h"

using O = SystemManager::ScreenOrientation;

namespace {
constexpr O kOrientations[] = {O::Landscape, O::Portrait};

bool DeviceIsJapanese()
{
    return SystemManager::GetApplicationLanguage() == SystemManager::ApplicationLanguage::Japanese;
}
}  // namespace

std::string MainTitleView::VersionLine() { return "Ver." + platform::Application::Version(); }

void MainTitleView::LoadEnd()
{
    SetupSelectCallback();
    SetLogoVisible(false);
    for (platform::GameObject* o : ShowOnlyOnSwitch()) o->SetActive(false);
    for (platform::GameObject* o : HideOnSwitch()) {
        const platform::GameObject* parent = o->GetParent();
        // Both names must match: a "Steam" object under "Announce" is hidden, while one under
        // another parent is shown.
        const bool steamAnnounce = o->GetName() == "Steam" && parent && parent->GetName() == "Announce";
        o->SetActive(!steamAnnounce);
    }
    for (O o : kOrientations) {
        if (BindMenuMessage* t = m_gameCenterButtonText.Get(o)) t->SetLabel(MenuMessage::Label::MAIN_TITLE_ACHIEVEMENT_ANDROID);
        if (BindMenuMessage* t = m_cloudSaveButtonText.Get(o)) t->SetLabel(MenuMessage::Label::MAIN_TITLE_CLOUD_ANDROID);
    }
    // Hiding these buttons stops touches but not keys: OnInput still reports both labels.
    for (platform::ui::Button* b : GameCenterButton()) b->GetGameObject()->SetActive(false);
    for (platform::ui::Button* b : CloudSaveButton()) b->GetGameObject()->SetActive(false);
    for (O o : kOrientations)
        if (platform::ui::Text* t = m_versionText.Get(o)) t->text = VersionLine();
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    // Without save data the language counts as Japanese, which ShowLanguage turns into sprite 1.
    ShowLanguage(save ? save->Language : SystemSave::Language::Japanese);
    // The rights notice follows the device, not the saved language.
    const MenuMessage::Label copyright =
        DeviceIsJapanese() ? MenuMessage::Label::MAIN_TITLE_COPYRIGHT_J : MenuMessage::Label::MAIN_TITLE_COPYRIGHT_E;
    for (BindMenuMessage* t : CopyrightText()) t->SetLabel(copyright);
}

void MainTitleView::ShowLanguage(SystemSave::Language language)
{
    for (SpriteList* s : LanguageSprite()) s->SetSprite(language != SystemSave::Language::English ? 1 : 0);
}

void MainTitleView::OnChangeLanguage(SystemSave::Language language) { ShowLanguage(language); }

void MainTitleView::SetLogoVisible(bool visible)
{
    const bool japanese = DeviceIsJapanese();
    // Both sets are written on each call, so the two logos never show together. On a Japanese
    // device true gives Logo_J on and Logo_E off, and false turns both off.
    for (platform::ui::Image* i : Logo_J()) i->GetGameObject()->SetActive(japanese && visible);
    for (platform::ui::Image* i : Logo_E()) i->GetGameObject()->SetActive(!japanese && visible);
}

void MainTitleView::SetBG(bool clear)
{
    for (SpriteList* s : BG()) s->SetSprite(clear ? 1 : 0);
}

void MainTitleView::SetSelectGameStart()
{
    if (platform::ui::Button* b = GetGameStartButton()) b->Select();
}

void MainTitleView::SetSelectOption()
{
    if (platform::ui::Button* b = GetOptionMenuButton()) b->Select();
}

void MainTitleView::AddListener(OnClickListenerDelegate listener)
{
    m_onClickListener = std::move(listener);
    auto hook = [this](const std::vector<platform::ui::Button*>& buttons, Label label) {
        for (platform::ui::Button* b : buttons) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this, label] {
                // The copy keeps the function alive if the listener calls RemoveAllListeners while
                // it runs.
                if (OnClickListenerDelegate l = m_onClickListener) l(label, 0);
            });
        }
    };
    hook(GameStartButton(), Label::GameStartButton);
    hook(OptionMenuButton(), Label::OptionMenuButton);
    hook(GameCenterButton(), Label::GameCenterButton);
    hook(CloudSaveButton(), Label::CloudSaveButton);
}

void MainTitleView::RemoveAllListeners()
{
    m_onClickListener = nullptr;
    for (const auto* buttons : {&GameStartButton(), &OptionMenuButton(), &GameCenterButton(), &CloudSaveButton()})
        for (platform::ui::Button* b : *buttons) b->onClick.RemoveAllListeners();
}

void MainTitleView::ReportKey(Label label)
{
    OnClickListenerDelegate listener = m_onClickListener;
    if (!listener) return;
    // PlayEnter has to be reached inside this call to see the flag; a call put off until later is
    // treated as a touch.
    m_isControllerInput = true;
    listener(label, 0);
    m_isControllerInput = false;
}

void MainTitleView::OnInput(int label, int, const InputState& inputState)
{
    // The shortcut keys are tested before the selected control, so back with the start button
    // selected reports Quit and not a start.
    if (inputState.IsZR() || inputState.IsGameOptionMenu())
        ReportKey(Label::OptionMenuButton);
    else if (inputState.IsL())
        ReportKey(Label::GameCenterButton);
    else if (inputState.IsZL())
        ReportKey(Label::CloudSaveButton);
    else if (inputState.IsBackButton())
        ReportKey(Label::Quit);
    else if (label == static_cast<int>(Label::GameStartButton))
        // Any other menu input starts while the start button is selected.
        ReportKey(Label::GameStartButton);
}

std::vector<platform::Object*> MainTitleView::Objects(const std::vector<platform::ui::Button*>& buttons)
{
    // Copied pointer by pointer, since a vector of Button pointers does not convert to a vector of
    // Object pointers.
    return {buttons.begin(), buttons.end()};
}

void MainTitleView::PlayEnter(const std::vector<platform::ui::Button*>& buttons, EndCallback endCallback)
{
    PlayMenuSe(MenuSeType::Decision);
    if (m_isControllerInput) {
        PlayAnimator_SetTrigger(Objects(buttons), "Decide", std::move(endCallback), 3.0f);
        // The callback has been handed to the animation, so the direct call below must not be
        // reached.
        return;
    }
    // For a touch the callback runs before this method returns, so the caller must be ready for it
    // by then.
    if (endCallback) endCallback();
}

void MainTitleView::PlayEnterGameStart(EndCallback endCallback)
{
    PlayMenuSe(MenuSeType::Decision);
    // The trigger goes to the start button's separate animator controls, not to the buttons
    // themselves as in PlayEnter.
    const std::vector<platform::Animator*>& animators = GameStartButtonAnimation();
    PlayAnimator_SetTrigger(std::vector<platform::Object*>(animators.begin(), animators.end()), "Decide",
                            std::move(endCallback), 3.0f);
}

void MainTitleView::PlayEnterOption(EndCallback endCallback) { PlayEnter(OptionMenuButton(), std::move(endCallback)); }
void MainTitleView::PlayEnterGameCenter(EndCallback endCallback) { PlayEnter(GameCenterButton(), std::move(endCallback)); }
void MainTitleView::PlayEnterCloudSave(EndCallback endCallback) { PlayEnter(CloudSaveButton(), std::move(endCallback)); }
