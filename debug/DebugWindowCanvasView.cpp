/*
 * Connects the debug window to the frame's input and selection. Update runs as a registered update
 * function: it detects the focus gesture, opens the window or moves the focus in or out, and
 * switches the input layer along with it. OnInput turns the frame's input state into the window's
 * key flags while the window has the focus. Both reach the window through a lookup that may give
 * none, so they check it first.
 */
#include "debug/DebugWindowCanvasView.h"

#include "frame/ViewLabel.h"
#include "frame/ViewManager.h"
#include "platform/Input.h"
#include "platform/KeyCode.h"
#include "platform/ui/EventSystem.h"

namespace ui = platform::ui;
using Key = DebugWindow::InputKey;

namespace {
constexpr int kWindowLabel = static_cast<int>(Define::ViewLabel::DebugWindow::Window);
constexpr int kCursorLabel = static_cast<int>(Define::ViewLabel::DebugWindow::Cursor);
}  // namespace

void DebugWindowCanvasView::LoadEnd()
{
    SetupSelectCallback();
    // The frame hands menu keys only to interactable views; the window takes
    // them whenever it has the focus, so its layout is interactable from the
    // start (it is shown only when the window opens).
    SetInteractable(true);
    if (DebugWindow* window = Window()) {
        window->HeaderText("System Debug");
        window->SetVisibleCloseWindowButton(true);
    }
    AddUpdateFunc([this] { return Update(); });
}

DebugWindow* DebugWindowCanvasView::Window()
{
    // Looked up again on each call until it is found, then kept.
    if (!WindowField) WindowField = GetComponent<DebugWindow>(kWindowLabel);
    return WindowField.Get();
}

ui::RectTransform* DebugWindowCanvasView::Cursor()
{
    if (!CursorField) CursorField = GetComponent<ui::RectTransform>(kCursorLabel);
    return CursorField.Get();
}

DebugWindow::Group* DebugWindowCanvasView::WindowGroup()
{
    DebugWindow* window = Window();
    return window ? &window->ContentsGroup() : nullptr;
}

bool DebugWindowCanvasView::IsFocusInput()
{
    if (platform::Input::TouchCount() >= 4) return true;
    return platform::Input::GetKey(platform::KeyCode::F1);
}

void DebugWindowCanvasView::UpdateFocusInput()
{
    focusInputOn = false;
    const bool now = IsFocusInput();
    // Only the change to pressed counts: a gesture read as off, on, on, off over four frames gives
    // focusInputOn false, true, false, false, so holding it does not toggle the focus repeatedly.
    if (now != oldFocusInput) {
        oldFocusInput = now;
        focusInputOn = now;
    }
}

void DebugWindowCanvasView::TakeInputLayer()
{
    // Two calls in a row without a restore between them would save kInputLayer itself as the layer
    // to return to.
    oldInputLayer = ViewManager::InputLayer();
    ViewManager::SetInputLayer(kInputLayer);
    holdsInputLayer = true;
}

void DebugWindowCanvasView::RestoreInputLayer()
{
    // A layer that someone else has set in the meantime is left alone.
    if (ViewManager::InputLayer() == kInputLayer) ViewManager::SetInputLayer(oldInputLayer);
    holdsInputLayer = false;
}

bool DebugWindowCanvasView::Update()
{
    ui::EventSystem* events = ui::EventSystem::Current();
    if (!events) return false;
    UpdateFocusInput();
    DebugWindow* window = Window();
    if (!window) return false;
    platform::GameObject* selected = events->GetCurrentSelectedGameObject();

    if (window->IsOpenWindow()) {
        bool want = window->IsFocus();
        // The gesture takes precedence over the selection test below, because `selected` was read
        // before this branch changes the selection. Leaving the focus this way keeps the window
        // open.
        if (focusInputOn) {
            if (!window->IsFocus()) {
                window->DefaultFocus();
                want = true;
            } else {
                want = false;
                if (platform::GameObject* back = prevSelectObj.Get()) events->SetSelectedGameObject(back);
            }
        } else if (selected) {
            // Selecting a control inside the window gives it the focus, and selecting one outside
            // takes it away and becomes the place to return to. With nothing selected the focus
            // stays as it is.
            if (window->IsChild(selected)) {
                want = true;
            } else {
                want = false;
                prevSelectObj = selected;
            }
        }
        // The layer is switched only when the focus changes, so the saved layer is not overwritten
        // on later frames.
        if (want != window->IsFocus()) {
            if (want)
                TakeInputLayer();
            else
                RestoreInputLayer();
            window->SetFocus(want);
        }
        return false;
    }

    if (focusInputOn) {
        window->OpenWindow(true);
        window->DefaultFocus();
        TakeInputLayer();
        window->SetFocus(true);
        return false;
    }
    // While the window is closed, a selection left on one of its controls is not remembered, so
    // the last outside object is selected again below.
    if (selected && !window->IsChild(selected)) prevSelectObj = selected;
    RestoreInputLayer();
    if (platform::GameObject* back = prevSelectObj.Get()) events->SetSelectedGameObject(back);
    return false;
}

void DebugWindowCanvasView::OnInput(int label, int index, const InputState& inputState)
{
    (void)label;
    (void)index;
    DebugWindow* window = Window();
    if (!window || !window->IsFocus()) return;
    // The flags live in a member, so keys left from the previous delivery must go first. Decide
    // and Down together then give 1 | 8 = 9.
    inputWork.Clear();
    const std::pair<bool, Key> bits[] = {
        {inputState.IsDecide(), Key::Decide}, {inputState.IsCancelOrBackButton(), Key::Cancel},
        {inputState.IsUp(), Key::Up},         {inputState.IsDown(), Key::Down},
        {inputState.IsLeft(), Key::Left},     {inputState.IsRight(), Key::Right},
        {inputState.IsCrossFirst(), Key::CrossFirst},
        {inputState.IsL(), Key::L},           {inputState.IsR(), Key::R},
        {inputState.IsX(), Key::X},           {inputState.IsY(), Key::Y},
    };
    for (const auto& [on, key] : bits)
        if (on) inputWork.Set(key);
    window->OnInput(inputWork);
}

void DebugWindowCanvasView::Dispose()
{
    // A view that goes while it holds the layer would leave every other view
    // without input for the rest of the run.
    if (holdsInputLayer) RestoreInputLayer();
    ViewBase::Dispose();
}
