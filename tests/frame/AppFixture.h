#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/HeadlessApp.h"
#include "frame/GameScreenManager.h"
#include "frame/ViewManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/ui/RectTransform.h"

// The application on the headless back end with the stand-in assets: boot
// it, run frames, touch controls at their centres.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override { app::SetAssetsPath(GB_SOURCE_DIR "/assets"); }
    void TearDown() override
    {
        application.reset();
        platform::AssetLoader::ClearInjectedFailures();
    }
    // Boots and runs until the common screen has loaded its views.
    void Boot(platform::HeadlessBackend::Options options = {.width = 480, .height = 270})
    {
        application = std::make_unique<app::HeadlessApp>(options);
        ASSERT_TRUE(application->Step(4));
    }
    // Runs frames until `done` holds (at most `limit`); the frames run.
    template <class F>
    int StepUntil(F done, int limit = 300)
    {
        int n = 0;
        while (!done() && n < limit) {
            EXPECT_TRUE(application->Step(1));
            ++n;
        }
        return n;
    }
    // A touch at the centre of a control: down in one frame, up in the next.
    void Touch(const platform::Component* control)
    {
        ASSERT_NE(control, nullptr);
        const platform::Rect r = platform::ui::RectOf(control)->WorldRect();
        const float x = r.x + r.width / 2, y = r.y + r.height / 2;
        application->GetBackend().TouchDown(0, x, y);
        application->Step(1);
        application->GetBackend().TouchUp(0, x, y);
        application->Step(1);
    }
    // The shared view of a type that a screen holds (the common screen's).
    template <class TView>
    std::shared_ptr<TView> Shared()
    {
        if (ViewManager::BindCount(ViewTypeOf<TView>()) <= 0) return nullptr;
        auto view = ViewManager::Bind<TView>();
        ViewManager::Unbind<TView>();
        return view;
    }
    // How many screens of that class are open.
    int OpenCount(const std::string& type)
    {
        int n = 0;
        for (const auto& s : application->ScreenStack())
            if (s.type == type) ++n;
        return n;
    }

    std::unique_ptr<app::HeadlessApp> application;
};
