/*
 * Keeps the shared menu table and views available and turns presses into tap effects. Load
 * requests the table, LoadWait holds the screen back until it is decoded, Start then shows the
 * bound views and begins loading the background list, and Release gives the table back.
 */
#include "frame/CommonScreen.h"

#include <algorithm>

#include "frame/DescriptionView.h"
#include "frame/DialogView.h"
#include "frame/FadeView.h"
#include "frame/LoadingView.h"
#include "frame/MenuSoundView.h"
#include "frame/MessageManager.h"
#include "frame/SubMenu.h"
#include "frame/TapEffectView.h"
#include "frame/TransitionView.h"
#include "platform/Input.h"

std::vector<ViewType>& CommonScreen::List()
{
    // Built on the first call, so views can be added before a common screen exists; the one list
    // serves every instance.
    static std::vector<ViewType> list{
        ViewTypeOf<MenuSoundView>(), ViewTypeOf<LoadingView>(),    ViewTypeOf<DialogView>(),
        ViewTypeOf<SubMenuView>(),   ViewTypeOf<TransitionView>(), ViewTypeOf<DescriptionView>(),
    };
    return list;
}

const std::vector<ViewType>& CommonScreen::AsyncViewList() { return List(); }

void CommonScreen::AddAsyncView(ViewType viewType)
{
    std::vector<ViewType>& list = List();
    // An empty type or one already listed is ignored, which keeps the loop in Start from loading a
    // view twice.
    if (viewType && std::find(list.begin(), list.end(), viewType) == list.end()) list.push_back(viewType);
}

std::vector<ViewType> CommonScreen::GetBindViewList()
{
    return {ViewTypeOf<TapEffectView>(), ViewTypeOf<FadeView>()};
}

void CommonScreen::Load()
{
    MessageManager::Load(MessageType::Menu);  // the wait is not kept
}

bool CommonScreen::LoadWait()
{
    return !MessageManager::IsLoad(MessageType::Menu);
}

void CommonScreen::Start()
{
    if (auto fade = GetView<FadeView>()) fade->SetActive(true);
    m_tapEffectView = GetView<TapEffectView>();
    for (ViewType type : AsyncViewList()) LoadView(type);
    if (m_tapEffectView) m_tapEffectView->SetActive(true);
}

void CommonScreen::Update()
{
    if (!m_tapEffectView) return;
    const int touches = platform::Input::TouchCount();
    // The mouse is consulted only when there are no touches, so a press reported both ways gives
    // one effect. Each finger that lands in this frame gets its own.
    if (touches > 0) {
        for (int i = 0; i < touches; ++i) {
            const platform::Touch touch = platform::Input::GetTouch(i);
            if (touch.phase == platform::TouchPhase::Began) m_tapEffectView->TapEffect(touch.position);
        }
    } else if (platform::Input::GetMouseButtonDown(0)) {
        m_tapEffectView->TapEffect(platform::Input::MousePosition());
    }
}

void CommonScreen::Release()
{
    MessageManager::Unload(MessageType::Menu);
}
