#include "app/HeadlessApp.h"

#include <cstdio>

#include "app/Application.h"
#include "platform/AchievementService.h"
#include "platform/DataFolder.h"
#include "platform/Png.h"
#include "platform/TypeName.h"

namespace app {

// The headless back end of a scripted run: before each frame's events it adds
// the clicks of that frame (and asks for the picture when a screenshot is
// due); after the frame it writes the screenshots. Frames are counted by the
// back end itself, so every way of running them counts alike.
class ScriptedBackend : public platform::HeadlessBackend {
public:
    ScriptedBackend(const platform::HeadlessBackend::Options& options, const app::Options& script)
        : HeadlessBackend(options), m_script(script)
    {
    }

    void PollEvents(std::vector<platform::HostEvent>& events) override
    {
        // Window pixels from the top-left corner, turned into screen positions
        // from the bottom-left corner of the screen as it is now.
        platform::Engine* engine = platform::Engine::Current();
        const float height = static_cast<float>(engine ? engine->GetScreen().Height() : InitialScreenSize().height);
        for (const Click& c : m_script.clicks) {
            const float x = static_cast<float>(c.x), y = height - static_cast<float>(c.y);
            if (c.frame == m_frame) {
                MouseMove(x, y);
                MouseDown(0, x, y);
                TouchDown(0, x, y);
            } else if (c.frame + 1 == m_frame) {
                MouseMove(x, y);
                MouseUp(0, x, y);
                TouchUp(0, x, y);
            }
        }
        for (const Screenshot& s : m_script.screenshots)
            if (m_script.FrameOf(s) == m_frame) RequestPicture();
        m_presentsBefore = PresentCount();
        HeadlessBackend::PollEvents(events);
    }

    void AfterFrame() override
    {
        HeadlessBackend::AfterFrame();
        for (const Screenshot& s : m_script.screenshots) {
            if (m_script.FrameOf(s) != m_frame) continue;
            ++m_written;
            if (PresentCount() == m_presentsBefore) {
                Fail(s, "no picture was presented in that frame (paused)");
            } else if (!WritePng(s.file)) {
                Fail(s, "the file could not be written");
            }
        }
        ++m_frame;
    }

    // Screenshots not written, counting those whose frame never came.
    int Failures() const
    {
        return m_failures + static_cast<int>(m_script.screenshots.size()) - m_written;
    }
    void ReportMissed() const
    {
        for (const Screenshot& s : m_script.screenshots)
            if (m_script.FrameOf(s) >= m_frame)
                std::fprintf(stderr, "error: the picture \"%s\" of frame %d was not written: the run ended after %d frames\n",
                             s.file.c_str(), m_script.FrameOf(s), m_frame);
    }

private:
    bool WritePng(const std::string& file) const
    {
        const platform::SoftwareRenderer& picture = LastFrame();
        const int w = picture.Width(), h = picture.Height();
        return platform::WritePng(file, w, h, picture.Pixels().data());
    }
    void Fail(const Screenshot& s, const char* why)
    {
        ++m_failures;
        std::fprintf(stderr, "error: the picture \"%s\" of frame %d was not written: %s\n", s.file.c_str(), m_frame, why);
    }

    app::Options m_script;
    int m_frame = 0;  // the frame now running (or about to)
    int m_presentsBefore = 0;
    int m_written = 0;
    int m_failures = 0;
};

namespace {

// The main provider of scripted runs: reports what the test set last.
class ScriptedKeys : public GameInputManager::IInput {
public:
    explicit ScriptedKeys(std::shared_ptr<GameInputManager::KeyState> keys) : m_keys(std::move(keys)) {}
    void Initialize() override {}
    void Update() override {}
    void Release() override {}
    GameInputManager::KeyState GetKeyState() override { return *m_keys; }
    // Lives exactly as long as this provider.
    std::weak_ptr<const void> Alive() const { return m_alive; }

private:
    std::shared_ptr<GameInputManager::KeyState> m_keys;
    std::shared_ptr<const void> m_alive = std::make_shared<int>(0);
};

}  // namespace

HeadlessApp::HeadlessApp(const platform::HeadlessBackend::Options& options)
{
    Boot(std::make_unique<ScriptedBackend>(options, Options{}));
}

HeadlessApp::HeadlessApp(const Options& options) : m_options(options)
{
    platform::HeadlessBackend::Options backend;
    if (options.width > 0 && options.height > 0) {
        backend.width = options.width;
        backend.height = options.height;
    }
    backend.tempDataFolder = options.data.empty();
    if (!options.data.empty()) {
        m_oldData = platform::DataFolder::PersistentPath();
        m_oldCache = platform::DataFolder::CachePath();
        platform::DataFolder::SetPaths(options.data, options.data + "/Cache");
    }
    if (!options.assets.empty()) SetAssetsPath(options.assets);
    Boot(std::make_unique<ScriptedBackend>(backend, options));
}

void HeadlessApp::Boot(std::unique_ptr<ScriptedBackend> backend)
{
    platform::AchievementService::Begin(!m_options.signedOut);
    platform::DataFolder::ResetWriteFailures();
    m_scripted = backend.get();
    m_backend = backend.get();
    m_engine = std::make_unique<platform::Engine>(std::move(backend));
    RegisterApplication(*m_engine, m_options);
    m_engine->Boot(StartScene(m_options.debugBoot));
}

HeadlessApp::~HeadlessApp()
{
    m_engine->Shutdown();
    m_engine.reset();
    if (!m_options.data.empty()) platform::DataFolder::SetPaths(m_oldData, m_oldCache);
}

int HeadlessApp::Run()
{
    for (int i = 0; m_options.frames < 0 || i < m_options.frames; ++i)
        if (!m_engine->RunFrame()) break;
    m_engine->Shutdown();
    m_scripted->ReportMissed();
    // Saves that failed were told on stderr as they failed (those of the quit
    // too, which no dialog could show any more).
    return m_scripted->Failures() > 0 || platform::DataFolder::WriteFailureCount() > 0 ? 1 : 0;
}

bool HeadlessApp::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        if (!m_engine->RunFrame()) return false;
    return true;
}

bool HeadlessApp::StepAndDraw(int frames)
{
    if (frames > 1 && !Step(frames - 1)) return false;
    m_backend->RequestPicture();
    return m_engine->RunFrame();
}

std::vector<HeadlessApp::Screen> HeadlessApp::ScreenStack()
{
    std::vector<Screen> stack;
    GameScreenManager* screens = GameScreenManager::instance();
    if (!screens) return stack;
    const auto containers = screens->Containers();
    for (const auto& c : containers) {
        int parent = -1;
        for (std::size_t i = 0; i < containers.size(); ++i)
            if (containers[i] == c->m_parentScreen) parent = static_cast<int>(i);
        const GameScreenBase& screen = *c->m_screen;
        stack.push_back(Screen{platform::TypeName(typeid(screen)), c->m_state, screen.IsDead(), parent});
    }
    return stack;
}

void HeadlessApp::SetKeys(GameInputManager::KeyState keys)
{
    if (!m_keys) m_keys = std::make_shared<GameInputManager::KeyState>();
    *m_keys = keys;
    GameInputManager* input = GameInputManager::Instance();
    if (input && m_provider.expired()) {
        auto provider = std::make_unique<ScriptedKeys>(m_keys);
        m_provider = provider->Alive();
        input->SetMainProvider(std::move(provider));
    }
}

}  // namespace app
