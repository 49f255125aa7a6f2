/*
 * Drives the layout of the title selection, keeping the landscape and portrait objects in step.
 * Buttons and some keys go out to the listeners, while selection keys, flicks and finished drags
 * go straight to SelectButton, which updates the cursors and passes the title on to the carousel
 * and logo. The selected title (0 to 2) and the image shown (title, plus 3 for the English
 * edition) are kept apart, and comparing them tells whether anything must move. An edition change
 * starts in SetGameVersion, goes on through animation events or a time limit, and ends in
 * FinishLanguageChange. SetGameVersionSetup has to come before the first selection.
 */
#include "menus/TitleSelectView.h"

#include "input/PointerGestures.h"
#include "platform/Time.h"
#include "save/SaveDataManager.h"

using platform::GameObject;
using GameVersion = SystemSave::GameVersion;

namespace {

// Most updates below loop over both orientations, the hidden one too, so that turning the screen
// finds the same state.
constexpr SystemManager::ScreenOrientation kOrientations[] = {SystemManager::ScreenOrientation::Landscape,
                                                             SystemManager::ScreenOrientation::Portrait};

// Only these two editions have a sprite offset. Other values are turned away before they reach the
// sprite lists.
bool IsEdition(GameVersion v) { return v == GameVersion::Qrn || v == GameVersion::Wtb; }

// Accepts null, so layout objects that are absent can be passed without a check.
void Show(GameObject* o, bool active)
{
    if (o) o->SetActive(active);
}

}  // namespace

// ---- the event receiver ------------------------------------------------------------------

void TitleSelectView::AnimationEventReceiver::Set(const TitleSelectView& view, O orientation)
{
    // The receiver sits on a layout object and may outlive the view. It therefore keeps the token
    // and not a plain pointer.
    m_view = view.m_token;
    screenOrientation = orientation;
}

void TitleSelectView::AnimationEventReceiver::AnimationEvent(const std::string& arg)
{
    auto view = m_view.lock();
    // The orientation goes along so that the view can drop events from the layout that is not
    // shown.
    if (view && *view) (*view)->AnimationEvent(arg, screenOrientation);
}

void TitleSelectView::AnimationEventReceiver::OnAnimationEvent(const std::string& functionName,
                                                               const std::string& stringParameter)
{
    // The layout names the function to call; the event itself is in the string parameter. Calls to
    // other function names are ignored.
    if (functionName == "AnimationEvent") AnimationEvent(stringParameter);
}

// ---- life cycle -----------------------------------------------------------------------------

TitleSelectView::TitleSelectView() : m_token(std::make_shared<TitleSelectView*>(this)) {}

// Clearing the pointer matters even though the token is released too: a holder that has just
// locked it would otherwise still see the old address.
TitleSelectView::~TitleSelectView() { *m_token = nullptr; }

void TitleSelectView::Dispose()
{
    // Nothing the layout still holds (receivers, click handlers) reaches a
    // view that has been let go.
    *m_token = nullptr;
    // The stored callbacks may refer to the screen, so they are dropped now and not when the last
    // owner of the view lets go.
    m_onClickListener.clear();
    m_languageChangeEndCallback = nullptr;
    m_flashInCallback = m_flashOutCallback = nullptr;
    ViewBase::Dispose();
}

void TitleSelectView::LoadEnd()
{
    SetupSelectCallback();
    // The two hiding loops run last, so an object that stands in more than one of these lists ends
    // up hidden.
    for (GameObject* o : HideOnSwitch()) Show(o, true);
    for (GameObject* o : ShowOnlyOnSwitch()) Show(o, false);
    for (GameObject* o : ShowOnlyOnSteam()) Show(o, false);

    auto receive = [this](platform::Animator* animator, O orientation) {
        if (!animator) return;
        GameObject* o = animator->GetGameObject();
        // An existing receiver is reused. A second one on the same object would pass each
        // animation event on twice.
        auto* receiver = o->GetComponent<AnimationEventReceiver>();
        if (!receiver) receiver = o->AddComponent<AnimationEventReceiver>();
        receiver->Set(*this, orientation);
    };
    for (O o : kOrientations) receive(GetLanguageButtonAnimation(o), o);
    for (O o : kOrientations) receive(GetFlashAnimation(o), o);
    for (O o : kOrientations)
        for (platform::Animator* a : GetTitleChangeAnim(o)) receive(a, o);

    // SelectButton relies on this: a cursor that is still hidden marks a title not selected so
    // far.
    for (GameObject* cursor : TitleSelectButtonCursor()) Show(cursor, false);

    // The groups follow the saved message language.
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    // Without a save the Japanese groups are shown.
    ShowLanguageGroups(save ? save->Language : SystemSave::Language::Japanese);

    std::weak_ptr<TitleSelectView*> self = m_token;
    for (O o : kOrientations) {
        SwipeSlidePanel* panel = GetSwipeSlidePanel(o);
        if (!panel) continue;
        panel->EntryImageList();
        panel->StartWait();
        panel->SetAutoUpdate(false);
        // The panels belong to the layout, so their callbacks go through the token and do nothing
        // once the view is gone.
        panel->SetMoveEndCallback([self](int no, bool isOnclick) {
            if (auto v = self.lock(); v && *v) (*v)->SwipeMoveEndCallback(no, isOnclick);
        });
        panel->SetMoveStartCallback([self](int no) {
            if (auto v = self.lock(); v && *v) (*v)->SwipeMoveStartCallback(no);
        });
    }
    if (SwipeSlidePanel* portrait = GetSwipeSlidePanel(O::Portrait))
        if (!portrait->GetImageList().empty())
            if (GameObject* first = portrait->GetImageList().front().Get())
                if (auto* r = first->GetComponent<platform::ui::RectTransform>()) r->localScale = platform::Vector2{1.0f, 1.0f};
}

SwipeSlidePanel* TitleSelectView::GetSwipeSlidePanel(O orientation)
{
    // Gives null when the orientation has no panel object or the object lacks the component;
    // callers skip that orientation.
    GameObject* o = GetSwipePanel(orientation);
    return o ? o->GetComponent<SwipeSlidePanel>() : nullptr;
}

void TitleSelectView::ShowLanguageGroups(SystemSave::Language language)
{
    // Every language other than English shows the Japanese groups, so one of the two sets is
    // always chosen.
    const bool english = language == SystemSave::Language::English;
    for (GameObject* o : JapaneseOnly()) Show(o, !english);
    for (GameObject* o : EnglishOnly()) Show(o, english);
}

void TitleSelectView::OnChangeLanguage(SystemSave::Language language) { ShowLanguageGroups(language); }

// ---- listeners ------------------------------------------------------------------------------

void TitleSelectView::InvokeListeners(Label label, int index)
{
    // A copy: a listener may add or remove listeners.
    const std::vector<OnClickListenerDelegate> listeners = m_onClickListener;
    // An empty function in the list is skipped, since calling it would throw.
    for (const OnClickListenerDelegate& l : listeners)
        if (l) l(label, index);
}

void TitleSelectView::HookButtons()
{
    // Safe to repeat, because each button's old handlers are removed before the new one is added.
    // One handler per button is enough, as InvokeListeners goes through the whole list; without
    // the removal, a second AddListener would make every click count twice.
    std::weak_ptr<TitleSelectView*> self = m_token;
    auto hook = [self](platform::ui::Button* b, Label label, int index) {
        if (!b) return;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self, label, index] {
            if (auto v = self.lock(); v && *v && !(*v)->m_onClickListener.empty()) (*v)->InvokeListeners(label, index);
        });
    };
    for (O o : kOrientations) {
        hook(GetLanguageLButton(o), Label::LanguageLButton, 0);
        hook(GetOptionMenuButton(o), Label::OptionMenuButton, 0);
        const auto& images = GetTitleImageButton(o);
        // The index tells the three buttons with the same label apart. Buttons that stand alone
        // report 0.
        for (int i = 0; i < 3; ++i) hook(At(images, i), Label::TitleImageButton, i);
        hook(GetPushStartButton(o), Label::PushStartButton, 0);
        hook(GetLanguageButton(o), Label::LanguageButton, 0);
        hook(GetTitleSelectButton_R(o), Label::TitleSelectButton_R, 0);
        hook(GetLanguageRButton(o), Label::LanguageRButton, 0);
        hook(GetTitleSelectButton_L(o), Label::TitleSelectButton_L, 0);
        hook(GetTitleLogoButton(o), Label::TitleLogoButton, 0);
        const auto& titles = GetTitleSelectButton(o);
        for (int i = 0; i < 3; ++i) hook(At(titles, i), Label::TitleSelectButton, i);
    }
}

void TitleSelectView::AddListener(OnClickListenerDelegate listener)
{
    m_onClickListener.push_back(std::move(listener));
    HookButtons();
}

void TitleSelectView::RemoveAllListeners()
{
    // Emptying the list silences keys as well, since ReportKey returns when there are no
    // listeners. The handlers are then taken off the buttons themselves.
    m_onClickListener.clear();
    for (O o : kOrientations) {
        for (platform::ui::Button* b : {GetLanguageLButton(o), GetOptionMenuButton(o), GetPushStartButton(o),
                                        GetLanguageButton(o), GetTitleSelectButton_R(o), GetLanguageRButton(o),
                                        GetTitleSelectButton_L(o), GetTitleLogoButton(o)})
            if (b) b->onClick.RemoveAllListeners();
        for (const auto* list : {&GetTitleImageButton(o), &GetTitleSelectButton(o)})
            for (platform::ui::Button* b : *list) b->onClick.RemoveAllListeners();
    }
}

void TitleSelectView::ReportKey(Label label, int index)
{
    if (m_onClickListener.empty()) return;
    // The flag is set just for the length of the call. SetDecide reads it to tell a key from a
    // click, so a listener must ask for its button feedback before it returns; work it puts off
    // sees false.
    m_isControllerInput = true;
    InvokeListeners(label, index);
    m_isControllerInput = false;
}

void TitleSelectView::OnClickListenerInvoke(Label label, int index, bool)
{
    // Handles the call as controller input, like ReportKey. With no listeners the loop in
    // InvokeListeners has nothing to run.
    m_isControllerInput = true;
    InvokeListeners(label, index);
    m_isControllerInput = false;
}

// ---- keys and the flick ---------------------------------------------------------------------

void TitleSelectView::SelectByKey(int index)
{
    // The listeners are not told of a new selection. The screen reads m_selectIndex when it needs
    // it, for instance when the start animation ends.
    SelectButton(index, true, true);
    PlayMenuSe(MenuSeType::Cursor);
}

void TitleSelectView::OnInput(int, int, const InputState& inputState)
{
    const int s = m_selectIndex;
    // The order of the tests is the priority, and one call does at most one thing: with back and
    // decide down together, only back is reported.
    if (inputState.IsBackButton())
        ReportKey(Label::BackMainTitle, 0);
    else if (inputState.IsDecide())
        ReportKey(Label::PushStartButton, s);
    else if (inputState.IsZL())
        ReportKey(Label::LanguageButton, 0);
    else if (inputState.IsZR() || inputState.IsGameOptionMenu())
        ReportKey(Label::OptionMenuButton, 0);
    else if (inputState.IsRPress())
        SelectByKey((s + 1) % 3);
    else if (inputState.IsLPress())
        SelectByKey((s + 2) % 3);
    else if (inputState.IsRight()) {
        // Held, the selection stops at the last title; a fresh press wraps.
        if (s < 2)
            SelectByKey(s + 1);
        else if (inputState.IsCrossFirst())
            SelectByKey(0);
    } else if (inputState.IsLeft()) {
        // The mirror of the right key: held, the selection stops at title 0, and a fresh press
        // goes from there to title 2.
        if (s > 0)
            SelectByKey(s - 1);
        else if (inputState.IsCrossFirst())
            SelectByKey(2);
    }
}

void TitleSelectView::CheckFlick()
{
    // Without a logo button or its flick detector, flicks are simply not available.
    platform::ui::Button* logo = GetTitleLogoButton();
    JudgeFlick* flick = logo ? logo->GetGameObject()->GetComponent<JudgeFlick>() : nullptr;
    if (!flick) return;
    // The detector points against the finger: a finger moving left gives
    // Right, and shows the next title.
    switch (flick->IsFlick()) {
    case JudgeFlick::eFlickDir::Left: SelectByKey((m_selectIndex + 2) % 3); break;
    case JudgeFlick::eFlickDir::Right: SelectByKey((m_selectIndex + 1) % 3); break;
    default: break;
    }
}

// ---- selection ------------------------------------------------------------------------------

void TitleSelectView::SelectButton(int index, bool isswipe, bool isOnclick)
{
    // An index out of range leaves everything as it is, the current selection included.
    if (index < 0 || index >= static_cast<int>(ButtonItem::_Count)) return;
    const int button = static_cast<int>(Label::TitleSelectButton);
    const int cursor = static_cast<int>(Label::TitleSelectButtonCursor);
    for (int i = 0; i < 3; ++i) {
        // All three buttons are set, not just the new one, so that the one selected before loses
        // its mark.
        PlayAnimator_SetBool(button, i, "Select", i == index);
        if (i == index)
            for (O o : kOrientations) Show(At(GetTitleSelectButtonCursor(o), index), true);
        // Cursors are hidden until first selected; from then on only their
        // "Select" changes.
        GameObject* landscapeCursor = At(GetTitleSelectButtonCursor(O::Landscape), i);
        // The landscape cursor answers for both orientations, as they are shown together. The
        // selected cursor was shown just above, so it gets its "Select" in this same pass.
        if (landscapeCursor && landscapeCursor->GetActiveSelf()) PlayAnimator_SetBool(cursor, i, "Select", i == index);
    }
    SetSelectTitleSwipe(index, isswipe);
    // The index is stored last because this comparison needs the old one. A changed selection
    // sounds when it slides or was not a click: Start's call with false, true is silent, while the
    // end of a drag, with false, false, sounds.
    if (index != m_selectIndex && (isswipe || !isOnclick)) PlayMenuSe(MenuSeType::Cursor);
    m_selectIndex = index;
}

void TitleSelectView::SetSelectTitleSwipe(int index, bool isswipe)
{
    // SetTitleImage stands first so that the image changes even in a locked view. No lock is added
    // there: whoever locked the view also unlocks it, and this timer would do so too early. An
    // unchanged image needs no lock either.
    if (!SetTitleImage(m_gameVersion, index, isswipe) || !IsInteractable()) return;
    SetInteractable(false);
    // Held through a shared pointer so that copies of the update function count down the same
    // timer.
    auto timer = std::make_shared<float>(SelectLockTime);
    AddUpdateFunc([this, timer]() -> bool {
        if (*timer > 0) {
            *timer -= platform::Time::DeltaTime();
            return false;
        }
        SetInteractable(true);
        return true;
    });
}

void TitleSelectView::ShowSprite(platform::ui::Image* image, SpriteList* list, int index)
{
    // A sprite number outside the list keeps the sprite already shown.
    if (!image || !list || index < 0 || index >= list->SpriteCount()) return;
    image->sprite = list->Sprites()[static_cast<std::size_t>(index)];
}

bool TitleSelectView::SetTitleImage(GameVersion gameVersion, int title, bool isswipe)
{
    if (!IsEdition(gameVersion) || title < 0 || title >= static_cast<int>(ButtonItem::_Count)) return false;
    // The sprite lists hold three Japanese titles and then three English ones: title 2 is sprite 2
    // or 5.
    const int next = title + (gameVersion == GameVersion::Wtb ? 3 : 0);
    const int old = static_cast<int>(m_titleImageIndex);
    // The false result tells SetSelectTitleSwipe that nothing moves, so selecting the same title
    // again causes neither a slide nor a lock.
    if (next == old) return false;
    // The value _Count means that no image is up yet. The new one then appears without a slide and
    // without the logo's change animation.
    const bool shown = m_titleImageIndex != TitleImageIndex::_Count;
    // The direction is taken round the circle, without the edition. From 5 to 3, 3 % 3 = 0 equals
    // (5 + 1) % 3 = 0, so the panel moves left; from 3 to 5, 2 differs from 1 and it moves right.
    const bool left = next % 3 == (old + 1) % 3;
    for (O o : kOrientations) {
        SwipeSlidePanel* panel = GetSwipeSlidePanel(o);
        if (!panel) continue;
        if (isswipe && shown) {
            if (left)
                panel->StartMoveLeft();
            else
                panel->StartMoveRight();
            panel->isOnclick(true);
        }
        SetTitleImageSprite(panel, gameVersion);
    }
    for (O o : kOrientations) ShowSprite(At(GetLogoImage(o), 1), LogoList(), next);
    if (shown) {
        // Slot 0 takes the outgoing logo and slot 1 the incoming one. Both must be filled before
        // the trigger starts the animation between them.
        for (O o : kOrientations) ShowSprite(At(GetLogoImage(o), 0), LogoList(), old);
        PlayAnimator_SetTrigger(Objects(LogoAnimator()), "Change");
    }
    m_titleImageIndex = static_cast<TitleImageIndex>(next);
    return true;
}

void TitleSelectView::SetTitleImageSprite(SwipeSlidePanel* panel, GameVersion gameVersion)
{
    if (!panel || !IsEdition(gameVersion)) return;
    // The place in the carousel's list is the title: image 1 gets sprite 1 in the Japanese edition
    // and sprite 4 in the English one.
    const int offset = gameVersion == GameVersion::Wtb ? 3 : 0;
    const auto& images = panel->GetImageList();
    for (std::size_t i = 0; i < images.size(); ++i) {
        GameObject* o = images[i].Get();
        if (!o) continue;
        ShowSprite(o->GetComponent<platform::ui::Image>(), ImageList(), static_cast<int>(i) + offset);
    }
}

void TitleSelectView::SetTitleImage(int no)
{
    // Unlike the overload with an edition, this only places the carousels. The logo, the selection
    // and m_titleImageIndex stay as they are.
    for (O o : kOrientations)
        if (SwipeSlidePanel* panel = GetSwipeSlidePanel(o)) panel->SetPanel(no);
}

void TitleSelectView::SwipeMoveEndCallback(int no, bool isOnclick)
{
    if (no < 0 || no >= static_cast<int>(ButtonItem::_Count)) return;
    // One panel has finished moving, so both are put on its title. SelectButton is then told not
    // to slide, or the finished move would start another. After a drag this is also where the logo
    // catches up.
    SetTitleImage(no);
    SelectButton(no, false, isOnclick);
}

void TitleSelectView::SwipeMoveStartCallback(int) {}

// ---- the edition ------------------------------------------------------------------------------

void TitleSelectView::ShowClearIcons(GameVersion gameVersion)
{
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    using C = SystemSave::GameClear;
    // The save has one field per title and edition: icon 1 in the English edition follows
    // Wtb2GameClear. Without a save all icons are hidden.
    for (int i = 0; i < 3; ++i) {
        bool clear = false;
        if (save && gameVersion == GameVersion::Qrn)
            clear = (i == 0 ? save->Qrn1GameClear : i == 1 ? save->Qrn2GameClear : save->Qrn3GameClear) == C::Clear;
        else if (save && gameVersion == GameVersion::Wtb)
            clear = (i == 0 ? save->Wtb1GameClear : i == 1 ? save->Wtb2GameClear : save->Wtb3GameClear) == C::Clear;
        for (O o : kOrientations) Show(At(GetClearIcon(o), i), clear);
    }
}

void TitleSelectView::BindLanguageText(GameVersion gameVersion)
{
    // The button names the edition now chosen, not the one a press would change to.
    const MenuMessage::Label label = gameVersion != GameVersion::Qrn ? MenuMessage::Label::TITLE_SELECT_LANGUAGE_EN
                                                                     : MenuMessage::Label::TITLE_SELECT_LANGUAGE_JP;
    for (O o : kOrientations)
        if (BindMenuMessage* t = GetLanguageButtonText(o)) t->SetLabel(label);
}

void TitleSelectView::SetGameVersionSetup(GameVersion gameVersion)
{
    // Sets the edition at once, with no animation and no callback. The title images are not
    // touched; they take the new edition with the next SelectButton.
    m_gameVersion = gameVersion;
    const int sprite = gameVersion != GameVersion::Qrn ? static_cast<int>(LanguageImageIndex::English)
                                                       : static_cast<int>(LanguageImageIndex::Japanese);
    for (SpriteList* s : ButtonImageNext()) s->SetSprite(sprite);
    for (SpriteList* s : LanguageImage()) s->SetSprite(sprite);
    BindLanguageText(gameVersion);
    ShowClearIcons(gameVersion);
}

void TitleSelectView::SetGameVersion(GameVersion gameVersion, EndCallback callback)
{
    if (!IsEdition(gameVersion)) {
        // Nothing to change to; the caller goes on.
        if (callback) callback();
        return;
    }
    // Stored at the start although the change is still to be played, because LanguageOutEnd and
    // FinishLanguageChange take the new edition from here.
    m_gameVersion = gameVersion;
    BindLanguageText(gameVersion);
    const int s = m_selectIndex;
    const bool english = gameVersion != GameVersion::Qrn;
    // With title 1 selected, a change to English brings in sprite 4 and sends out sprite 1; a
    // change to Japanese does the reverse. A selection of 3 or more is no title, and sprite 0 then
    // stands in for both.
    int next = english ? s + 3 : s;
    int out = english ? s : s + 3;
    if (s >= 3) next = out = 0;
    for (SpriteList* e : LogoImageEffect()) e->SetSprite(next);
    for (O o : kOrientations) {
        ShowSprite(At(GetLogoImage(o), 0), LogoList(), out);
        ShowSprite(At(GetLogoImage(o), 1), LogoList(), next);
    }
    PlayAnimator_SetTrigger(Objects(LogoAnimator()), "LanguageChange");
    const int incoming = english ? static_cast<int>(LanguageImageIndex::English) : static_cast<int>(LanguageImageIndex::Japanese);
    const int outgoing = english ? static_cast<int>(LanguageImageIndex::Japanese) : static_cast<int>(LanguageImageIndex::English);
    for (int i = 0; i < 3; ++i)
        for (O o : kOrientations) {
            // The clear marks belong to the old edition, so they are hidden during the change.
            // FinishLanguageChange shows those of the new one.
            Show(At(GetClearIcon(o), i), false);
            if (SpriteList* prev = At(GetButtonImagePrev(o), i)) prev->SetSprite(outgoing);
            if (SpriteList* nextImage = At(GetButtonImageNext(o), i)) nextImage->SetSprite(incoming);
        }
    for (int i = 0; i < 3; ++i) PlayAnimator_SetInteger(static_cast<int>(Label::TitleChangeAnim), i, "Index", i);

    // The callback and both flags are in place before the trigger below, so they are ready for the
    // first animation event.
    m_languageChangeEndCallback = std::move(callback);
    m_languageChanging = true;
    m_languageOutPending = true;
    // Each change has its own number. A timer left over from an earlier change sees a different
    // one and stops, where it would otherwise end the newer change too soon.
    const int generation = ++m_languageChangeGeneration;
    PlayAnimator_SetTrigger(Objects(TitleChangeAnim()), "Change");
    // The layout ends the change with "LanguageChangeEnd"; without it the
    // change ends here after at most 3 s.
    auto timer = std::make_shared<float>(LanguageChangeMaxTime);
    AddUpdateFunc([this, timer, generation]() -> bool {
        if (!m_languageChanging || generation != m_languageChangeGeneration) return true;
        *timer -= platform::Time::DeltaTime();
        if (*timer > 0) return false;
        FinishLanguageChange();
        return true;
    });
}

void TitleSelectView::AnimationEvent(const std::string& arg, O screenOrientation)
{
    // The animators of the orientation not shown have no say.
    if (screenOrientation != SystemManager::GetScreenOrientation()) return;
    // Event names other than these four have no effect.
    if (arg == "LanguageOutEnd")
        LanguageOutEnd();
    else if (arg == "FlashIn")
        FlashIn();
    else if (arg == "FlashOut")
        FlashOut();
    else if (arg == "LanguageChangeEnd")
        LanguageChangeEnd();
}

void TitleSelectView::LanguageOutEnd()
{
    // Cleared so that FinishLanguageChange doesn't repeat this step. The language image and text
    // switch here, partway through the change, and not at its start.
    m_languageOutPending = false;
    const int sprite = m_gameVersion != GameVersion::Qrn ? static_cast<int>(LanguageImageIndex::English)
                                                         : static_cast<int>(LanguageImageIndex::Japanese);
    for (SpriteList* s : LanguageImage()) s->SetSprite(sprite);
    BindLanguageText(m_gameVersion);
}

void TitleSelectView::LanguageChangeEnd()
{
    // Once per change, however many animators report its end.
    if (m_languageChanging) FinishLanguageChange();
}

void TitleSelectView::FinishLanguageChange()
{
    // Cleared first, so that further end events and the timer find no change to finish.
    m_languageChanging = false;
    // When the time limit ends the change, the out event may never have come. Its step is made up
    // for here, or the old edition's language image would stay.
    if (m_languageOutPending) LanguageOutEnd();
    // Forgetting the shown image makes SetTitleImage set the new sprites without a slide, although
    // it is passed true. With the old value kept, a change from 1 to 4 would count as a move: 4 %
    // 3 = 1 differs from 2, and the carousel would go right.
    m_titleImageIndex = TitleImageIndex::_Count;
    SetTitleImage(m_gameVersion, m_selectIndex, true);
    ShowClearIcons(m_gameVersion);
    // The member is emptied before the call because the callback may start another change and
    // store its own callback there, which clearing it afterwards would lose.
    EndCallback callback = std::move(m_languageChangeEndCallback);
    m_languageChangeEndCallback = nullptr;
    if (callback) callback();
}

void TitleSelectView::FlashIn()
{
    // Called through a copy, since the callback may replace the member while it runs. It stays
    // stored and runs again at the next such event.
    if (EndCallback cb = m_flashInCallback) cb();
}

void TitleSelectView::FlashOut()
{
    if (EndCallback cb = m_flashOutCallback) cb();
}

void TitleSelectView::ChangeGameVersion(EndCallback inCallback, EndCallback outCallback)
{
    // Both callbacks are stored before the trigger, as the flash animators report back through
    // AnimationEvent. Despite the name, the edition itself is not changed here.
    m_flashInCallback = std::move(inCallback);
    m_flashOutCallback = std::move(outCallback);
    PlayAnimator_SetTrigger(Objects(FlashAnimation()), "Flash");
}

void TitleSelectView::EnterLanguageL(EndCallback endCallback)
{
    // There is no animation to wait for, so the callback runs before this returns.
    if (endCallback) endCallback();
}

void TitleSelectView::EnterLanguageR(EndCallback endCallback)
{
    // Like EnterLanguageL, this goes on at once.
    if (endCallback) endCallback();
}

// ---- button feedback -----------------------------------------------------------------------------

void TitleSelectView::SetDecide(const std::vector<platform::ui::Button*>& buttons, bool select)
{
    // The sound belongs to the press alone; taking the mark back is silent.
    if (select) PlayMenuSe(MenuSeType::Decision);
    // Only key input drives the "Decide" animation, which is why the listeners have to call this
    // while ReportKey still has its flag set.
    if (m_isControllerInput) PlayAnimator_SetBool(Objects(buttons), "Decide", select);
}

void TitleSelectView::SelectOptionButton(bool select, EndCallback endCallback)
{
    SetDecide(OptionMenuButton(), select);
    // The callback doesn't wait for the button's animation.
    if (endCallback) endCallback();
}

void TitleSelectView::SelectLanguageButton(bool select, EndCallback endCallback)
{
    SetDecide(LanguageButton(), select);
    if (endCallback) endCallback();
}

void TitleSelectView::EnterStart(EndCallback endCallback)
{
    PlayMenuSe(MenuSeType::DecisionTitle);
    // The callback is handed to the animation and not called here. AnimatorMaxWait limits the
    // wait, so the screen, which stays locked until then, gets its answer even if the animation
    // doesn't end.
    PlayAnimator_SetTrigger(Objects(PushStartButton()), "Enter", std::move(endCallback), AnimatorMaxWait);
}

// The counterpart of EnterStart, used when a start is given up and the button has to be ready for
// another press.
void TitleSelectView::ResetStart() { PlayAnimator_SetTrigger(Objects(PushStartButton()), "Reset"); }
