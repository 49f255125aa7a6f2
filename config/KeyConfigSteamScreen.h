#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/KeyConfigScreen.h"
#include "config/KeyConfigSteamView.h"
#include "config/KeyConfigWork.h"
#include "input/GameInputManager.h"
#include "save/SystemSave.h"

// The extended key configuration: three sets of bindings, one per tab of its
// view. On the keyboard and controller tabs a row click starts a capture
// (wait, listen, wait, apply): the next keyboard key or mouse button, or pad
// key, is handed to the view's change rules, which take it (swapping where
// needed) or refuse it, in which case the screen listens again. On the
// virtual pad tab a row opens a pick-one list of game keys. Save, reset and
// back ask first; saving, every tab switch and leaving with unsaved changes
// are held back while a game key has no virtual pad button. A full-screen
// menu (fades in and out). No screen of the application opens it.
class KeyConfigSteamScreen : public ConfigMenuScreen<KeyConfigSteamScreen, KeyConfigSteamView> {
public:
    using Key = GameInputManager::Key;
    using Label = KeyConfigSteamView::Label;
    using eTab = KeyConfigSteamView::eTab;
    // Keys no virtual pad button reaches (`vPad`); `dual` is never filled here.
    using KeyCheckWork = KeyConfigScreen::KeyCheckWork;

    enum class eState : std::int32_t {
        None = 0,
        Idle = 1,
        WaitWaitInput = 2,       // waiting before listening
        WaitInput = 3,           // listening
        WaitUpdateKeyConfig = 4, // waiting before applying
        UpdateKeyConfig = 5,     // applying
        _Count = 6,
    };

    // A pad key to capture and the binding it stands for: a button code, or
    // an axis name and direction.
    class EditablePadData {
    public:
        EditablePadData() = default;
        EditablePadData(Key inputKey, std::int32_t keyCode, std::string axisName, bool positive)
            : m_inputKey(inputKey), m_keyCode(keyCode), m_axisName(std::move(axisName)), m_positive(positive)
        {
        }
        void Reset() { *this = EditablePadData{}; }

        Key m_inputKey = Key::None;
        std::int32_t m_keyCode = 0;
        std::string m_axisName;
        bool m_positive = true;
    };

    // Keys and mouse buttons a keyboard capture takes, in scan order.
    static const std::array<std::int32_t, 48> ro_editableKeyboard;
    // The pad capture table, in scan order.
    static const std::array<EditablePadData, 16>& ro_editablePad();
    // The choices of the virtual pad pick list.
    static const std::vector<Key> VirtualPadKeyDatas;
    // The game keys a virtual pad button must reach, in the order the
    // missing-key dialog lists them.
    static const std::vector<Key> RequiredKeys;

    explicit KeyConfigSteamScreen(SystemSave::GameTitle title);
    // The start tab is not used: the screen opens with no tab.
    KeyConfigSteamScreen(SystemSave::GameTitle title, eTab startTab);

    // The view's listener: pointer clicks and the view's key commands.
    void OnClick(Label label, int index);
    std::optional<KeyCheckWork> KeyCheck() const;
    // Opens the missing-key dialog when keys are missing (true), else false.
    bool KeyCheckAndDialog();

    const std::shared_ptr<KeyConfigSteamView>& View() const { return m_keyConfigSteamView; }
    const std::shared_ptr<KeyConfigWork>& WorkCopy() const { return m_keyConfigWork; }
    eState GetState() const { return m_state; }
    Key GetWaitInputKey() const { return m_waitInputKey; }
    SystemSave::GameTitle GetTitle() const { return m_title; }

protected:
    void Start() override;
    void UpdateFirst() override;
    void Update() override;
    void Release() override;

private:
    void UpdateWaitInput();
    void UpdateKeyConfig();
    void StartCapture(Key key);
    // Back to Idle with the panel hidden (with its clip).
    void CancelCapture();
    void SaveFlow();
    void ResetFlow();
    void TabFlow(int index);
    void BackFlow(bool saveEnabled);
    void PickListFlow(int row);

    std::shared_ptr<KeyConfigSteamView> m_keyConfigSteamView;
    SystemSave::GameTitle m_title;
    eTab m_startTab = eTab::_Count;
    eState m_state = eState::None;
    Key m_waitInputKey = Key::None;
    std::int32_t m_inputKeyCode = 0;
    EditablePadData m_inputPadData;
    float m_timer = 0.0f;
    float m_waitTime = 0.1f;
    std::shared_ptr<KeyConfigWork> m_keyConfigWork;
};
