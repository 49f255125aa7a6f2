/*
 * Runs a debug window that can be folded to its header, scrolled, and worked by pointer or keys.
 * Awake hooks up the header buttons, hides the templates and makes the enclosing canvas outlive
 * scene changes; after that Update follows size and selection while OnInput moves the selection
 * and scrolls. Folding (isOpen) changes only the frame and its content, whereas OpenWindow
 * switches the whole canvas object on or off. Focus is a third, separate state: without it, Update
 * stops after the layout work and OnInput does nothing. Update records the selected control in
 * focusSelectable and scrollPrevSelectable, which DefaultFocus and OnInput later use to return to
 * it.
 */
#include "debug/DebugWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Layout.h"
#include "platform/ui/EventSystem.h"

namespace ui = platform::ui;
using platform::GameObject;
using platform::Vector2;

namespace {

constexpr const char* kExpandedGlyph = "\xE2\x96\xBC";   // ▼
constexpr const char* kCollapsedGlyph = "\xE2\x96\xB6";  // ▶
constexpr float kFocusAlpha = 1.0f;
constexpr float kUnfocusAlpha = 0.8f;

// The tolerance grows with the values but does not drop below 0.00001: around 1000 it is 0.01.
// Update uses it so that rounding noise in the size does not count as a resize.
bool Approximately(float a, float b)
{
    return std::abs(a - b) <= 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)});
}

// The object itself counts as under `top`. A null on either side gives false.
bool IsUnder(const GameObject* object, const GameObject* top)
{
    if (!object || !top) return false;
    for (const GameObject* o = object; o; o = o->GetParent())
        if (o == top) return true;
    return false;
}

// Null when there is no event system or nothing selectable is selected.
ui::Selectable* SelectedNow()
{
    ui::EventSystem* events = ui::EventSystem::Current();
    return events ? events->GetCurrentSelectable() : nullptr;
}

void Select(ui::Selectable* s)
{
    if (s) s->Select();
}

}  // namespace

// ---- templates -------------------------------------------------------------------

std::vector<DebugWindowBehaviour*> DebugWindow::Behaviours::GetCollection() const
{
    // Templates not set in the layout appear as null entries, so callers check each one.
    return {button.Get(), label.Get(), dropdown.Get(), foldout.Get(), inputField.Get(),
            slider.Get(), toggle.Get(), horizontalGroup.Get(), page.Get()};
}

void DebugWindow::Behaviours::Serialize(platform::Archive& ar)
{
    ar.Field("button", button);
    ar.Field("label", label);
    ar.Field("dropdown", dropdown);
    ar.Field("foldout", foldout);
    ar.Field("inputField", inputField);
    ar.Field("slider", slider);
    ar.Field("toggle", toggle);
    ar.Field("horizontalGroup", horizontalGroup);
    ar.Field("page", page);
}

// Only references set up in the layout pass through here. State that arises at run time, such as
// isOpen, isFocus, cursorSet and focusSelectable, is left out.
void DebugWindow::Serialize(platform::Archive& ar)
{
    ar.Field("windowRect", windowRect);
    ar.Field("headerRect", headerRect);
    ar.Field("headerText", headerText);
    ar.Field("headerButtonText", headerButtonText);
    ar.Field("dragOpenTop", dragOpenTop);
    ar.Field("dragCloseTop", dragCloseTop);
    ar.Field("windowContentTop", windowContentTop);
    ar.Field("contentTop", contentTop);
    ar.Field("cursor", cursor);
    ar.Field("openButton", openButton);
    ar.Field("scroll", scroll);
    ar.Field("fade", fade);
    ar.Field("canvasGroup", canvasGroup);
    ar.Field("closeWindowButton", closeWindowButton);
    ar.Field("viewportImage", viewportImage);
    ar.Field("behaviours", behaviours);
}

// Awake puts this component on the canvas object, so it reacts to the whole window being switched
// off, as by OpenWindow(false). Folding leaves that object alone and does not call the callback.
void DebugWindow::OnDisableComponent::OnDisable()
{
    DebugWindow* window = debugWindow.Get();
    if (!window || !window->onCloseWindow) return;
    auto callback = window->onCloseWindow;  // it may set another
    callback();
}

// ---- life cycle ------------------------------------------------------------------

void DebugWindow::Awake()
{
    ui::Canvas* canvas = ui::GetComponentInParent<ui::Canvas>(GetGameObject());
    // Without a canvas above it, the window's own object takes that role, so the methods using
    // canvasObject need no second case.
    GameObject* object = canvas ? canvas->GetGameObject() : GetGameObject();
    canvasObject = object;
    object->AddComponent<OnDisableComponent>()->debugWindow = this;
    GetGameObject()->GetEngine().DontDestroyOnLoad(object);

    // The header's buttons (layouts hold no listeners).
    if (openButton) openButton->onClick.AddListener([self = platform::Ref<DebugWindow>(this)] {
        if (DebugWindow* w = self.Get()) w->OnClickOpen();
    });
    if (closeWindowButton) closeWindowButton->onClick.AddListener([self = platform::Ref<DebugWindow>(this)] {
        if (DebugWindow* w = self.Get()) w->OnClickCloseWindow();
    });

    // The cursor and the behaviours are templates, so the originals are hidden; Update activates
    // the copy it makes of the cursor.
    if (cursor) cursor->GetGameObject()->SetActive(false);
    if (fade) fade->SetActive(isFocus);
    if (closeWindowButton) closeWindowButton->GetGameObject()->SetActive(false);
    // SetFocus returns early when the state does not change, so the starting look for isFocus has
    // to be applied here.
    if (canvasGroup) canvasGroup->alpha = isFocus ? kFocusAlpha : kUnfocusAlpha;
    for (DebugWindowBehaviour* b : behaviours.GetCollection())
        if (b) b->GetGameObject()->SetActive(false);
    if (isOpen)
        SetOpen();
    else
        SetClose();
}

// The canvas was kept across scene changes, so it has to be removed with the window. When the
// window is going because the canvas is being destroyed, the check avoids a second Destroy.
void DebugWindow::OnDestroy()
{
    if (GameObject* object = canvasObject.Get(); object && !object->IsDestroyed())
        object->GetEngine().Destroy(object);
}

// ---- operations ------------------------------------------------------------------

DebugWindow::Group& DebugWindow::ContentsGroup()
{
    // Made on first use and then kept, so contentTop is read just once: setting it later does not
    // move an existing group.
    if (!contentsGroup) contentsGroup = std::make_unique<Group>(contentTop ? contentTop->GetGameObject() : nullptr, behaviours);
    return *contentsGroup;
}

void DebugWindow::HeaderText(const std::string& text)
{
    if (headerText) headerText->text = text;
}

// Applies the unfolded look without touching isOpen; callers set that themselves. The frame takes
// the height of the window's own rectangle, which folding leaves as it is, so the earlier height
// comes back.
void DebugWindow::SetOpen()
{
    if (headerButtonText) headerButtonText->text = kExpandedGlyph;
    if (ui::RectTransform* frame = windowRect.Get())
        if (ui::RectTransform* self = ui::RectOf(this))
            frame->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, self->Size().y);
    if (dragOpenTop) dragOpenTop->SetActive(true);
    if (dragCloseTop) dragCloseTop->SetActive(false);
    if (windowContentTop) windowContentTop->SetActive(true);
}

// Shrinks the frame to the height of the header. Without a headerRect the frame keeps its height,
// but the content is hidden all the same.
void DebugWindow::SetClose()
{
    if (headerButtonText) headerButtonText->text = kCollapsedGlyph;
    if (ui::RectTransform* frame = windowRect.Get())
        if (headerRect) frame->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, headerRect->Size().y);
    if (dragOpenTop) dragOpenTop->SetActive(false);
    if (dragCloseTop) dragCloseTop->SetActive(true);
    if (windowContentTop) windowContentTop->SetActive(false);
}

void DebugWindow::OnClickOpen()
{
    const bool wasOpen = isOpen;
    isOpen = !isOpen;
    if (wasOpen)
        SetClose();
    else
        SetOpen();
}

void DebugWindow::OpenWindow(bool open)
{
    if (GameObject* object = canvasObject.Get()) object->SetActive(open);
}

// Tells whether the canvas object is switched on, not whether the window is unfolded: a folded
// window still counts as open here.
bool DebugWindow::IsOpenWindow() const
{
    const GameObject* object = canvasObject.Get();
    return object && object->GetActiveSelf();
}

void DebugWindow::SetVisibleCloseWindowButton(bool visible)
{
    if (closeWindowButton) closeWindowButton->GetGameObject()->SetActive(visible);
}

// Records the size even when folded but changes the frame only when unfolded, as it would
// otherwise stretch a window that shows just its header. The recorded size is what Update compares
// against to notice the next change.
void DebugWindow::ResizeWindow(Vector2 size)
{
    sizeDelta = size;
    if (!isOpen) return;
    if (ui::RectTransform* frame = windowRect.Get()) frame->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, size.y);
}

bool DebugWindow::IsChild(const GameObject* object) const { return object && IsUnder(object, canvasObject.Get()); }

// Goes back to the control last selected in this window, as recorded by Update, or to the fold
// button if there is none or it is gone.
void DebugWindow::DefaultFocus()
{
    if (ui::Selectable* s = focusSelectable.Get())
        s->Select();
    else if (openButton)
        openButton->Select();
}

void DebugWindow::SetFocus(bool focus)
{
    if (focus == isFocus) return;
    isFocus = focus;
    // The cursor copy is hidden, not destroyed, so Update can use it again when focus returns.
    if (ui::RectTransform* c = cursorSet.Get()) c->GetGameObject()->SetActive(focus);
    if (fade) fade->SetActive(focus);
    if (canvasGroup) canvasGroup->alpha = focus ? kFocusAlpha : kUnfocusAlpha;
}

ui::Scrollbar* DebugWindow::VerticalScrollbar() const { return scroll ? scroll->verticalScrollbar.Get() : nullptr; }

// Weighs vertical distance a hundredfold, so controls on the same row count as nearer: one 300
// units to the side scores 300, while one 4 units straight below scores 400. Anything missing,
// dead or without a rectangle gets the largest float and so loses to any real candidate.
float DebugWindow::CheckComponentDistance(const platform::Component* a, const platform::Component* b)
{
    constexpr float kFar = std::numeric_limits<float>::max();
    if (!a || !b || !a->IsAlive() || !b->IsAlive()) return kFar;
    const ui::RectTransform* ra = ui::RectOf(a);
    const ui::RectTransform* rb = ui::RectOf(b);
    if (!ra || !rb) return kFar;
    const Vector2 pa = ra->TransformPoint(Vector2{}), pb = rb->TransformPoint(Vector2{});
    return std::abs(pa.x - pb.x) + 100.0f * std::abs(pa.y - pb.y);
}

// ---- scrolling -------------------------------------------------------------------

float DebugWindow::ScrollPosition() const { return scroll ? scroll->GetVerticalNormalizedPosition() : 1.0f; }

// 1 is the top of the content and 0 the bottom. The clamp lets callers add a step without checking
// the ends.
void DebugWindow::SetScrollPosition(float p)
{
    if (scroll) scroll->SetVerticalNormalizedPosition(std::clamp(p, 0.0f, 1.0f));
}

// Zero when there is no content, so callers test for a positive height before dividing by it.
float DebugWindow::ContentHeight() const
{
    const ui::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    return content ? content->sizeDelta.y : 0.0f;
}

bool DebugWindow::IsUnderContent(const ui::Selectable* selectable) const
{
    const ui::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    return selectable && content && IsUnder(selectable->GetGameObject(), content->GetGameObject());
}

// The toolkit's scroll view has no automatic scrollbar, so the window shows
// its scrollbar only while the content is taller than the viewport.
void DebugWindow::ShowScrollbarWhenNeeded()
{
    ui::Scrollbar* bar = VerticalScrollbar();
    const ui::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    const ui::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    if (!bar || !content || !viewport) return;
    // The half unit of slack keeps rounding in the layout from showing a bar for content that just
    // fits.
    const bool needed = content->Size().y > viewport->Size().y + 0.5f;
    if (bar->GetGameObject()->GetActiveSelf() != needed) bar->GetGameObject()->SetActive(needed);
}

// Scrolls just far enough to show the whole item and does nothing if it is already in view. The
// arithmetic takes the item's position as its centre and measures from the top edge of the
// content.
void DebugWindow::ScrollIntoView(ui::Selectable* selected)
{
    ui::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    ui::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    ui::RectTransform* item = ui::RectOf(selected);
    if (!content || !viewport || !item) return;
    const float C = content->Size().y, V = viewport->Size().y;
    // Content that fits needs no scrolling, and returning here also keeps C - V above zero for the
    // division at the end.
    if (C <= V) return;
    float e = item->Size().y;
    float y = item->GetLocalPosition().y;
    // Climbs from the item to the content, turning the item's centre and height into content
    // units. An ancestor with scale 0.5 at -100, for example, turns an item at -40 with height 20
    // into one at -120 with height 10.
    for (ui::RectTransform* r = item->Parent(); r && r != content; r = r->Parent()) {
        e *= r->localScale.y;
        y = y * r->localScale.y + r->GetLocalPosition().y;
    }
    // Depth of the item's centre below the top edge of the viewport at the current scroll
    // position.
    const float t = V * (1 - viewport->pivot.y) - content->GetLocalPosition().y - y;
    float d;
    // An item sticking out at the top is lined up with the viewport's top, one sticking out at the
    // bottom with its bottom.
    if (t - e / 2 < 0)
        d = -y - e / 2;
    else if (t + e / 2 > V)
        d = e / 2 - y - V;
    else
        return;
    // Turns the offset d from the top into a normalised position, where 1 is the top. With C =
    // 1000, V = 400, y = -700 and e = 40, an item below the view gives d = 20 + 700 - 400 = 320
    // and a position of 1 - 320/600, about 0.47.
    SetScrollPosition(1 - d / (C - V));
}

// ---- each frame ------------------------------------------------------------------

void DebugWindow::Update()
{
    // Runs first because the end of this method reads whether the bar is active.
    ShowScrollbarWhenNeeded();
    if (isOpen) {
        if (ui::RectTransform* self = ui::RectOf(this)) {
            const Vector2 size = self->Size();
            if (!Approximately(size.x, sizeDelta.x) || !Approximately(size.y, sizeDelta.y)) ResizeWindow(size);
            // Runs on each frame while unfolded, with or without focus, so the content keeps its
            // layout in a window in the background.
            ContentsGroup().Update(size.x - ContentMargin);
        }
    }
    if (!isFocus) return;
    ui::EventSystem* events = ui::EventSystem::Current();
    GameObject* selected = events ? events->GetCurrentSelectedGameObject() : nullptr;
    // A selection in another window must not move this window's cursor or replace its remembered
    // control.
    if (!selected || !IsChild(selected)) return;

    focusSelectable = selected->GetComponent<ui::Selectable>();
    // One cursor copy is moved from control to control. If it was destroyed along with the control
    // it sat on, the Ref is empty and a new copy is made from the template.
    if (ui::RectTransform* live = cursorSet.Get()) {
        if (live->GetGameObject()->GetParent() != selected) live->GetGameObject()->SetParent(selected);
        live->GetGameObject()->SetAsLastSibling();
    } else if (cursor) {
        GameObject* copy = platform::Instantiate(cursor->GetGameObject(), selected);
        if (copy) {
            cursorSet = ui::RectOf(copy);
            copy->SetActive(true);
        }
    }
    ui::Scrollbar* bar = VerticalScrollbar();
    // The bar itself is not recorded, so Left or Right on it can lead back to the control the user
    // came from.
    if (!bar || selected != bar->GetGameObject()) scrollPrevSelectable = focusSelectable.Get();

    const float wheel = platform::Input::MouseScrollDelta().y;
    const float h = ContentHeight();
    // One wheel step moves the content by about 100 units whatever its height: with a height of
    // 2000, a delta of 1 adds 0.05 to the position, towards the top.
    if ((wheel > 0.001f || wheel < -0.001f) && h > 0) SetScrollPosition(ScrollPosition() + wheel * 100.0f / h);

    const bool barShown = bar && bar->GetGameObject()->GetActiveSelf();
    // Dragging the content is allowed only while the bar is shown, that is, while there is
    // something to scroll.
    if (scroll) scroll->vertical = barShown;
    if (viewportImage) viewportImage->raycastTarget = barShown;
}

// ---- keys ------------------------------------------------------------------------

void DebugWindow::OnInput(InputWork& input)
{
    if (!isFocus) return;
    // The selection at the start of the call picks the branch, and the end compares against it to
    // see whether the keys moved it.
    ui::Selectable* s = SelectedNow();
    if (!s) return;
    ui::Scrollbar* bar = VerticalScrollbar();
    const float h = ContentHeight();
    // A content without height does not scroll.
    auto scrollBy = [&](float units) {
        if (h > 0) SetScrollPosition(ScrollPosition() + units / h);
    };
    bool scrolled = false;

    if (bar && s == bar) {
        if (input.Is(InputKey::Up)) {
            scrollBy(100);
            // A handled key is reset so that the code after it does not act on the same press
            // again.
            input.Reset(InputKey::Up);
            scrolled = true;
        }
        if (input.Is(InputKey::Down)) {
            scrollBy(-100);
            input.Reset(InputKey::Down);
            scrolled = true;
        }
        if (input.Is(InputKey::Left) || input.Is(InputKey::Right)) {
            // The remembered control may have been destroyed since; the fold button then takes the
            // selection so that it does not stay on the bar.
            if (ui::Selectable* back = scrollPrevSelectable.Get())
                back->Select();
            else
                Select(openButton.Get());
        }
    } else if (s == openButton.Get() || s == closeWindowButton.Get()) {
        const bool onToggle = s == openButton.Get();
        if (input.Is(InputKey::Decide)) {
            // s is not null here, so a match also proves that the button exists.
            s == openButton.Get() ? openButton->Press() : closeWindowButton->Press();
            input.Reset(InputKey::Decide);
        }
        if (input.Is(InputKey::Left) || input.Is(InputKey::Right)) {
            // From the close button either key leads to the fold button. The other way works only
            // while the close button is visible; otherwise the keys stay set.
            if (!onToggle) {
                Select(openButton.Get());
                input.Reset(InputKey::Left);
                input.Reset(InputKey::Right);
            } else if (closeWindowButton && closeWindowButton->GetGameObject()->IsActiveInHierarchy()) {
                closeWindowButton->Select();
                input.Reset(InputKey::Left);
                input.Reset(InputKey::Right);
            }
        }
        // A folded window hides its content, so Down must not select anything in it.
        if (isOpen && input.Is(InputKey::Down)) {
            if (ui::Selectable* t = ContentsGroup().NextSelectObject(s)) {
                t->Select();
                input.Reset(InputKey::Down);
            }
        }
    } else {
        // The group gets the keys first. What it leaves set is handled here: Up goes to the
        // header, and Left or Right to the scrollbar if it is visible.
        ContentsGroup().OnInput(input, s);
        if (input.Is(InputKey::Up)) {
            Select(openButton.Get());
            input.Reset(InputKey::Up);
        }
        if ((input.Is(InputKey::Left) || input.Is(InputKey::Right)) && bar && bar->GetGameObject()->IsActiveInHierarchy())
            bar->Select();
    }

    if (input.Is(InputKey::X)) {
        // X and Y scroll from any control, five times as far as the arrows on the bar: with a
        // height of 2000, one press is 500/2000 = 0.25 of the range.
        scrollBy(500);
        input.Reset(InputKey::X);
        scrolled = true;
    }
    if (input.Is(InputKey::Y)) {
        scrollBy(-500);
        input.Reset(InputKey::Y);
        return;
    }
    // After a scroll by key the view stays where the user put it, even if the selection changed in
    // the same call.
    if (scrolled) return;

    ui::Selectable* now = SelectedNow();
    // Follows the selection only when it moved to a control inside the content; the header buttons
    // lie outside the scrolled area.
    if (now && now != s && IsUnderContent(now)) ScrollIntoView(now);
}
