#include "app/HeadlessApp.h"

#include "app/Application.h"
#include "platform/TypeName.h"

namespace app {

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
    auto backend = std::make_unique<platform::HeadlessBackend>(options);
    m_backend = backend.get();
    m_engine = std::make_unique<platform::Engine>(std::move(backend));
    RegisterApplication(*m_engine);
    m_engine->Boot(FirstScene);
}

HeadlessApp::~HeadlessApp()
{
    m_engine->Shutdown();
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

std::vector<HeadlessApp::Screen> HeadlessApp::ScreenStack() const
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
