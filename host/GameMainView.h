#pragma once

#include <string>
#include <vector>

#include "frame/Delegate.h"
#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "input/PointerGestures.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// The game screen's view (layout "UI/GameMain"): the three screen images of
// the game picture (landscape at size x1 and x2, portrait), the newest-picture
// image, a root per orientation with its wallpaper root and virtual pad
// attach point, and the speed, screen-size and option buttons. Every control
// is looked up once by its label in the layout's shared list and kept.
//
// Clicks and the back key reach the screen through the listeners as (label,
// index); the save-data notice tells the screen that pad positions were
// saved elsewhere (the pad editor), so it places its pad parts again.
class GameMainView : public ViewBase {
public:
    using Label = Define::ViewLabel::GameMain;
    using OnClickListenerDelegate = Delegate<void(Label label, int index)>;
    using UpdateSaveDataCallback = Delegate<void()>;

    std::string ResourceName() const override { return "UI/GameMain"; }
    // The back key calls the listeners with (BackTitleSelect, 0).
    void OnInput(int label, int index, const InputState& inputState) override;

    // Hides every SwitchOnly control and shows every NonSwitchOnly control.
    void Initialize();
    // Shows the landscape root and hides the portrait root; SetPortraitMode
    // the reverse.
    void SetLandscapeMode();
    void SetPortraitMode();
    using ViewBase::SetActive;
    // Changes the object's active flag only when it differs; none is skipped.
    static void SetActive(platform::GameObject* object, bool flag);
    static void SetActive(const platform::Component* component, bool flag);

    // The caption on every copy.
    void SetGameSpeedButtonText(const std::string& text);
    void SetScreenSizeButtonText(const std::string& text);
    void SetOptionMenuButtonText(const std::string& text);
    // The press animation: the trigger "Decide" on the animator of every
    // speed (option) button copy, or of the one size button.
    void DecideSpdButton();
    void DecideOptionButton();
    void DecideScreenSizeButton();
    // The menu decision sound.
    void playSeDisideButton();

    // Adds the listener to the chain and wires five clicks to it (not to the
    // chain): option button copies 0 and 1, the size button, speed button
    // copies 0 and 1, each as (its label, its copy).
    void AddListener(OnClickListenerDelegate onClickListener);
    // Empties the chain and takes every click handler off the five buttons.
    void RemoveAllListeners();
    bool HasListeners() const { return !m_onClickListener.empty(); }
    // Calls the chain with (label, index) when it has listeners.
    void OnClickListenerInvoke(Label label, int index, bool controllerInput);

    void SetUpdateSaveDataCallback(UpdateSaveDataCallback callback);
    // Removes the first callback equal to this one (same object and function).
    void RemoveUpdateSaveDataCallback(const UpdateSaveDataCallback& callback);
    // Calls every callback of the chain.
    void OnUpdateSaveDataCallback();

    // Does nothing.
    void CheckMouseOver() {}

    // ---- controls ----
    platform::ui::RawImage* LandscapeGbScreen1() { return First(m_landscapeGbScreen1); }
    platform::ui::RawImage* LandscapeGbScreen2() { return First(m_landscapeGbScreen2); }
    platform::ui::RawImage* PortraitGbScreen1() { return First(m_portraitGbScreen1); }
    platform::ui::RawImage* PrevGbScreen() { return First(m_prevGbScreen); }
    platform::ui::RectTransform* Root() { return First(m_root); }
    platform::ui::RectTransform* LandscapeRoot() { return First(m_landscapeRoot); }
    platform::ui::RectTransform* PortraitRoot() { return First(m_portraitRoot); }
    platform::ui::RectTransform* LandscapeWallpaperRoot() { return First(m_landscapeWallpaperRoot); }
    platform::ui::RectTransform* PortraitWallpaperRoot() { return First(m_portraitWallpaperRoot); }
    platform::ui::RectTransform* LandscapeObjAttach() { return First(m_landscapeObjAttach); }
    platform::ui::RectTransform* PortraitObjAttach() { return First(m_portraitObjAttach); }
    const std::vector<platform::ui::Button*>& GameSpeedButton() { return m_gameSpeedButton.All(); }
    const std::vector<platform::ui::Text*>& GameSpeedButtonText() { return m_gameSpeedButtonText.All(); }
    const std::vector<platform::ui::Button*>& OptionMenuButton() { return m_optionMenuButton.All(); }
    const std::vector<platform::ui::Text*>& OptionMenuButtonText() { return m_optionMenuButtonText.All(); }
    platform::ui::Button* ScreenSizeButton() { return First(m_screenSizeButton); }
    const std::vector<platform::ui::Text*>& ScreenSizeButtonText() { return m_screenSizeButtonText.All(); }
    const std::vector<platform::ui::RectTransform*>& SwitchOnly() { return m_switchOnly.All(); }
    const std::vector<platform::ui::RectTransform*>& NonSwitchOnly() { return m_nonSwitchOnly.All(); }
    const std::vector<OnMouseOver*>& MouseOverLandscape() { return m_mouseOverLandscape.All(); }
    const std::vector<OnMouseOver*>& MouseOverPortrait() { return m_mouseOverPortrait.All(); }

    // The same under the names the game screen uses.
    platform::ui::RectTransform* GetObjLandscapeObjAttach() { return LandscapeObjAttach(); }
    platform::ui::RectTransform* GetObjPortraitObjAttach() { return PortraitObjAttach(); }
    platform::ui::RectTransform* GetObjLandscapeWallpaperRoot() { return LandscapeWallpaperRoot(); }
    platform::ui::RectTransform* GetObjPortraitWallpaperRoot() { return PortraitWallpaperRoot(); }
    platform::ui::RawImage* GetObjLandscapeGbScreen1RawImg() { return LandscapeGbScreen1(); }
    platform::ui::RawImage* GetObjLandscapeGbScreen2RawImg() { return LandscapeGbScreen2(); }
    platform::ui::RawImage* GetObjPortraitGbScreen1RawImg() { return PortraitGbScreen1(); }
    platform::ui::RawImage* GetObjPrevGbScreenRawImg() { return PrevGbScreen(); }
    platform::ui::RectTransform* GetObjRootTransform() { return Root(); }

private:
    template <class T>
    static T* First(CachedControl<T>& control)
    {
        const std::vector<T*>& all = control.All();
        return all.empty() ? nullptr : all.front();
    }
    void Decide(std::int32_t label);

    std::vector<OnClickListenerDelegate> m_onClickListener;
    std::vector<UpdateSaveDataCallback> m_updateSaveDataCallback;

    CachedControl<platform::ui::RawImage> m_landscapeGbScreen1{this, Label::LandscapeGbScreen1};
    CachedControl<platform::ui::RawImage> m_landscapeGbScreen2{this, Label::LandscapeGbScreen2};
    CachedControl<platform::ui::RawImage> m_portraitGbScreen1{this, Label::PortraitGbScreen1};
    CachedControl<platform::ui::RawImage> m_prevGbScreen{this, Label::PrevGbScreen};
    CachedControl<platform::ui::RectTransform> m_root{this, Label::Root};
    CachedControl<platform::ui::RectTransform> m_landscapeRoot{this, Label::LandscapeRoot};
    CachedControl<platform::ui::RectTransform> m_portraitRoot{this, Label::PortraitRoot};
    CachedControl<platform::ui::RectTransform> m_landscapeWallpaperRoot{this, Label::LandscapeWallpaperRoot};
    CachedControl<platform::ui::RectTransform> m_portraitWallpaperRoot{this, Label::PortraitWallpaperRoot};
    CachedControl<platform::ui::RectTransform> m_landscapeObjAttach{this, Label::LandscapeObjAttach};
    CachedControl<platform::ui::RectTransform> m_portraitObjAttach{this, Label::PortraitObjAttach};
    CachedControl<platform::ui::Button> m_gameSpeedButton{this, Label::GameSpeedButton};
    CachedControl<platform::ui::Text> m_gameSpeedButtonText{this, Label::GameSpeedButtonText};
    CachedControl<platform::ui::Button> m_optionMenuButton{this, Label::OptionMenuButton};
    CachedControl<platform::ui::Text> m_optionMenuButtonText{this, Label::OptionMenuButtonText};
    CachedControl<platform::ui::Button> m_screenSizeButton{this, Label::ScreenSizeButton};
    CachedControl<platform::ui::Text> m_screenSizeButtonText{this, Label::ScreenSizeButtonText};
    CachedControl<platform::ui::RectTransform> m_switchOnly{this, Label::SwitchOnly};
    CachedControl<platform::ui::RectTransform> m_nonSwitchOnly{this, Label::NonSwitchOnly};
    CachedControl<OnMouseOver> m_mouseOverLandscape{this, Label::MouseOverLandscape};
    CachedControl<OnMouseOver> m_mouseOverPortrait{this, Label::MouseOverPortrait};
};
