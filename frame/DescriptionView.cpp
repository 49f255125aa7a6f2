/*
 * Shows the text of the newest open request and falls back to the one below when that closes. The
 * view's list works as a stack: each request shares ownership with its opener, keeps a raw pointer
 * back to the view, and passes its changes to UpdateWork, which draws only the top one. A request
 * may also be bound to a screen, whose release event closes it.
 */
#include "frame/DescriptionView.h"

#include <algorithm>

#include "frame/GameScreenBase.h"
#include "frame/ScrollText.h"

// ---- one request ----------------------------------------------------------------

DescriptionSetTextWork::DescriptionSetTextWork(DescriptionView* view_, GameScreenBase* bindScreen_,
                                               TextObjectPtr firstText, int sortOrder_)
    : view(view_), bindScreen(bindScreen_), text(std::move(firstText)), sortOrder(sortOrder_)
{
}

DescriptionSetTextWork::~DescriptionSetTextWork() { Unbind(); }

void DescriptionSetTextWork::Bind()
{
    if (!bindScreen) return;
    // The token is kept beside the raw screen pointer because a request can outlive its screen;
    // Unbind touches the screen only while the token still exists and holds true.
    m_screenToken = bindScreen->Token();
    // A strong pointer here would let the screen's event list keep the request alive after
    // everyone else had dropped it.
    std::weak_ptr<DescriptionSetTextWork> weak = weak_from_this();
    m_releaseEvent = Delegate<void()>([weak] {
        if (auto self = weak.lock()) self->Close();
    });
    bindScreen->AddReleaseEvent(m_releaseEvent);
}

void DescriptionSetTextWork::Unbind()
{
    if (bindScreen) {
        auto token = m_screenToken.lock();
        if (token && *token) bindScreen->RemoveReleaseEvent(m_releaseEvent);
    }
    bindScreen = nullptr;
}

void DescriptionSetTextWork::SetText(TextObjectPtr text_)
{
    text = std::move(text_);
    if (view) view->UpdateWork(this);
}

void DescriptionSetTextWork::SetVisible(bool visible_)
{
    visible = visible_;
    if (view) view->UpdateWork(this);
}

void DescriptionSetTextWork::SetSortOrder(int sortOrder_)
{
    sortOrder = sortOrder_;
    if (view) view->UpdateWork(this);
}

void DescriptionSetTextWork::Close()
{
    auto keep = shared_from_this();  // the view's list may hold the last owner
    if (DescriptionView* v = view) {
        v->Close(this);
        // Cleared so that a second Close, or a later setter, no longer reaches the view.
        view = nullptr;
    }
    Unbind();
}

// ---- the view -------------------------------------------------------------------------

DescriptionView::~DescriptionView()
{
    // Openers may still hold requests after the view is gone; without this their setters would
    // call into a destroyed view.
    for (auto& w : m_setTextWork) w->view = nullptr;
}

void DescriptionView::Dispose()
{
    for (auto& w : m_setTextWork) w->view = nullptr;
    m_setTextWork.clear();
    ViewBase::Dispose();
}

void DescriptionView::LoadEnd()
{
    for (platform::ui::Text* t : Text()) t->text.clear();
    // The landscape canvas supplies the starting order for both orientations, since UpdateWork
    // writes one value to both canvases.
    if (platform::ui::Canvas* c = GetCanvas(SystemManager::ScreenOrientation::Landscape)) m_defaultSortOrder = c->sortingOrder;
}

void DescriptionView::OnChangeLanguage(SystemSave::Language)
{
    // Only the top request is read again; lower ones fetch their text when they come to the top.
    if (auto top = GetCurrentWork()) UpdateWork(top.get());
}

std::shared_ptr<DescriptionSetTextWork> DescriptionView::Open(GameScreenBase* bindScreen, TextObjectPtr firstText)
{
    if (!firstText) firstText = std::make_shared<StringTextObject>("");
    auto work = std::make_shared<SetTextWork>(this, bindScreen, std::move(firstText), m_defaultSortOrder);
    // Must follow make_shared: weak_from_this gives an empty pointer inside the constructor, and
    // the release event would then close nothing.
    work->Bind();
    m_setTextWork.push_back(work);
    UpdateWork(work.get());
    return work;
}

std::shared_ptr<DescriptionSetTextWork> DescriptionView::GetCurrentWork() const
{
    return m_setTextWork.empty() ? nullptr : m_setTextWork.back();
}

void DescriptionView::Close(SetTextWork* work)
{
    if (m_setTextWork.empty()) return;
    // With A, B and C open, closing B leaves C on screen untouched; closing C afterwards brings
    // back A with its own text, order and visibility.
    if (m_setTextWork.back().get() != work) {
        std::erase_if(m_setTextWork, [work](const auto& w) { return w.get() == work; });
        return;
    }
    m_setTextWork.pop_back();
    if (!m_setTextWork.empty())
        UpdateWork(m_setTextWork.back().get());
    else
        SetActive(false);
}

void DescriptionView::UpdateWork(SetTextWork* work)
{
    // A covered request keeps its changed fields without drawing them; they take effect when Close
    // uncovers it.
    if (!work || m_setTextWork.empty() || m_setTextWork.back().get() != work) return;
    const std::string text = work->text ? work->text->GetText() : std::string();
    for (auto o : {SystemManager::ScreenOrientation::Landscape, SystemManager::ScreenOrientation::Portrait}) {
        platform::ui::Text* t = GetText(o);
        // Equal text is skipped so that a change of visibility or order alone does not send a
        // running marquee back to its start.
        if (!t || t->text == text) continue;
        t->text = text;
        if (auto* marquee = t->GetGameObject()->GetComponent<ScrollText>()) marquee->ResetScroll(false);
    }
    for (auto o : {SystemManager::ScreenOrientation::Landscape, SystemManager::ScreenOrientation::Portrait})
        if (platform::ui::Canvas* c = GetCanvas(o)) c->sortingOrder = work->sortOrder;
    SetActive(work->visible);
}
