#pragma once

#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Layout.h"
#include "platform/ui/EventSystem.h"
#include "tests/Fingers.h"

// A headless engine with an event system, for toolkit tests. Layouts are
// built from JSON text under a root of their own.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }
    void TearDown() override { engine.reset(); }

    void Boot(int width = 1000, int height = 500)
    {
        engine.reset();
        platform::HeadlessBackend::Options options;
        options.width = width;
        options.height = height;
        options.tempDataFolder = false;
        auto b = std::make_unique<platform::HeadlessBackend>(options);
        backend = b.get();
        engine = std::make_unique<platform::Engine>(std::move(b));
        engine->SetTargetFrameRate(60);
        engine->RegisterScene("Test", [] {});
        engine->Boot("Test");
        platform::GameObject* es = platform::GameObject::Create("EventSystem");
        events = es->AddComponent<platform::ui::EventSystem>();
        Frames(1);
    }

    platform::GameObject* Build(const std::string& json)
    {
        return platform::BuildLayout(platform::Json::parse(json), nullptr, "test");
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(engine->RunFrame());
    }

    // A press and a release at a point, each in its own frame.
    void Tap(float x, float y, int finger = 0)
    {
        Fingers(*backend, [this](int n) { Frames(n); }).Tap({x, y}, finger);
    }

    platform::HeadlessBackend* backend = nullptr;
    std::unique_ptr<platform::Engine> engine;
    platform::ui::EventSystem* events = nullptr;
};

namespace platform {
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Rect& r, std::ostream* os) { *os << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")"; }
inline void PrintTo(const Color& c, std::ostream* os) { *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }
}  // namespace platform

// The component of type T at `path` below `root`.
template <class T>
T* At(platform::GameObject* root, const std::string& path)
{
    platform::GameObject* o = platform::FindByPath(root, path);
    return o ? o->GetComponent<T>() : nullptr;
}
