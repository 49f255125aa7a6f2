#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"

// The view of the debug boot menu. It loads no layout of its own: it adopts
// the user interface of the "DebugBoot" scene (SetupOutside), whose control
// table holds the eight menu buttons and the version text.
class DebugView : public ViewBase {
public:
    using Label = Define::ViewLabel::Debug;
    using OnClickListenerDelegate = std::function<void(Label label, int index)>;
    static constexpr int ButtonCount = 8;

    // The version text and the menu buttons (All(): every button, indexed
    // by its control index).
    CachedControl<platform::ui::Text> VersionText{this, Label::VersionText};
    CachedControl<platform::ui::Button> Button{this, Label::Button};

    // No layout asset: the scene's object is adopted instead.
    std::string ResourceName() const override { return ""; }
    // Shows "App version : " and the platform's version, and relays the
    // selection of every button to OnSelect.
    void LoadEnd() override;
    // Decide clicks the selected button; Up and Down select the previous or
    // next button that is active and enabled, wrapping round only on the
    // first frame of a press.
    void OnInput(int label, int index, const InputState& inputState) override;

    // Adds a listener to the chain and a click relay to each button that
    // calls it with (Button, the button's index).
    void AddListener(OnClickListenerDelegate listener);
    void RemoveAllListeners();

private:
    // Whether the button at `index` can take the selection.
    platform::ui::Button* Usable(int index);

    std::vector<OnClickListenerDelegate> m_onClickListener;
};

// The debug boot menu: the component of the "DebugBoot" scene. Its eight
// operations are bound to the scene's buttons: start the normal application
// (twice: the two entries do the same), open the cartridge chooser, the
// motion-sensor test, the achievements test and the corrupt-save tool, reset
// the settings file after a confirmation, and show or hide the shared
// loading indicator.
class DebugBoot : public platform::Component {
public:
    // The scene's user interface, which the menu view adopts; set in the scene.
    platform::Ref<platform::GameObject> m_debugUIRootObj;
    // Views this component bound and loaded itself (only the loading view).
    std::map<ViewType, std::shared_ptr<ViewBase>> m_viewList;
    std::shared_ptr<DebugView> m_view;

    void OnClickGameStart() { GameStart(); }
    void OnClickGameStartNoneEmuDebug() { GameStart(); }
    void OnClickRomSelect();
    void OnClickSixAxisTest();
    void OnClickDeleteSystemSave();
    void OnClickLoadingView();
    void OnAchievementsTest();
    void OnCreateCrashSaveData();

    // A game start was asked for: the menu stays non-interactable until the
    // scene "Game" replaces it.
    bool IsGameStarting() const { return m_gameStarting; }

    // The texts of the settings reset's two dialogs.
    static constexpr const char* ResetTitle = "セーブデータ初期化";
    static constexpr const char* ResetQuestion = "システムセーブデータを初期化します";
    static constexpr const char* ResetDone = "システムセーブデータを初期化しました";

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Reads the settings again, takes their language and loads "Game". Only
    // the first press starts it: a second chain would load the scene again
    // (restarting the boot) and keep a second menu table reference.
    void GameStart();
    void SetViewInteractable(bool interactable);

    bool m_gameStarting = false;
};
