#pragma once

#include <string>

#include "frame/FadeView.h"
#include "frame/GameScreenBase.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

// Until the control configuration screens exist, the option menu's manual,
// pad editor and key guide open this: a full-screen panel that shows the
// name of the screen it stands for, fades in and out like the full-screen
// menus and closes on a tap anywhere or the back key. It builds its few
// objects itself (no layout). The real screens register under the same
// names later and take their place.
class ConfigStandInScreen : public GameScreenBase {
public:
    // Above the option menu, below the help line.
    static constexpr int SortingOrder = 200;

    explicit ConfigStandInScreen(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    // The panel's full-screen button and its caption (none before the start).
    platform::ui::Button* GetButton() const { return m_button.Get(); }
    platform::ui::Text* GetText() const { return m_text.Get(); }

protected:
    std::vector<ViewType> GetBindViewList() override { return {ViewTypeOf<FadeView>()}; }
    void Start() override;
    bool StartWait() override;
    void UpdateFirst() override;
    void Update() override;
    void End() override;
    bool EndWait() override;
    void Release() override;

private:
    std::string m_name;
    std::shared_ptr<FadeView> m_fadeView;
    platform::Ref<platform::GameObject> m_root;
    platform::Ref<platform::ui::Button> m_button;
    platform::Ref<platform::ui::Text> m_text;
    bool m_open = false;  // takes taps and the back key
};

// Registers the stand-ins under "OpManualScreen", "VPadEditScreen" and
// "OpManualMenuScreen".
void RegisterConfigStandInScreens();
