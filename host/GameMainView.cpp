/*
 * Routes button clicks and the back key to listeners as a label and an index, and applies texts,
 * visibility and animation triggers to the screen's widgets. A click goes straight to the listener
 * through the closure that AddListener puts on the button, while the back key goes through the
 * chain in m_onClickListener. Save-data callbacks have a chain of their own, run in the order they
 * were added.
 */
#include "host/GameMainView.h"

#include <utility>

#include "frame/MenuSeType.h"

using platform::ui::Button;
using platform::ui::RectTransform;
using platform::ui::Text;

namespace {

void SetTexts(const std::vector<Text*>& texts, const std::string& text)
{
    for (Text* t : texts) t->text = text;
}

}  // namespace

void GameMainView::OnInput(int, int, const InputState& inputState)
{
    if (inputState.IsBackButton() && !m_onClickListener.empty()) OnClickListenerInvoke(Label::BackTitleSelect, 0, true);
}

void GameMainView::Initialize()
{
    // The order matters for an object in both lists: it ends up active.
    for (RectTransform* r : SwitchOnly()) SetActive(r, false);
    for (RectTransform* r : NonSwitchOnly()) SetActive(r, true);
}

void GameMainView::SetLandscapeMode()
{
    // The old root goes off before the new one comes on, so this switch never shows both layouts
    // at once.
    SetActive(PortraitRoot(), false);
    SetActive(LandscapeRoot(), true);
}

void GameMainView::SetPortraitMode()
{
    SetActive(LandscapeRoot(), false);
    SetActive(PortraitRoot(), true);
}

void GameMainView::SetActive(platform::GameObject* object, bool flag)
{
    // Null is ignored, and an object already in the wanted state is left alone, so repeated calls
    // are cheap.
    if (object && object->GetActiveSelf() != flag) object->SetActive(flag);
}

void GameMainView::SetActive(const platform::Component* component, bool flag)
{
    if (component) SetActive(component->GetGameObject(), flag);
}

void GameMainView::SetGameSpeedButtonText(const std::string& text) { SetTexts(GameSpeedButtonText(), text); }
void GameMainView::SetScreenSizeButtonText(const std::string& text) { SetTexts(ScreenSizeButtonText(), text); }
void GameMainView::SetOptionMenuButtonText(const std::string& text) { SetTexts(OptionMenuButtonText(), text); }

void GameMainView::Decide(std::int32_t label)
{
    PlayAnimator_SetTrigger(GetComponents(label, -1), "Decide");
}

void GameMainView::DecideSpdButton() { Decide(m_gameSpeedButton.Label()); }
void GameMainView::DecideOptionButton() { Decide(m_optionMenuButton.Label()); }

void GameMainView::DecideScreenSizeButton()
{
    if (Button* b = ScreenSizeButton()) PlayAnimator_SetTrigger({b}, "Decide");
}

void GameMainView::playSeDisideButton() { PlayMenuSe(MenuSeType::Decision); }

void GameMainView::AddListener(OnClickListenerDelegate onClickListener)
{
    m_onClickListener.push_back(onClickListener);
    auto wire = [&onClickListener](Button* button, Label label, int index) {
        // The closure owns a copy of the listener, so clearing m_onClickListener alone would not
        // silence the button.
        if (button) button->onClick.AddListener([listener = onClickListener, label, index] { listener(label, index); });
    };
    const std::vector<Button*> option = OptionMenuButton(), speed = GameSpeedButton();
    // Missing buttons are skipped: with one option button, index 0 is wired and index 1 passes
    // nullptr, which does nothing.
    wire(option.size() > 0 ? option[0] : nullptr, Label::OptionMenuButton, 0);
    wire(option.size() > 1 ? option[1] : nullptr, Label::OptionMenuButton, 1);
    wire(ScreenSizeButton(), Label::ScreenSizeButton, 0);
    wire(speed.size() > 0 ? speed[0] : nullptr, Label::GameSpeedButton, 0);
    wire(speed.size() > 1 ? speed[1] : nullptr, Label::GameSpeedButton, 1);
}

void GameMainView::RemoveAllListeners()
{
    m_onClickListener.clear();
    const std::vector<Button*> option = OptionMenuButton(), speed = GameSpeedButton();
    // The bound of 2 matches the indices 0 and 1 that AddListener wires; change both together.
    for (std::size_t i = 0; i < 2; ++i) {
        if (i < option.size()) option[i]->onClick.RemoveAllListeners();
        if (i < speed.size()) speed[i]->onClick.RemoveAllListeners();
    }
    if (Button* size = ScreenSizeButton()) size->onClick.RemoveAllListeners();
}

// A listener removed during the round is still called in it; one added waits for the next.
void GameMainView::OnClickListenerInvoke(Label label, int index, bool)
{
    const auto listeners = m_onClickListener;  // a listener may change the chain
    for (const auto& l : listeners)
        if (l) l(label, index);
}

void GameMainView::SetUpdateSaveDataCallback(UpdateSaveDataCallback callback)
{
    m_updateSaveDataCallback.push_back(std::move(callback));
}

void GameMainView::RemoveUpdateSaveDataCallback(const UpdateSaveDataCallback& callback)
{
    // Drops the first match only, so a callback registered twice needs two removals. Returning at
    // once avoids using the iterator that erase invalidated.
    for (auto it = m_updateSaveDataCallback.begin(); it != m_updateSaveDataCallback.end(); ++it)
        if (*it == callback) {
            m_updateSaveDataCallback.erase(it);
            return;
        }
}

void GameMainView::OnUpdateSaveDataCallback()
{
    // Iterating over a copy lets a callback unregister itself without breaking the loop.
    const auto callbacks = m_updateSaveDataCallback;
    for (const auto& c : callbacks)
        if (c) c();
}
