// The application's frame delivers the menu input flags to the views of the
// active input layer, with the control the UI has selected.
#include <string>
#include <utility>
#include <vector>

#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "platform/Layout.h"
#include "tests/frame/ViewFixture.h"

namespace {

// OnInput receives labels as plain ints, so the enum value is converted once here for the
// comparison.
constexpr int kButton = static_cast<int>(Define::ViewLabel::Dialog::Button);

struct Delivered {
    int label, index;
    InputFlags flags;
    friend bool operator==(const Delivered&, const Delivered&) = default;
};

class KeyProbeView : public ViewBase {
public:
    std::string ResourceName() const override { return "UI/KeyProbe"; }
    // Keeps a record per call instead of the last one, so the test can check how often the view
    // was called as well as with what.
    void OnInput(int label, int index, const InputState& state) override { inputs.push_back({label, index, state.flags}); }
    std::vector<Delivered> inputs;
};

class MenuInputDeliveryTest : public ViewFixture {};

TEST_F(MenuInputDeliveryTest, TheBackKeyReachesTheViewWithTheSelectedControlOncePerPress)
{
    // Both buttons are listed under one label, Ok first and No second, so selecting C/No must be
    // delivered as index 1 of Dialog::Button.
    WriteLayout("UI/KeyProbe", R"({"root": {"name": "KeyProbe", "components": [{"type": "ViewComponentCollection",
        "components": {"shared": [{"enum": "Dialog", "label": "Button", "components": ["C/Ok:Button", "C/No:Button"]}]}}],
      "children": [{"name": "C", "components": [{"type": "Canvas"}], "children": [
        {"name": "Ok", "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "No", "components": [{"type": "Image"}, {"type": "Button"}]}]}]}})");
    auto view = ViewManager::Bind<KeyProbeView>();
    view->Load(SystemManager::UIRoot());
    Frames(1);
    ASSERT_NE(view->RootObject(), nullptr);
    view->SetActive(true);
    view->SetInteractable(true);
    Events()->SetSelectedGameObject(platform::FindByPath(view->RootObject(), "C/No"));

    backend->KeyDown(platform::KeyCode::Escape);
    Frames(3);  // held: one press
    backend->KeyUp(platform::KeyCode::Escape);
    Frames(1);
    // Comparing the whole list shows that neither the two further held frames nor the release
    // added an entry.
    EXPECT_EQ(view->inputs, (std::vector<Delivered>{{kButton, 1, InputFlags::BackButton}}));

    // Nothing selected: the view hears label 0, index 0.
    Events()->SetSelectedGameObject(nullptr);
    backend->KeyDown(platform::KeyCode::Escape);
    Frames(1);
    backend->KeyUp(platform::KeyCode::Escape);
    Frames(1);
    // The press and release add one entry to the earlier one; the assert also keeps back() from
    // being called on an empty list.
    ASSERT_EQ(view->inputs.size(), 2u);
    EXPECT_EQ(view->inputs.back(), (Delivered{0, 0, InputFlags::BackButton}));

    // ViewManager is reached through static calls, so the binding is undone here instead of being
    // left to the fixture.
    view->Unload();
    ViewManager::Unbind<KeyProbeView>();
}

}  // namespace
