#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/BindMenuMessage.h"
#include "frame/CanvasMatching.h"
#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "menus/SwipeSlidePanel.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Graphic.h"
#include "save/SystemSave.h"

// The view of the title selection (layout "UI/TitleSelect"): three title
// buttons with a cursor each and previous / next buttons; a carousel of the
// three title images per orientation; the outgoing and the current title
// logo; the edition switch (the language button, its two side buttons, the
// language picture and caption, and a pair of edition pictures on every
// title button); a clear icon per title; the start and option buttons.
//
// Clicks, menu keys and a flick on the logo become calls of the listeners
// with a control label and an index. Choosing another title slides the
// carousels and locks input for 0.25 s. The edition change runs an
// animation whose end the layout reports with the event "LanguageChangeEnd";
// without it (or with it coming only from the other orientation) the change
// ends after 3 s, and the caller's callback runs once either way.
class TitleSelectView : public ViewBase {
public:
    using Label = Define::ViewLabel::TitleSelect;
    using O = SystemManager::ScreenOrientation;
    using OnClickListenerDelegate = std::function<void(Label label, int index)>;

    // The title buttons, in title order.
    enum class ButtonItem : std::int32_t { Zolt1 = 0, Zolt2 = 1, Zolt3 = 2, _Count = 3 };
    // Title images and logos: title + 3 for the English edition.
    enum class TitleImageIndex : std::int32_t {
        Zolt1_J = 0, Zolt2_J = 1, Zolt3_J = 2, Zolt1_E = 3, Zolt2_E = 4, Zolt3_E = 5, _Count = 6
    };
    // The sprite of the language picture and of the edition pictures.
    enum class LanguageImageIndex : std::int32_t { English = 0, Japanese = 1, _Count = 2 };

    // Put on an animator's object at load: the layout's animation events
    // (function "AnimationEvent", the event's name as its argument) reach the
    // view with the orientation the animator belongs to. It holds the view
    // weakly, so an event after the view is gone does nothing.
    class AnimationEventReceiver : public platform::Component, public platform::IAnimationEventReceiver {
    public:
        void Set(const TitleSelectView& view, O orientation);
        void AnimationEvent(const std::string& arg);
        void OnAnimationEvent(const std::string& functionName, const std::string& stringParameter) override;
        O screenOrientation = O::Landscape;

    private:
        std::weak_ptr<TitleSelectView*> m_view;
    };

    static constexpr float SelectLockTime = 0.25f;
    static constexpr float LanguageChangeMaxTime = 3.0f;
    static constexpr float AnimatorMaxWait = 3.0f;

    TitleSelectView();
    ~TitleSelectView() override;

    // ---- slots of the view base ----
    void LoadEnd() override;
    std::string ResourceName() const override { return "UI/TitleSelect"; }
    void OnInput(int label, int index, const InputState& inputState) override;
    void OnChangeLanguage(SystemSave::Language language) override;
    void Dispose() override;

    // ---- what the screen uses ----
    void AddListener(OnClickListenerDelegate listener);
    void RemoveAllListeners();
    void SetGameVersionSetup(SystemSave::GameVersion gameVersion);
    void SetGameVersion(SystemSave::GameVersion gameVersion, EndCallback callback);
    // Both carousels jump to panel `no` without a slide.
    void SetTitleImage(int no);
    // Shows the image and logo of a title in an edition (sliding the
    // carousels when `isswipe` and an image was shown before); whether
    // anything changed. A title outside 0 .. 2 or an edition other than the
    // two changes nothing.
    bool SetTitleImage(SystemSave::GameVersion gameVersion, int title, bool isswipe);
    void SetTitleImageSprite(SwipeSlidePanel* panel, SystemSave::GameVersion gameVersion);
    // Selects a title (0 .. 2; other numbers are ignored).
    void SelectButton(int index, bool isswipe, bool isOnclick);
    void SetSelectTitleSwipe(int index, bool isswipe);
    void CheckFlick();
    void SelectOptionButton(bool select, EndCallback endCallback = {});
    void SelectLanguageButton(bool select, EndCallback endCallback = {});
    void EnterStart(EndCallback endCallback);
    void ResetStart();
    bool IsControllerInput() const { return m_isControllerInput; }

    // ---- animation events and the carousels' callbacks ----
    void AnimationEvent(const std::string& arg, O screenOrientation);
    void LanguageOutEnd();
    // Ends the edition change in progress (nothing when none is).
    void LanguageChangeEnd();
    void FlashIn();
    void FlashOut();
    void SwipeMoveEndCallback(int no, bool isOnclick);
    void SwipeMoveStartCallback(int no);
    // An edition change is in progress.
    bool IsLanguageChanging() const { return m_languageChanging; }

    // ---- kept for other callers ----
    void SetSelect(int index, bool iswipe) { SelectButton(index, iswipe, true); }
    void SetSelectL() { SelectButton((m_selectIndex + 2) % 3, true, true); }
    void SetSelectR() { SelectButton((m_selectIndex + 1) % 3, true, true); }
    void SetLastSelect() { SelectButton(m_selectIndex, true, true); }
    int GetSelectIndex() const { return m_selectIndex; }
    void ChangeGameVersion(EndCallback inCallback, EndCallback outCallback);
    void EnterLanguageL(EndCallback endCallback);
    void EnterLanguageR(EndCallback endCallback);
    void OnClickListenerInvoke(Label label, int index, bool controllerInput);

    SystemSave::GameVersion GetGameVersion() const { return m_gameVersion; }
    TitleImageIndex GetTitleImageIndex() const { return m_titleImageIndex; }
    // The carousel of an orientation, or none.
    SwipeSlidePanel* GetSwipeSlidePanel(O orientation);

    // The selected title (0 .. 2); the screen reads it directly.
    int m_selectIndex = 0;

    // ---- controls: every copy, one orientation's, the current orientation's ----
#define TITLE_SELECT_ONE(Name, T)                                        \
    const std::vector<T*>& Name() { return m_##Name.All(); }             \
    T* Get##Name(O orientation) { return m_##Name.Get(orientation); }    \
    T* Get##Name() { return m_##Name.Get(); }
#define TITLE_SELECT_MANY(Name, T)                                                                   \
    const std::vector<T*>& Name() { return m_##Name.All(); }                                         \
    const std::vector<T*>& Get##Name(O orientation) { return m_##Name.List(orientation); }           \
    const std::vector<T*>& Get##Name() { return m_##Name.List(SystemManager::GetScreenOrientation()); }

    TITLE_SELECT_MANY(TitleSelectButton, platform::ui::Button)
    TITLE_SELECT_MANY(TitleSelectButtonCursor, platform::GameObject)
    TITLE_SELECT_ONE(PushStartButton, platform::ui::Button)
    TITLE_SELECT_ONE(LanguageButton, platform::ui::Button)
    TITLE_SELECT_ONE(LanguageButtonText, BindMenuMessage)
    TITLE_SELECT_ONE(LanguageButtonAnimation, platform::Animator)
    TITLE_SELECT_ONE(OptionMenuButton, platform::ui::Button)
    TITLE_SELECT_MANY(ClearIcon, platform::GameObject)
    TITLE_SELECT_MANY(TitleImage, platform::ui::Image)
    TITLE_SELECT_MANY(LogoImage, platform::ui::Image)
    TITLE_SELECT_MANY(LogoImageEffect, SpriteList)
    TITLE_SELECT_ONE(LanguageLButton, platform::ui::Button)
    TITLE_SELECT_ONE(LanguageRButton, platform::ui::Button)
    TITLE_SELECT_ONE(LogoAnimator, platform::Animator)
    TITLE_SELECT_MANY(HideOnSwitch, platform::GameObject)
    TITLE_SELECT_MANY(ShowOnlyOnSwitch, platform::GameObject)
    TITLE_SELECT_ONE(LanguageImage, SpriteList)
    TITLE_SELECT_MANY(TitleChangeAnim, platform::Animator)
    TITLE_SELECT_MANY(ButtonImageNext, SpriteList)
    TITLE_SELECT_MANY(ButtonImagePrev, SpriteList)
    TITLE_SELECT_ONE(FlashAnimation, platform::Animator)
    TITLE_SELECT_ONE(TitleSelectButton_L, platform::ui::Button)
    TITLE_SELECT_ONE(TitleSelectButton_R, platform::ui::Button)
    TITLE_SELECT_MANY(JapaneseOnly, platform::GameObject)
    TITLE_SELECT_MANY(EnglishOnly, platform::GameObject)
    TITLE_SELECT_ONE(SwipePanel, platform::GameObject)
    TITLE_SELECT_MANY(TitleImageButton, platform::ui::Button)
    TITLE_SELECT_ONE(TitleLogoButton, platform::ui::Button)
    TITLE_SELECT_MANY(ShowOnlyOnSteam, platform::GameObject)
#undef TITLE_SELECT_ONE
#undef TITLE_SELECT_MANY
    // The six title images and the six logos (one list for both orientations).
    SpriteList* ImageList() { return First(m_ImageList.All()); }
    SpriteList* GetImageList(O orientation) { return m_ImageList.Get(orientation); }
    SpriteList* GetImageList() { return m_ImageList.Get(); }
    SpriteList* LogoList() { return First(m_LogoList.All()); }
    SpriteList* GetLogoList(O orientation) { return m_LogoList.Get(orientation); }
    SpriteList* GetLogoList() { return m_LogoList.Get(); }

private:
    template <class T>
    static T* First(const std::vector<T*>& list)
    {
        return list.empty() ? nullptr : list.front();
    }
    // Entry `index` of a list, or none.
    template <class T>
    static T* At(const std::vector<T*>& list, int index)
    {
        return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : nullptr;
    }
    template <class T>
    static std::vector<platform::Object*> Objects(const std::vector<T*>& list)
    {
        return {list.begin(), list.end()};
    }
    // Shows sprite `index` of `list` on `image`; an index the list lacks
    // changes nothing.
    static void ShowSprite(platform::ui::Image* image, SpriteList* list, int index);
    // A report to the listeners, marked as coming from keys for its duration.
    void ReportKey(Label label, int index);
    void InvokeListeners(Label label, int index);
    // Selects a title from a key or a flick: the selection, then the cursor sound.
    void SelectByKey(int index);
    // The clear icons of the edition shown.
    void ShowClearIcons(SystemSave::GameVersion gameVersion);
    void ShowLanguageGroups(SystemSave::Language language);
    void BindLanguageText(SystemSave::GameVersion gameVersion);
    void SetDecide(const std::vector<platform::ui::Button*>& buttons, bool select);
    void HookButtons();
    void FinishLanguageChange();

    SystemSave::GameVersion m_gameVersion = SystemSave::GameVersion::Wtb;
    TitleImageIndex m_titleImageIndex = TitleImageIndex::_Count;
    bool m_isControllerInput = false;
    EndCallback m_flashInCallback, m_flashOutCallback;
    EndCallback m_languageChangeEndCallback;
    bool m_languageChanging = false;
    bool m_languageOutPending = false;
    int m_languageChangeGeneration = 0;
    std::vector<OnClickListenerDelegate> m_onClickListener;
    std::shared_ptr<TitleSelectView*> m_token;

    CachedControl<platform::ui::Button> m_TitleSelectButton{this, Label::TitleSelectButton};
    CachedControl<platform::GameObject> m_TitleSelectButtonCursor{this, Label::TitleSelectButtonCursor};
    CachedControl<platform::ui::Button> m_PushStartButton{this, Label::PushStartButton};
    CachedControl<platform::ui::Button> m_LanguageButton{this, Label::LanguageButton};
    CachedControl<BindMenuMessage> m_LanguageButtonText{this, Label::LanguageButtonText};
    CachedControl<platform::Animator> m_LanguageButtonAnimation{this, Label::LanguageButtonAnimation};
    CachedControl<platform::ui::Button> m_OptionMenuButton{this, Label::OptionMenuButton};
    CachedControl<platform::GameObject> m_ClearIcon{this, Label::ClearIcon};
    CachedControl<platform::ui::Image> m_TitleImage{this, Label::TitleImage};
    CachedControl<platform::ui::Image> m_LogoImage{this, Label::LogoImage};
    CachedControl<SpriteList> m_LogoImageEffect{this, Label::LogoImageEffect};
    CachedControl<platform::ui::Button> m_LanguageLButton{this, Label::LanguageLButton};
    CachedControl<platform::ui::Button> m_LanguageRButton{this, Label::LanguageRButton};
    CachedControl<SpriteList> m_ImageList{this, Label::ImageList};
    CachedControl<SpriteList> m_LogoList{this, Label::LogoList};
    CachedControl<platform::Animator> m_LogoAnimator{this, Label::LogoAnimator};
    CachedControl<platform::GameObject> m_HideOnSwitch{this, Label::HideOnSwitch};
    CachedControl<platform::GameObject> m_ShowOnlyOnSwitch{this, Label::ShowOnlyOnSwitch};
    CachedControl<SpriteList> m_LanguageImage{this, Label::LanguageImage};
    CachedControl<platform::Animator> m_TitleChangeAnim{this, Label::TitleChangeAnim};
    CachedControl<SpriteList> m_ButtonImageNext{this, Label::ButtonImageNext};
    CachedControl<SpriteList> m_ButtonImagePrev{this, Label::ButtonImagePrev};
    CachedControl<platform::Animator> m_FlashAnimation{this, Label::FlashAnimation};
    CachedControl<platform::ui::Button> m_TitleSelectButton_L{this, Label::TitleSelectButton_L};
    CachedControl<platform::ui::Button> m_TitleSelectButton_R{this, Label::TitleSelectButton_R};
    CachedControl<platform::GameObject> m_JapaneseOnly{this, Label::JapaneseOnly};
    CachedControl<platform::GameObject> m_EnglishOnly{this, Label::EnglishOnly};
    CachedControl<platform::GameObject> m_SwipePanel{this, Label::SwipePanel};
    CachedControl<platform::ui::Button> m_TitleImageButton{this, Label::TitleImageButton};
    CachedControl<platform::ui::Button> m_TitleLogoButton{this, Label::TitleLogoButton};
    CachedControl<platform::GameObject> m_ShowOnlyOnSteam{this, Label::ShowOnlyOnSteam};
};
