// Views: bind and load counts, attaching a layout, a layout that does not
// load, controls declared per view, input by layer, selection mapping and
// relays, re-selection after a rotation, and the per-view function list.
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "platform/Layout.h"
#include "platform/ui/Text.h"

namespace {

using platform::GameObject;
using platform::ui::Button;
using O = ViewComponentCollection::Orientation;
// The view calls take labels as plain ints, so the enum value is cast once here and compared with
// the ints that OnInput and OnSelect hand back.
constexpr int kButton = static_cast<int>(Define::ViewLabel::Dialog::Button);

// Two canvases, a button under one label at index 0 in each, and a button
// the table does not know.
const char* kLayout = R"({"root": {"name": "Probe", "components": [{"type": "ViewComponentCollection",
    "landscapeRoot": "L", "portraitRoot": "P", "components": {
      "shared": [{"enum": "Dialog", "label": "Button", "components": ["L/B:Button", "P/B:Button"]}],
      "landscape": [{"enum": "Dialog", "label": "Button", "components": ["L/B:Button"]}],
      "portrait": [{"enum": "Dialog", "label": "Button", "components": ["P/B:Button"]}]}}],
  "children": [
    {"name": "L", "components": [{"type": "Canvas"}], "children": [{"name": "B", "components": [{"type": "Image"}, {"type": "Button"}]}]},
    {"name": "P", "components": [{"type": "Canvas"}], "children": [{"name": "B", "components": [{"type": "Image"}, {"type": "Button"}]}]},
    {"name": "Loose", "components": [{"type": "Button"}]}]}})";

// Records what the base class and the manager deliver instead of acting on it. Each input and
// selection is appended as a (label, index) pair, so tests can check both the order and the number
// of deliveries.
class ProbeView : public ViewBase {
public:
    // Read from a member rather than fixed, so that a derived view can name another layout in its
    // constructor, as MissingView does.
    std::string ResourceName() const override { return m_address; }
    void LoadEnd() override { ++loadEnds; }
    // Declaring this overload hides the base's OnInput that takes a control and a state. Tests
    // that want that one therefore call it through a ViewBase reference.
    void OnInput(int label, int index, const InputState&) override { inputs.emplace_back(label, index); }
    int GetInputLayer() const override { return layer; }
    void OnSelect(int label, int index) override { selects.emplace_back(label, index); }

    std::string m_address = "UI/Probe";
    int layer = 0;
    int loadEnds = 0;
    std::vector<std::pair<int, int>> inputs, selects;
};
// Adds no behaviour, but being a type of its own it gets its own view from the manager, which
// keeps views by type. Both types load the same "UI/Probe" layout.
class OtherView : public ProbeView {};

// Two arrangements, a text per arrangement and two buttons per arrangement
// under one label (index 1 declared).
const char* kControlsLayout = R"({"root": {"name": "Controls", "components": [{"type": "ViewComponentCollection",
    "landscapeRoot": "L", "portraitRoot": "P", "components": {
      "shared": [{"enum": "Dialog", "label": "MainText", "components": ["L/T:Text", "P/T:Text"]},
                 {"enum": "Dialog", "label": "Button", "components": ["L/B0:Button", "L/B1:Button", "P/B0:Button", "P/B1:Button"]}],
      "landscape": [{"enum": "Dialog", "label": "MainText", "components": ["L/T:Text"]},
                    {"enum": "Dialog", "label": "Button", "components": ["L/B0:Button", "L/B1:Button"]}],
      "portrait": [{"enum": "Dialog", "label": "MainText", "components": ["P/T:Text"]},
                   {"enum": "Dialog", "label": "Button", "components": ["P/B0:Button", "P/B1:Button"]}]}}],
  "children": [
    {"name": "L", "components": [{"type": "Canvas"}], "children": [{"name": "T", "components": [{"type": "Text"}]},
      {"name": "B0", "components": [{"type": "Button"}]}, {"name": "B1", "components": [{"type": "Button"}]}]},
    {"name": "P", "components": [{"type": "Canvas"}], "children": [{"name": "T", "components": [{"type": "Text"}]},
      {"name": "B0", "components": [{"type": "Button"}]}, {"name": "B1", "components": [{"type": "Button"}]}]}]}})";

// Declares its controls as members tied to the view by the this pointer. They are built together
// with the view, long before a layout exists, so each lookup has to happen when the control is
// asked for.
class ControlsView : public ViewBase {
public:
    std::string ResourceName() const override { return "UI/Controls"; }

    CachedControl<platform::ui::Text> mainText{this, Define::ViewLabel::Dialog::MainText};
    // The trailing 1 is the index within the label, so Get hands out B1 of an arrangement. All and
    // List ignore it and return B0 as well.
    CachedControl<Button> second{this, Define::ViewLabel::Dialog::Button, 1};
    // Asks for a Button under a label whose entries are Text components. The lookup must end in
    // null or an empty list, not in a pointer of the wrong type.
    CachedControl<Button> wrongType{this, Define::ViewLabel::Dialog::MainText};
};
// Names an address for which the fixture writes no layout, so its first load fails. The test
// writes that layout later to let a second load succeed.
class MissingView : public ProbeView {
public:
    MissingView() { m_address = "UI/Missing"; }
};

class ViewBaseTest : public ViewFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the layout is written. Only "UI/Probe" is written
        // here; a test that needs another layout writes it itself before loading.
        ViewFixture::SetUp();
        WriteLayout("UI/Probe", kLayout);
    }
    // Paths start below the layout's root, so the view must have its layout loaded. ButtonAt uses
    // the result without a check, so its path must also exist.
    GameObject* Find(ViewBase& view, const char* path) { return platform::FindByPath(view.RootObject(), path); }
    Button* ButtonAt(ViewBase& view, const char* path) { return Find(view, path)->GetComponent<Button>(); }
    // Callers compare this with a count taken earlier in the same test, because the global list
    // may already hold functions that are not the view's.
    std::size_t GlobalFunctions() { return SystemManager::Instance()->GetUpdateFuncList().Count(); }
};

TEST_F(ViewBaseTest, BindsAndLoadsAreCountedAndTheLoaderHandleGoesWithTheLast)
{
    // Handles may be live before the test begins, so the later checks are relative to this number.
    const int liveBefore = platform::AssetLoader::LiveHandleCount();
    auto a = ViewManager::Bind<ProbeView>();
    auto b = ViewManager::Bind<ProbeView>();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->RootObject(), nullptr);  // binding never loads
    auto wait1 = a->Load(SystemManager::UIRoot());
    auto wait2 = a->Load(SystemManager::UIRoot());  // while pending: the same handle
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), liveBefore + 1);
    EXPECT_FALSE(wait1->IsCompleted());
    Frames(1);
    EXPECT_TRUE(wait1->IsCompleted());
    EXPECT_TRUE(wait2->IsCompleted());
    GameObject* root = a->RootObject();
    // Asserted rather than expected, because the lines below dereference the root.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetParent(), SystemManager::UIRoot());
    // Two loads were asked for, but they shared one pending handle, so the layout is attached and
    // LoadEnd called once. The load count still becomes 2, one for each holder.
    EXPECT_EQ(a->loadEnds, 1);
    EXPECT_FALSE(root->GetActiveSelf());  // attached hidden...
    EXPECT_FALSE(a->IsInteractable());    // ...and not interactable
    ASSERT_NE(a->Collection(), nullptr);
    EXPECT_EQ(a->LoadCount(), 2);

    // The raw root pointer can't be tested once the object is destroyed. The Ref turns false at
    // that moment, which shows that the second Unload, not the first, destroys the layout.
    platform::Ref<GameObject> layout(root);
    a->Unload();
    EXPECT_TRUE(layout);  // one holder left
    a->Unload();
    EXPECT_FALSE(layout);
    EXPECT_EQ(a->Collection(), nullptr);
    a->Unload();  // more often than loaded: ignored
    EXPECT_EQ(a->LoadCount(), 0);
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), liveBefore);

    // The view was bound twice, so the first Unbind leaves it alive and the second disposes it.
    // The shared pointer a keeps the object itself in memory, so IsDisposed can still be asked.
    ViewManager::Unbind<ProbeView>();
    EXPECT_FALSE(a->IsDisposed());
    ViewManager::Unbind<ProbeView>();
    EXPECT_TRUE(a->IsDisposed());
    // One Unbind more than there were binds: the count stays at 0 instead of going negative.
    ViewManager::Unbind<ProbeView>();
    EXPECT_EQ(ViewManager::BindCount(ViewTypeOf<ProbeView>()), 0);
    // True even though the count is 0 and the view is disposed, so IsExist does not tell whether a
    // usable view is there. The Bind below makes a new object rather than reviving the old one.
    EXPECT_TRUE(ViewManager::IsExist(ViewTypeOf<ProbeView>()));
    auto fresh = ViewManager::Bind<ProbeView>();
    EXPECT_NE(fresh, a);
    EXPECT_EQ(fresh->RootObject(), nullptr);
    // A view disposed while its load is pending attaches nothing later.
    fresh->Load(SystemManager::UIRoot());
    // The single bind goes while the load is pending. Two frames later LoadEnd has not run and the
    // live handles are back at the starting number, so the pending handle was released too.
    ViewManager::Unbind<ProbeView>();
    Frames(2);
    EXPECT_EQ(fresh->loadEnds, 0);
    EXPECT_EQ(platform::AssetLoader::LiveHandleCount(), liveBefore);
}

TEST_F(ViewBaseTest, ALayoutThatDoesNotLoadAttachesNothingAndIsAskedForAgainByTheNextLoad)
{
    auto view = ViewManager::Bind<MissingView>();
    // The capture spans both the Load call and the frame in which it completes, so the message is
    // caught whichever of the two writes it.
    testing::internal::CaptureStderr();
    auto wait = view->Load(SystemManager::UIRoot());
    Frames(1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("the layout \"UI/Missing\" did not load"), std::string::npos) << err;
    EXPECT_TRUE(wait->IsCompleted());  // nothing waits for ever
    EXPECT_EQ(view->RootObject(), nullptr);
    EXPECT_EQ(view->loadEnds, 0);
    // From here to the empty GetComponents result, the view is used without a layout. Each call
    // must do nothing or report failure, because callers are not told that the load failed.
    view->SetActive(true);
    view->SetInteractable(true);
    EXPECT_FALSE(view->IsInteractable());
    EXPECT_FALSE(static_cast<ViewBase&>(*view).OnInput(nullptr, InputState{}));
    view->ChangeScreenOrientation(SystemManager::ScreenOrientation::Portrait, nullptr);
    EXPECT_TRUE(view->GetComponents(kButton, -1).empty());
    // The next holder's load asks for the layout again.
    WriteLayout("UI/Missing", kLayout);
    // The failed load still counts as a holder, so this one brings the count to 2. That is why two
    // Unloads are needed before the layout goes.
    auto again = view->Load(SystemManager::UIRoot());
    Frames(1);
    EXPECT_TRUE(again->IsCompleted());
    EXPECT_NE(view->RootObject(), nullptr);
    EXPECT_EQ(view->loadEnds, 1);
    // Index -1 asks for every index under the label. Both arrangements are searched, so L/B and
    // P/B give 2.
    EXPECT_EQ(view->GetComponents(kButton, -1).size(), 2u);
    EXPECT_EQ(view->LoadCount(), 2);
    view->Unload();
    EXPECT_NE(view->RootObject(), nullptr);  // one holder left
    view->Unload();
    EXPECT_EQ(view->RootObject(), nullptr);
    ViewManager::Unbind<MissingView>();
}

TEST_F(ViewBaseTest, ADeclaredControlGivesEachOrientationsCopyAndIsLookedUpAgainAfterAReload)
{
    using SO = SystemManager::ScreenOrientation;
    WriteLayout("UI/Controls", kControlsLayout);
    auto view = ViewManager::Bind<ControlsView>();
    // Asking this early must not store the null as an answer: the same member has to find its
    // control once the layout is loaded below.
    EXPECT_EQ(view->mainText.Get(SO::Landscape), nullptr);  // no layout yet
    EXPECT_TRUE(view->second.All().empty());
    view->Load(SystemManager::UIRoot());
    Frames(1);
    // Finds the text by its path, independently of the label table, and searches anew on each
    // call. After the reload it therefore returns the new copies to compare with.
    auto text = [&](const char* path) { return Find(*view, path)->GetComponent<platform::ui::Text>(); };

    EXPECT_EQ(view->mainText.Get(SO::Landscape), text("L/T"));
    EXPECT_EQ(view->mainText.Get(SO::Portrait), text("P/T"));
    // A value outside the enum gives null instead of falling back to one of the two orientations.
    EXPECT_EQ(view->mainText.Get(static_cast<SO>(7)), nullptr);
    EXPECT_EQ(view->mainText.Get(), text("L/T"));  // 1000 x 500
    EXPECT_EQ(view->mainText.All(), (std::vector<platform::ui::Text*>{text("L/T"), text("P/T")}));
    EXPECT_EQ(view->second.Get(SO::Landscape), ButtonAt(*view, "L/B1"));  // the declared index
    EXPECT_EQ(view->second.Get(SO::Portrait), ButtonAt(*view, "P/B1"));
    // Two buttons in each of the two arrangements make 4; the declared index 1 does not narrow the
    // list.
    EXPECT_EQ(view->second.All().size(), 4u);
    EXPECT_EQ(view->second.List(SO::Portrait), (std::vector<Button*>{ButtonAt(*view, "P/B0"), ButtonAt(*view, "P/B1")}));
    EXPECT_EQ(view->wrongType.Get(SO::Landscape), nullptr);  // a text is no button
    EXPECT_TRUE(view->wrongType.All().empty());
    backend->Resize(500, 1000);
    Frames(1);
    EXPECT_EQ(view->mainText.Get(), text("P/T"));

    // A control destroyed on its own is not handed out any more.
    engine->DestroyImmediate(Find(*view, "P/T"));
    EXPECT_EQ(view->mainText.Get(SO::Portrait), nullptr);
    EXPECT_EQ(view->mainText.All(), (std::vector<platform::ui::Text*>{text("L/T")}));

    // The layout destroyed and loaded again: the new copies.
    view->Unload();
    EXPECT_EQ(view->mainText.Get(SO::Landscape), nullptr);
    EXPECT_TRUE(view->mainText.All().empty());
    EXPECT_TRUE(view->second.List(SO::Landscape).empty());
    view->Load(SystemManager::UIRoot());
    Frames(1);
    ASSERT_NE(view->RootObject(), nullptr);
    EXPECT_EQ(view->mainText.Get(SO::Portrait), text("P/T"));
    // The screen is still 500 x 1000 from the resize above, so the current orientation's copy is
    // the portrait one.
    EXPECT_EQ(view->mainText.Get(), text("P/T"));
    EXPECT_EQ(view->mainText.All(), (std::vector<platform::ui::Text*>{text("L/T"), text("P/T")}));
    EXPECT_EQ(view->second.Get(SO::Landscape), ButtonAt(*view, "L/B1"));
    EXPECT_EQ(view->second.List(SO::Landscape), (std::vector<Button*>{ButtonAt(*view, "L/B0"), ButtonAt(*view, "L/B1")}));
    view->Unload();
    ViewManager::Unbind<ControlsView>();
}

TEST_F(ViewBaseTest, InputGoesToInteractableViewsOfTheActiveLayerWithTheSelectedControlMapped)
{
    auto a = ViewManager::Bind<ProbeView>();
    auto b = ViewManager::Bind<OtherView>();
    // The layer is read through GetInputLayer, so setting the member is enough to move b out of
    // layer 0, where a stays.
    b->layer = 1000;
    a->Load(SystemManager::UIRoot());
    b->Load(SystemManager::UIRoot());
    Frames(1);
    a->SetInteractable(true);
    b->SetInteractable(true);
    const InputState decide{InputFlags::Decide};

    ViewManager::OnInput(nullptr, decide);  // nothing selected: label 0, index 0
    EXPECT_EQ(a->inputs, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_TRUE(b->inputs.empty());

    ViewManager::SetInputLayer(1000);
    // The button belongs to a's layout, yet b receives the input: the active layer picks the view,
    // not the owner of the control. The sizes show a still at 1 input and b at its first.
    ViewManager::OnInput(ButtonAt(*a, "P/B"), decide);
    EXPECT_EQ(a->inputs.size(), 1u);
    EXPECT_EQ(b->inputs.size(), 1u);
    ViewManager::SetInputLayer(0);

    // The control selected in the UI, mapped through the table; a run-time
    // registration comes first.
    Events()->SetSelectedGameObject(Find(*a, "P/B"));
    ViewManager::DeliverInput(decide);
    EXPECT_EQ(a->inputs.back(), (std::pair<int, int>{kButton, 0}));
    // P/B now has two mappings, (kButton, 0) from the table and (77, 3) from here. Removing the
    // registration further down brings the table's answer back.
    a->AddSelectable(ButtonAt(*a, "P/B"), 77, 3, O::Portrait);
    a->AddSelectable(ButtonAt(*a, "Loose"), 78, 1, O::Both);
    ViewManager::DeliverInput(decide);
    EXPECT_EQ(a->inputs.back(), (std::pair<int, int>{77, 3}));
    EXPECT_EQ(a->MapSelectable(ButtonAt(*a, "Loose")).label, 78);
    a->RemoveSelectable(ButtonAt(*a, "P/B"));
    ViewManager::DeliverInput(decide);
    EXPECT_EQ(a->inputs.back(), (std::pair<int, int>{kButton, 0}));

    // Not interactable: nothing delivered.
    a->SetInteractable(false);
    const std::size_t before = a->inputs.size();
    // Called directly, past the manager, to show that the view itself refuses the input and
    // returns false.
    EXPECT_FALSE(static_cast<ViewBase&>(*a).OnInput(nullptr, decide));
    ViewManager::DeliverInput(decide);
    EXPECT_EQ(a->inputs.size(), before);
    EXPECT_FALSE(a->IsEnableInput());
}

TEST_F(ViewBaseTest, RelaysTellTheViewWhatTheToolkitSelects)
{
    auto view = ViewManager::Bind<ProbeView>();
    view->Load(SystemManager::UIRoot());
    Frames(1);
    view->SetActive(true);
    // Puts a relay component on the controls. Select on a button then reaches OnSelect with the
    // label and index that the control maps to.
    view->SetupSelectCallback();
    ButtonAt(*view, "L/B")->Select();
    EXPECT_EQ(view->selects, (std::vector<std::pair<int, int>>{{kButton, 0}}));
    // A control added at run time gets a relay for its registration; a clone
    // of a control with a relay takes the clone's registration.
    GameObject* copy = platform::Instantiate(Find(*view, "L/B"), Find(*view, "L"));
    // The clone was copied from L/B, which maps to (kButton, 0). Registering index 1 must make its
    // relay report 1, or selecting the clone would look like selecting the original.
    view->AddSelectable(copy->GetComponent<Button>(), kButton, 1, O::Landscape);
    copy->GetComponent<Button>()->Select();
    EXPECT_EQ(view->selects.back(), (std::pair<int, int>{kButton, 1}));
    view->ResetSelectCallback();
    EXPECT_EQ(Find(*view, "L/B")->GetComponent<ViewBase::OnSelectComponent>(), nullptr);
    ButtonAt(*view, "P/B")->Select();
    // The two entries are from L/B and the clone. Selecting P/B after the reset adds none.
    EXPECT_EQ(view->selects.size(), 2u);
}

TEST_F(ViewBaseTest, ARotationSelectsTheCopyOfTheSelectedControlInTheNewOrientation)
{
    auto view = ViewManager::Bind<ProbeView>();
    view->Load(SystemManager::UIRoot());
    Frames(1);
    view->SetActive(true);
    EXPECT_TRUE(view->Collection()->LandscapeRoot()->IsEnabled());  // 1000 x 500
    EXPECT_FALSE(view->Collection()->PortraitRoot()->IsEnabled());
    // L/B and P/B share label Button and index 0 and differ only in orientation. That shared pair
    // is how the rotation finds the one to select next.
    Events()->SetSelectedGameObject(Find(*view, "L/B"));
    backend->Resize(500, 1000);
    Frames(1);
    EXPECT_EQ(Events()->GetCurrentSelectedGameObject(), Find(*view, "P/B"));
    EXPECT_TRUE(view->Collection()->PortraitRoot()->IsEnabled());
    EXPECT_FALSE(view->Collection()->LandscapeRoot()->IsEnabled());

    // Run-time controls registered for Both or for the new orientation.
    GameObject* row = platform::Instantiate(Find(*view, "Loose"), view->RootObject());
    GameObject* landscapeRow = platform::Instantiate(Find(*view, "Loose"), view->RootObject());
    // This row and landscapeRow share (50, 2), so each is the other's counterpart. The control
    // registered for Both has no separate copy and stays selected through the next rotation.
    view->AddSelectable(row->GetComponent<Button>(), 50, 2, O::Portrait);
    view->AddSelectable(landscapeRow->GetComponent<Button>(), 50, 2, O::Landscape);
    view->AddSelectable(Find(*view, "Loose")->GetComponent<Button>(), 51, 0, O::Both);
    Events()->SetSelectedGameObject(row);
    backend->Resize(1000, 500);
    Frames(1);
    EXPECT_EQ(Events()->GetCurrentSelectedGameObject(), landscapeRow);
    Events()->SetSelectedGameObject(Find(*view, "Loose"));
    backend->Resize(500, 1000);
    Frames(1);
    EXPECT_EQ(Events()->GetCurrentSelectedGameObject(), Find(*view, "Loose"));
}

TEST_F(ViewBaseTest, PerViewFunctionsRunInOnePassOfTheGlobalList)
{
    auto view = ViewManager::Bind<ProbeView>();
    // Taken before the view adds anything, so base + 1 below means exactly the view's own pass.
    const std::size_t base = GlobalFunctions();
    int once = 0, appended = 0, kept = 0;
    view->AddUpdateFunc([&] {
        ++once;
        view->AddUpdateFunc([&] {
            ++appended;
            return true;
        });
        return true;
    });
    // Kept as a named UpdateFunc because a plain callable equals only its own copies. Removal
    // needs this very object or a copy; the lambda in the RemoveUpdateFunc call below matches
    // nothing.
    UpdateFunc keeper = [&] {
        ++kept;
        return false;
    };
    view->AddUpdateFunc(keeper);
    EXPECT_EQ(GlobalFunctions(), base + 1);  // one pass for the view
    Frames(1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(appended, 1);  // in the same pass
    EXPECT_EQ(kept, 1);
    view->RemoveUpdateFunc(UpdateFunc([] { return true; }));  // not in the list: nothing
    Frames(1);
    EXPECT_EQ(kept, 2);
    view->RemoveUpdateFunc(keeper);
    Frames(2);
    EXPECT_EQ(kept, 2);
    EXPECT_FALSE(view->HasUpdateFuncs());  // the pass has left
    EXPECT_EQ(GlobalFunctions(), base);
    view->AddUpdateFunc(keeper);
    // The same function is now in the list twice and runs twice in the next frame, taking kept
    // from 2 to 4. It stays at 4 after the Unbind.
    view->AddUpdateFunc(keeper);
    EXPECT_EQ(GlobalFunctions(), base + 1);  // exactly one new pass

    // Disposing the view: its pending functions never run again.
    Frames(1);
    ViewManager::Unbind<ProbeView>();
    Frames(2);
    EXPECT_EQ(kept, 4);
    EXPECT_EQ(GlobalFunctions(), base);
}

TEST_F(ViewBaseTest, ALaterEqualKeyReplacesTheRelayOfTheFirstStoredEqualKey)
{
    // Label-index equality is not transitive, so the relays are kept in a
    // list: (5, 0, Portrait) and (5, 0, Landscape) are two keys, and
    // (5, 0, Both), equal to both, replaces the relay of the first.
    auto view = ViewManager::Bind<ProbeView>();
    view->Load(SystemManager::UIRoot());
    Frames(1);
    view->SetupSelectCallback();
    // The three clones come from Loose, which the table does not list, so the registrations below
    // are their only keys.
    GameObject* a = platform::Instantiate(Find(*view, "Loose"), view->RootObject());
    GameObject* b = platform::Instantiate(Find(*view, "Loose"), view->RootObject());
    GameObject* c = platform::Instantiate(Find(*view, "Loose"), view->RootObject());
    view->AddSelectable(a->GetComponent<Button>(), 5, 0, O::Portrait);
    view->AddSelectable(b->GetComponent<Button>(), 5, 0, O::Landscape);
    view->AddSelectable(c->GetComponent<Button>(), 5, 0, O::Both);
    // Every control got its relay; the reset destroys those the list holds.
    view->ResetSelectCallback();
    // The third registration took the place of a's entry, so the list ends up holding c's and b's
    // relays. The reset destroys those two and leaves the component on a.
    EXPECT_NE(a->GetComponent<ViewBase::OnSelectComponent>(), nullptr);  // replaced: no longer held
    EXPECT_EQ(b->GetComponent<ViewBase::OnSelectComponent>(), nullptr);
    EXPECT_EQ(c->GetComponent<ViewBase::OnSelectComponent>(), nullptr);
    EXPECT_EQ(Find(*view, "L/B")->GetComponent<ViewBase::OnSelectComponent>(), nullptr);
}

}  // namespace
