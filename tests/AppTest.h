#pragma once

// What the tests that run the whole application share: the open screens and
// the shared views looked up, and the base of the fixtures that boot
// app::HeadlessApp.
#include <memory>

#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/HeadlessApp.h"
#include "frame/GameScreenManager.h"
#include "frame/ViewManager.h"
#include "platform/assets/AssetLoader.h"
#include "tests/Fingers.h"

// The first screen of class T in the screen list whose container `keep`
// accepts, or none (also when there is no screen manager).
template <class T, class Keep>
std::shared_ptr<T> FirstScreen(Keep keep)
{
    GameScreenManager* manager = GameScreenManager::instance();
    if (!manager) return nullptr;
    for (const auto& c : manager->Containers())
        if (auto s = std::dynamic_pointer_cast<T>(c->m_screen); s && keep(*c)) return s;
    return nullptr;
}
// The first screen of that class not yet released.
template <class T>
std::shared_ptr<T> OpenScreen()
{
    return FirstScreen<T>([](const GameScreenManager::ScreenContainer& c) {
        return c.m_state != GameScreenManager::eScreenState::Final;
    });
}
// The first screen of that class that is not dead.
template <class T>
std::shared_ptr<T> LiveScreen()
{
    return FirstScreen<T>([](const GameScreenManager::ScreenContainer& c) { return !c.m_screen->IsDead(); });
}

// The shared view of a type while some screen holds it.
template <class TView>
std::shared_ptr<TView> SharedView()
{
    if (ViewManager::BindCount(ViewTypeOf<TView>()) <= 0) return nullptr;
    auto view = ViewManager::Bind<TView>();
    ViewManager::Unbind<TView>();
    return view;
}

// The application on the headless back end with the stand-in assets. Before
// each test the assets path is set; after it the run is ended and the asset
// loader's injected failures are cleared (a fixture adds its own clean-up
// around these).
class AppTest : public ::testing::Test {
protected:
    void SetUp() override { app::SetAssetsPath(GB_SOURCE_DIR "/assets"); }
    void TearDown() override
    {
        application.reset();
        platform::AssetLoader::ClearInjectedFailures();
    }

    platform::HeadlessBackend& Backend() { return application->GetBackend(); }
    // The centre of a control on the screen (pixels from the bottom-left corner).
    static platform::Vector2 Centre(const platform::Component* control) { return CentreOf(control); }
    // The shared view of a type while some screen holds it.
    template <class TView>
    static std::shared_ptr<TView> Shared()
    {
        return SharedView<TView>();
    }

    std::unique_ptr<app::HeadlessApp> application;
};
