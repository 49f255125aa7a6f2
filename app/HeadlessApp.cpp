#include "app/HeadlessApp.h"

#include "app/Application.h"
#include "platform/TypeName.h"

namespace app {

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

}  // namespace app
