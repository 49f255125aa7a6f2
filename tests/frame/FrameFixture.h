/*
 * Runs the frame system on a headless engine that a test steps by hand, so time passes only when
 * the test asks for a frame. A test calls Boot first; that creates the engine and the system
 * object which Frames and Screens rely on. TraceScreen is the probe for screen tests: its
 * overrides append to a vector owned by the test, which then compares the order of steps.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/GameScreenManager.h"
#include "frame/SystemManager.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/assets/AssetLoader.h"

// A headless engine with the system object started and an empty first scene
// (or the given builder).
class FrameFixture : public ::testing::Test {
protected:
    explicit FrameFixture(platform::HeadlessBackend::Options options = {}) : m_options(options) {}

    void Boot(std::function<void()> scene = [] {})
    {
        platform::AssetLoader::SetRoot(GB_SOURCE_DIR "/assets");
        auto b = std::make_unique<platform::HeadlessBackend>(m_options);
        // Taken before the move below, which hands the backend to the engine. The raw pointer is
        // therefore usable only while engine lives.
        backend = b.get();
        engine = std::make_unique<platform::Engine>(std::move(b));
        engine->AddStartHook(&SystemManager::InitializeBootAction);
        engine->RegisterScene("Game", std::move(scene));
        engine->Boot("Game");
    }
    void Frames(int n)
    {
        // A failed ASSERT returns from this helper only; the calling test carries on with the
        // failure recorded.
        for (int i = 0; i < n; ++i) ASSERT_TRUE(engine->RunFrame());
    }
    GameScreenManager& Screens() { return *GameScreenManager::instance(); }

    platform::HeadlessBackend::Options m_options;
    platform::HeadlessBackend* backend = nullptr;
    std::unique_ptr<platform::Engine> engine;
};

// A screen that writes every step it takes into a shared trace, as
// "<name>.<step>", and whose waits answer what the test sets.
class TraceScreen : public GameScreenBase {
public:
    // The trace is kept by pointer, so the vector must outlive the screen.
    TraceScreen(std::string name, std::vector<std::string>& trace) : m_name(std::move(name)), m_trace(&trace) {}

    int readWaits = 0, loadWaits = 0, startWaits = 0, endWaits = 0;  // frames to keep waiting
    std::function<void(const std::string&)> onStep;                  // may throw, open screens...
    std::vector<ViewType> views;

    using GameScreenBase::GetView;
    void OnChangeLanguage(SystemSave::Language) override { Log("OnChangeLanguage"); }

protected:
    std::vector<ViewType> GetBindViewList() override { return views; }
    void Initialize() override { Log("Initialize"); }
    void Read() override { Log("Read"); }
    bool ReadWait() override { return Wait("ReadWait", readWaits); }
    void Load() override { Log("Load"); }
    bool LoadWait() override { return Wait("LoadWait", loadWaits); }
    void Start() override { Log("Start"); }
    bool StartWait() override { return Wait("StartWait", startWaits); }
    void UpdateFirst() override { Log("UpdateFirst"); }
    void Update() override { Log("Update"); }
    void End() override { Log("End"); }
    bool EndWait() override { return Wait("EndWait", endWaits); }
    void Release() override { Log("Release"); }
    void After() override { Log("After"); }
    void OnApplicationQuit() override { Log("Quit"); }
    void OnApplicationPause(bool paused) override { Log(paused ? "Pause" : "Resume"); }

private:
    void Log(const std::string& step)
    {
        m_trace->push_back(m_name + "." + step);
        // Runs after the step is recorded, so a step whose hook throws still appears in the trace.
        if (onStep) onStep(step);
    }
    bool Wait(const std::string& step, int& frames)
    {
        Log(step);
        // With 2 the polls answer true, true, false. The counter then stays below zero and later
        // polls answer false until a test sets it again.
        return frames-- > 0;
    }
    std::string m_name;
    std::vector<std::string>* m_trace;
};
