#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "frame/CommonScreen.h"
#include "frame/ViewManager.h"
#include "platform/Engine.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "tests/Fingers.h"

// The system object with the common screen open on the stand-in layouts
// (every shared view loaded, the menu table read), on a landscape screen a
// quarter of the layouts' reference size (small, so frames draw quickly).
class DialogFixture : public FrameFixture {
protected:
    DialogFixture() : FrameFixture({.width = 480, .height = 270}) {}
    void SetUp() override
    {
        Boot();
        common = std::make_shared<CommonScreen>();
        GameScreenManager::OpenScreen(common);
        Frames(4);
        ASSERT_EQ(Screens().GetScreenContainer(common.get())->m_state, GameScreenManager::eScreenState::Update);
    }
    // Runs frames until `done` holds (at most `limit`); the frames run.
    template <class F>
    int FramesUntil(F done, int limit = 400)
    {
        int n = 0;
        while (!done() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
    // A touch on a control: down in one frame, up in the next (a click).
    void Touch(const platform::Component* control)
    {
        Fingers(*backend, [this](int n) { Frames(n); }).Tap(control);
    }
    // Hands one frame's menu flags to the views, as the input manager does.
    static void Keys(InputFlags flags) { ViewManager::DeliverInput(InputState(flags)); }
    // How many screens of that type are open.
    template <class TScreen>
    int OpenCount()
    {
        int n = 0;
        for (const auto& c : Screens().Containers())
            if (std::dynamic_pointer_cast<TScreen>(c->m_screen)) ++n;
        return n;
    }
    int Sounds() { return engine->GetAudio().PlayingCount(); }

    std::shared_ptr<CommonScreen> common;
};
