/*
 * Polls the key sources and turns their keys into menu flags for the host. Update saves the last
 * frame's keys, reads the main provider, merges a polled keyboard, and then UpdateEventSystem
 * builds the flags: press edges for buttons, held state with auto-repeat for the cross and
 * shoulders. Edges compare two successive Updates, so a second Update in the same frame would
 * swallow them.
 */
#include "input/GameInputManager.h"

#include "input/EngineInputHost.h"
#include "input/GameInputBehaviour.h"
#include "input/GameKeyboardInput.h"
#include "input/GamePadInput.h"
#include "platform/Engine.h"
#include "platform/ui/Selectable.h"

std::unique_ptr<GameInputManager> GameInputManager::s_instance;

void GameInputManager::Create(std::unique_ptr<IHost> host)
{
    if (s_instance)
        return;
    // The window's devices; none headless, where only touches and the back
    // key reach the program, as on the phone.
    std::shared_ptr<IDeviceQuery> device;
    if (platform::Engine* engine = platform::Engine::Current(); engine && !engine->GetBackend().IsHeadless())
        device = std::make_shared<EngineDeviceQuery>();
    s_instance = std::make_unique<GameInputManager>(std::make_unique<GamePadInput>(device),
                                                    std::make_unique<GameKeyboardInput>(device), std::move(host));
    s_instance->m_pollKeyInput = device != nullptr;
    s_instance->Initialize();
}

void GameInputManager::Release()
{
    if (!s_instance)
        return;
    // The destructor does not call the providers' Release, so it has to happen before the instance
    // goes.
    s_instance->ReleaseProviders();
    s_instance.reset();
}

GameInputManager::GameInputManager(std::unique_ptr<IInput> input, std::unique_ptr<IInput> keyInput,
                                   std::unique_ptr<IHost> host)
    : m_input(std::move(input)), m_keyInput(std::move(keyInput)), m_host(std::move(host))
{
}

// Defined here because deleting m_inputBehaviour needs the complete GameInputBehaviour, which the
// header only declares.
GameInputManager::~GameInputManager() = default;

void GameInputManager::Initialize()
{
    if (m_input)
        m_input->Initialize();
    if (m_keyInput)
        m_keyInput->Initialize();
    m_inputBehaviour = std::make_unique<GameInputBehaviour>();
}

void GameInputManager::ReleaseProviders()
{
    if (m_input)
        m_input->Release();
    if (m_keyInput)
        m_keyInput->Release();
    m_inputBehaviour.reset();
}

void GameInputManager::SetMainProvider(std::unique_ptr<IInput> input)
{
    if (m_input)
        m_input->Release();
    m_input = std::move(input);
    if (m_input)
        m_input->Initialize();
}

void GameInputManager::SetKeyboardProvider(std::unique_ptr<IInput> input, bool polled)
{
    if (m_keyInput)
        m_keyInput->Release();
    m_keyInput = std::move(input);
    m_pollKeyInput = polled;
    if (m_keyInput)
        m_keyInput->Initialize();
}

platform::ui::Selectable* GameInputManager::GetSelectObject() const { return m_selectObject.Get(); }

void GameInputManager::SetSelectObject(platform::ui::Selectable* selectable) { m_selectObject = selectable; }

void GameInputManager::Update()
{
    // Must precede the reset; otherwise each held key would look newly pressed in every frame.
    m_preKeyState = m_keyState;
    m_keyState.Reset();
    if (m_input) {
        m_preKeyStateController = m_keyStateController;
        m_input->Update();
        const KeyState state = m_input->GetKeyState();
        m_keyState = state;
        m_keyStateController = state;
    }
    if (m_keyInput && m_pollKeyInput) {
        m_keyInput->Update();
        // A key held on both sources is one key: pressing it on the second while the first still
        // holds it gives no new edge.
        m_keyState.m_state |= m_keyInput->GetKeyState().m_state;
    }
    UpdateEventSystem();
}

namespace {

// Auto-repeat of one group of held flags (the cross or the shoulders). A new
// press marks the frame with `first`; later frames keep the group only once
// more than FirstRepeatTime has passed since the press, and then whenever more
// than RepeatTime has passed since the last kept frame. `prev` remembers the
// group's bits of the last frame that had any flag, before this filter.
void Repeat(InputFlags& f, InputFlags& prev, InputFlags group, InputFlags first, bool newPress, float t,
            float& prevTime, std::int32_t& count)
{
    if (!HasAny(f, group)) {
        prev &= ~group;
        return;
    }
    if (newPress) {
        // Example: a press at 10.0 s is kept at once. Frames up to 10.5 s lose the group; one at
        // 10.6 s keeps it and sets count to 1, so the next is kept after 10.7 s.
        prevTime = t;
        f |= first;
    }
    // Stored before the filter below clears the group; otherwise a suppressed frame would make the
    // still-held key look like a new press.
    prev = (prev & ~group) | (f & group);
    if (HasAny(f, first))
        return;
    const float limit = prevTime + (count == 0 ? GameInputManager::FirstRepeatTime : GameInputManager::RepeatTime);
    if (t <= limit) {
        f &= ~group;
    } else {
        prevTime = t;
        ++count;
    }
}

}  // namespace

void GameInputManager::UpdateEventSystem()
{
    if (!m_host || !m_host->HasEventSystem())
        return;
    if (m_inputBehaviour)
        m_host->SetInputOverride(*m_inputBehaviour);

    const KeyState& k = m_keyState;
    auto down = [this](Key key) { return GetKeyDown(key); };

    InputFlags f = InputFlags::None;
    // Opposite directions and shoulders cancel.
    if (k.Get(Key::Up) && !k.Get(Key::Down))
        f |= InputFlags::Up;
    if (k.Get(Key::Down) && !k.Get(Key::Up))
        f |= InputFlags::Down;
    if (k.Get(Key::Left) && !k.Get(Key::Right))
        f |= InputFlags::Left;
    if (k.Get(Key::Right) && !k.Get(Key::Left))
        f |= InputFlags::Right;
    if (k.Get(Key::L) && !k.Get(Key::R))
        f |= InputFlags::L;
    if (k.Get(Key::R) && !k.Get(Key::L))
        f |= InputFlags::R;

    // These fire only in the frame of the press. L and R appear here too, without cancelling:
    // pressing R while L is held gives RPress but neither held flag.
    const struct {
        Key key;
        InputFlags flag;
    } edges[] = {
        {Key::Decide, InputFlags::Decide}, {Key::Cancel, InputFlags::Cancel}, {Key::Start, InputFlags::Start},
        {Key::Select, InputFlags::Select}, {Key::X, InputFlags::X},           {Key::Y, InputFlags::Y},
        {Key::ZL, InputFlags::ZL},         {Key::ZR, InputFlags::ZR},         {Key::L3, InputFlags::L3},
        {Key::R3, InputFlags::R3},         {Key::L, InputFlags::LPress},      {Key::R, InputFlags::RPress},
        {Key::GameOptionMenu, InputFlags::GameOptionMenu},
    };
    for (const auto& e : edges)
        if (down(e.key))
            f |= e.flag;
    if (m_host->GetBackKeyDown())
        f |= InputFlags::BackButton;

    // The next press then waits the full first delay again. Up and Down held together also end
    // here if nothing else is set, so letting go of Down makes Up a new press.
    if (f == InputFlags::None) {
        prevInputFlags = InputFlags::None;
        prevCrossInputCount = 0;
        prevLRInputCount = 0;
        return;
    }

    const float t = m_host->GetRealTime();

    // A direction press starts when no direction was held; a shoulder press
    // whenever the held shoulder changes.
    const bool newCross = !HasAny(prevInputFlags, InputFlags::CrossMask);
    // newCross is taken before this call because Repeat rewrites prevInputFlags. Sliding from Up
    // to Right keeps the running timer, whereas changing from L to R counts at once as a new
    // press.
    Repeat(f, prevInputFlags, InputFlags::CrossMask, InputFlags::CrossFirst, newCross, t, prevCrossInputTime,
           prevCrossInputCount);
    const bool newLR = (f & InputFlags::LRMask) != (prevInputFlags & InputFlags::LRMask);
    Repeat(f, prevInputFlags, InputFlags::LRMask, InputFlags::LRFirst, newLR, t, prevLRInputTime,
           prevLRInputCount);

    // While a held direction waits for its repeat, the flags can be empty here, and the host then
    // gets no call.
    if (f != InputFlags::None)
        m_host->OnInput(InputState(f));
}
