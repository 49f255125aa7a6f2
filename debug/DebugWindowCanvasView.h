#pragma once

#include <string>

#include "debug/DebugWindow.h"
#include "frame/ViewBase.h"

// The view of the debug window (layout "DebugWindow"). Four touches at once,
// or F1, open the window and give it the focus; the same again takes the
// focus away. While the window has the focus the view holds the input layer
// at its own (1000), so the window alone hears the menu keys, which the view
// turns into the window's key bits.
//
// No screen binds it: a caller binds it by type, loads it, fills WindowGroup()
// and may set a close callback on Window().
class DebugWindowCanvasView : public ViewBase {
public:
    static constexpr int kInputLayer = 1000;

    std::string ResourceName() const override { return "DebugWindow"; }
    int GetInputLayer() const override { return kInputLayer; }
    void LoadEnd() override;
    void OnInput(int label, int index, const InputState& inputState) override;
    // Gives the input layer back when the view goes while it holds it.
    void Dispose() override;

    // The window of the layout (none without one).
    DebugWindow* Window();
    platform::ui::RectTransform* Cursor();
    // The group a caller fills with items (none without a window).
    DebugWindow::Group* WindowGroup();

    // Four or more touches down, or F1 held.
    static bool IsFocusInput();
    // The gesture's edge: FocusInputOn() is true only in the frame it begins.
    void UpdateFocusInput();
    bool FocusInputOn() const { return focusInputOn; }
    int OldInputLayer() const { return oldInputLayer; }
    const DebugWindow::InputWork& LastInput() const { return inputWork; }

    // The view's per-frame function (always false: it runs while the view
    // lives).
    bool Update();

private:
    void TakeInputLayer();
    void RestoreInputLayer();

    platform::Ref<platform::GameObject> prevSelectObj;
    DebugWindow::InputWork inputWork;
    int oldInputLayer = 0;
    bool oldFocusInput = false;
    bool focusInputOn = false;
    // The view set the layer to its own and has not given it back.
    bool holdsInputLayer = false;
    platform::Ref<platform::ui::RectTransform> CursorField;
    platform::Ref<DebugWindow> WindowField;
};
