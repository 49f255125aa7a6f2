#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigMenuScreen.h"
#include "config/KeyConfigView.h"
#include "config/KeyConfigWork.h"
#include "input/GameInputManager.h"
#include "save/SystemSave.h"

struct SubMenuWork;

// The key configuration screen: for each button of the on-screen pad, which
// game key it sends. It edits a work copy of the saved key maps, shows every
// change at once and writes the copy into the settings only when the user
// confirms a save. A full-screen menu (fades in and out); the manual opens it
// with its own title and tab.
class KeyConfigScreen : public ConfigMenuScreen<KeyConfigScreen, KeyConfigView> {
public:
    using Key = GameInputManager::Key;
    using Tab = KeyConfigView::Tab;
    using Label = KeyConfigView::Label;

    // The opener's record: the tab shown (written here, read by nobody).
    struct Work {
        Tab tab = Tab::_Count;
    };

    // Keys missing from the maps, in the order of RequiredKeys, each once:
    // `dual` for the handheld map (never filled here), `vPad` for the pad's.
    struct KeyCheckWork {
        std::optional<std::vector<Key>> dual;
        std::vector<Key> vPad;
    };

    // The keys the pick-one list offers: every pad row; the handheld rows
    // other than L, R and ZR; and those three.
    static const std::vector<Key> VirtualPadKeyDatas;
    static const std::vector<Key> GamePadKeyDatas;
    static const std::vector<Key> GamePadKeyDatas_GameGameSpeed;
    static const std::vector<Key> GamePadKeyDatas_GameDispSize;
    static const std::vector<Key> GamePadKeyDatas_GameOptionMenu;
    // The keys a saved pad map must send, in the order the missing-key
    // dialog lists them.
    static const std::vector<Key> RequiredKeys;

    explicit KeyConfigScreen(SystemSave::GameTitle title);
    KeyConfigScreen(SystemSave::GameTitle title, Tab startTab, std::shared_ptr<Work> work);

    // The view's click listener.
    void OnClick(Label label, int index);
    // The missing keys of the work copy; none when nothing is missing.
    std::optional<KeyCheckWork> KeyCheck() const;
    // Opens the missing-key dialog when keys are missing (true), else false.
    bool KeyCheckAndDialog();
    // Whether the work copy differs from the saved maps, into m_dataUpdate.
    void SaveDataUpdateCheck();
    // Whether two maps differ (both missing: no; one missing: yes).
    static bool IsChange(const SystemSave::KeyMap* a, const SystemSave::KeyMap* b);
    // The text of the missing-key dialog's body for `check`.
    static std::string LeakText(const KeyCheckWork& check, SystemSave::GameTitle title);

    // What the extended key configuration shares with this screen:
    // the `required` keys that no button of `vPad` sends (none missing: no
    // result);
    static std::optional<KeyCheckWork> MissingKeys(const SystemSave::KeyMap* vPad, const std::vector<Key>& required);
    // the missing-key dialog for `check`, its body built again whenever it is
    // drawn (so it follows the language);
    static std::shared_ptr<GameScreenBase> LeakDialog(const KeyCheckWork& check, SystemSave::GameTitle title);
    // the pick-one list of `keys` named for `title`, opened on the key that
    // `button` sends in `map` (on the first entry when the list lacks it).
    static std::shared_ptr<SubMenuWork> KeyListWork(const std::vector<Key>& keys, const SystemSave::KeyMap* map,
                                                    SystemSave::ButtonId button, SystemSave::GameTitle title);

    const std::shared_ptr<KeyConfigView>& View() const { return m_keyConfigView; }
    const std::shared_ptr<KeyConfigWork>& WorkCopy() const { return m_keyConfigWork; }
    bool IsDataUpdate() const { return m_dataUpdate; }
    SystemSave::GameTitle GetTitle() const { return m_title; }

protected:
    void Start() override;

private:
    void SetButtonsEnabled();
    void OpenKeyList(int index);
    void ApplyChosenKey(int index, SystemSave::ButtonId button, Key chosen);
    void SaveFlow();
    void ResetFlow();
    void BackFlow();
    // Stores a copy of the work copy into the settings and writes them.
    void Save();

    std::shared_ptr<KeyConfigView> m_keyConfigView;
    std::shared_ptr<KeyConfigWork> m_keyConfigWork;
    bool m_dataUpdate = false;
    Tab m_startTab = Tab::_Count;
    std::shared_ptr<Work> m_work;
    SystemSave::GameTitle m_title;
};
