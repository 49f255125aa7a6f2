#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/AppTest.h"

// The application on the headless back end with the stand-in assets: boot
// it, run frames, touch controls at their centres.
class AppFixture : public AppTest {
protected:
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
        Fingers(Backend(), [&](int n) { application->Step(n); }).Tap(control);
    }
    // How many screens of that class are open.
    int OpenCount(const std::string& type)
    {
        int n = 0;
        for (const auto& s : application->ScreenStack())
            if (s.type == type) ++n;
        return n;
    }
};
