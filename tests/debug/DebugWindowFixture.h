#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debug/DebugWindow.h"
#include "debug/DebugWindowCanvasView.h"
#include "debug/DebugWindowDrag.h"
#include "frame/GameScreenManager.h"
#include "frame/SubMenu.h"
#include "frame/TextObject.h"
#include "frame/SystemManager.h"
#include "frame/ViewManager.h"
#include "input/GameInputManager.h"
#include "platform/Layout.h"
#include "platform/assets/AssetLoader.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/AppTest.h"

// The application on the headless back end with the debug window's view
// bound and loaded over it, as a caller of the toolkit would have it: keys
// through the scripted provider, touches and F1 through the back end.
class DebugWindowFixture : public AppTest {
protected:
    using Key = GameInputManager::Key;
    using Selectable = platform::ui::Selectable;

    void TearDown() override
    {
        if (view) {
            if (DebugWindow* w = view->Window()) w->SetOnCloseWindow(nullptr);
            view->Unload();
            ViewManager::Unbind<DebugWindowCanvasView>();
            view.reset();
        }
        AppTest::TearDown();
    }

    // Boots the application (960 x 540 screen pixels: the window's canvas is
    // 960 x 540 units) and binds and loads the view.
    void Boot(int width = 960, int height = 540)
    {
        application = std::make_unique<app::HeadlessApp>(platform::HeadlessBackend::Options{.width = width, .height = height});
        ASSERT_TRUE(application->Step(4));
        view = ViewManager::Bind<DebugWindowCanvasView>();
        view->Load(SystemManager::UIRoot());
        Frames(2);
        ASSERT_NE(view->RootObject(), nullptr);
        window = view->Window();
        ASSERT_NE(window, nullptr);
    }
    void Frames(int n) { ASSERT_TRUE(application->Step(n)); }

    // F1 down for one frame, then up for one.
    void PressF1()
    {
        Backend().KeyDown(platform::KeyCode::F1);
        Frames(1);
        Backend().KeyUp(platform::KeyCode::F1);
        Frames(1);
    }
    // Opens the window by F1 and expands it; its items are made in the
    // frame after.
    void OpenExpanded()
    {
        PressF1();
        ASSERT_TRUE(window->IsOpenWindow());
        if (!window->IsExpanded()) window->OnClickOpen();
        Frames(2);
    }
    // A menu key held for one frame (through the scripted provider), then
    // released for one.
    void Press(std::initializer_list<Key> keys)
    {
        GameInputManager::KeyState state;
        for (Key k : keys) state.Set(k);
        application->SetKeys(state);
        Frames(1);
        application->SetKeys(GameInputManager::KeyState{});
        Frames(1);
    }
    void Press(Key key) { Press({key}); }

    // A touch (touch 0 and the mouse) at a point: down in one frame, up in
    // the next.
    void Tap(platform::Vector2 p)
    {
        Backend().MouseMove(p.x, p.y);
        Backend().MouseDown(0, p.x, p.y);
        Backend().TouchDown(0, p.x, p.y);
        Frames(1);
        Backend().MouseUp(0, p.x, p.y);
        Backend().TouchUp(0, p.x, p.y);
        Frames(1);
    }
    void Tap(const platform::Component* control)
    {
        ASSERT_NE(control, nullptr);
        Tap(Centre(control));
    }

    // A drag by touch 0 from `from` to `to` in `steps` moves, one a frame,
    // then the release.
    void Drag(platform::Vector2 from, platform::Vector2 to, int steps = 1)
    {
        Fingers(Backend(), [this](int n) { Frames(n); }).Drag(from, to, steps);
    }
    // The drag handle of a type in the expanded (or the collapsed) set.
    DebugWindowDrag* Handle(DebugWindowDrag::DragType type, bool expandedSet = true)
    {
        std::vector<DebugWindowDrag*> handles;
        platform::ui::GetComponentsInChildren((expandedSet ? window->dragOpenTop : window->dragCloseTop).Get(), handles);
        for (DebugWindowDrag* h : handles)
            if (h->dragType == type) return h;
        return nullptr;
    }

    // The pick-one list over the common screen: a menu view outside the
    // window, on the layer the application runs on. `answer` gets how it
    // ended. Returns once it takes input, with its second row selected.
    std::shared_ptr<SubMenuWork> OpenList(std::shared_ptr<std::string> answer)
    {
        auto work = std::make_shared<SubMenuWork>();
        work->title = std::make_shared<StringTextObject>("Pick");
        for (const char* row : {"one", "two", "three"}) work->buttons.push_back(std::make_shared<StringTextObject>(row));
        work->selectIndex = 1;
        GameScreenManager::OpenScreen(std::make_shared<SubMenuScreen>(work), nullptr, nullptr, [work, answer] {
            *answer = (work->isDecide ? "picked " : "backed out ") + std::to_string(work->selectIndex);
        });
        auto ready = [&] {
            Selectable* s = Selected();
            return ListView() && ListView()->IsInteractable() && s && !window->IsChild(s);
        };
        for (int i = 0; i < 120 && !ready(); ++i) Frames(1);
        return work;
    }
    std::shared_ptr<SubMenuView> ListView() { return Shared<SubMenuView>(); }
    void PressBackKey()
    {
        Backend().KeyDown(platform::KeyCode::Escape);
        Frames(1);
        Backend().KeyUp(platform::KeyCode::Escape);
        Frames(1);
    }

    static Selectable* Selected()
    {
        platform::ui::EventSystem* events = platform::ui::EventSystem::Current();
        return events ? events->GetCurrentSelectable() : nullptr;
    }
    static void Select(Selectable* s)
    {
        ASSERT_NE(s, nullptr);
        s->Select();
    }
    DebugWindow::Group& Items() { return window->ContentsGroup(); }
    static float Width(const platform::Component* c) { return platform::ui::RectOf(c)->Size().x; }
    static float Height(const platform::Component* c) { return platform::ui::RectOf(c)->Size().y; }

    std::shared_ptr<DebugWindowCanvasView> view;
    DebugWindow* window = nullptr;
};
