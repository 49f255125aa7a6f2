#pragma once

#include <cstdint>
#include <memory>

#include "input/InputState.h"
#include "platform/Object.h"

class GameInputBehaviour;
namespace platform::ui {
class Selectable;
}

// The input manager: logical keys, the per-frame key state and the menu input
// flags derived from it. This header stays free of platform types (beyond the
// weak reference of platform/Object.h) so that the settings record can name
// `GameInputManager::Key` without pulling them in.
class GameInputManager {
public:
    // Logical keys. The bit of key k in a key state is 1 << k.
    enum class Key : std::int32_t {
        None = -1,
        // Menu keys.
        Up = 0,
        Down = 1,
        Left = 2,
        Right = 3,
        L = 4,
        R = 5,
        Decide = 6,
        Cancel = 7,
        Start = 8,
        Select = 9,
        X = 10,
        Y = 11,
        ZL = 12,
        ZR = 13,
        L3 = 14,
        R3 = 15,
        // The emulated pad.
        GameUp = 16,
        GameDown = 17,
        GameLeft = 18,
        GameRight = 19,
        GameA = 20,
        GameB = 21,
        GameStart = 22,
        GameSelect = 23,
        // In-game hot keys.
        GameOptionMenu = 24,
        GameDispSize = 25,
        GameGameSpeed = 26,
        // Desktop hot keys.
        FullScreen = 27,
        ChangeLanguage = 28,
        _Count = 29,
    };

    // One frame's logical keys as a 32-bit set.
    struct KeyState {
        std::uint32_t m_state = 0;

        static const KeyState None;

        // The bit index is the key number masked to 0..31, so `Key::None` (-1)
        // lands on bit 31 instead of shifting by a negative count.
        static constexpr std::uint32_t Bit(Key key)
        {
            return 1u << (static_cast<std::uint32_t>(key) & 31u);
        }

        constexpr void Reset() { m_state = 0; }
        constexpr void Set(Key key) { m_state |= Bit(key); }
        constexpr bool Get(Key key) const { return (m_state & Bit(key)) != 0; }
        constexpr bool IsAnyKey() const { return m_state != 0; }

        friend constexpr bool operator==(KeyState, KeyState) = default;
    };

    enum class eKeyboardLayout : std::int32_t { QWERTY = 0, AZERTY = 1, QWERTZ = 2, _Count = 3 };
    enum class eLastInputType : std::int32_t { Keyboard = 0, Controller = 1 };

    // A source of logical keys, polled once a frame.
    class IInput {
    public:
        virtual ~IInput() = default;
        virtual void Initialize() = 0;
        virtual void Update() = 0;
        virtual void Release() = 0;
        virtual KeyState GetKeyState() = 0;
    };

    // What the manager needs from the platform and the views each frame. The
    // application supplies it; without one the manager behaves as if the UI had
    // no event system (keys are tracked, no menu flags are made).
    class IHost {
    public:
        virtual ~IHost() = default;
        // False while the UI toolkit has no event system.
        virtual bool HasEventSystem() = 0;
        // Puts the override into the event system's current input module, if it has one.
        virtual void SetInputOverride(GameInputBehaviour& behaviour) = 0;
        // The platform's back key (Escape in the window) went down this frame.
        virtual bool GetBackKeyDown() = 0;
        // Real time in seconds, not affected by the time scale.
        virtual float GetRealTime() = 0;
        // Hands a frame's flags, with the control selected in the UI, to the views.
        virtual void OnInput(const InputState& inputState) = 0;
    };

    // Seconds from a press to its first repeat, and between later repeats.
    static constexpr float FirstRepeatTime = 0.5f;
    static constexpr float RepeatTime = 0.1f;

    // The single instance; none before Create and after Release.
    static GameInputManager* Instance() { return s_instance.get(); }
    // Makes and initialises the instance; a second call while an instance
    // exists does nothing. Under an engine with a window the providers poll
    // its keyboard, mouse buttons and game controllers with the bindings in
    // force; otherwise (headless, or no engine) they are the phone's, which
    // report no keys.
    static void Create(std::unique_ptr<IHost> host = nullptr);
    // Releases the providers and drops the instance; nothing without one.
    static void Release();

    // An instance of its own, for the given providers (either may be none).
    GameInputManager(std::unique_ptr<IInput> input, std::unique_ptr<IInput> keyInput,
                     std::unique_ptr<IHost> host);
    ~GameInputManager();
    GameInputManager(const GameInputManager&) = delete;
    GameInputManager& operator=(const GameInputManager&) = delete;

    // Initialises both providers (main first) and adds the UI input override.
    void Initialize();
    // Releases both providers (main first) and drops the UI input override.
    void ReleaseProviders();

    // Replaces the main provider (none: no keys from now on): the old one is
    // released, the new one initialised. The key state is kept, so the next
    // Update sees this frame's keys as the previous ones and edges stay
    // right across the change. Tests script their keys through it.
    void SetMainProvider(std::unique_ptr<IInput> input);

    // Replaces the keyboard provider (the old one is released, the new one
    // initialised). A polled one is asked every frame and its keys join this
    // frame's keys, not the controller pair, so a keyboard key never counts as
    // a pad key; the phone's is never polled.
    void SetKeyboardProvider(std::unique_ptr<IInput> input, bool polled);
    bool IsKeyboardPolled() const { return m_pollKeyInput && m_keyInput; }

    // Once a frame: new key state from the main provider (and a polled
    // keyboard provider), then the menu flags.
    void Update();

    bool GetKey(Key key) const { return m_keyState.Get(key); }
    bool GetKeyDown(Key key) const { return m_keyState.Get(key) && !m_preKeyState.Get(key); }
    bool GetKeyUp(Key key) const { return !m_keyState.Get(key) && m_preKeyState.Get(key); }
    bool IsAnyKey() const { return m_keyState.IsAnyKey(); }

    bool GetKeyController(Key key) const { return m_keyStateController.Get(key); }
    bool GetKeyDownController(Key key) const
    {
        return m_keyStateController.Get(key) && !m_preKeyStateController.Get(key);
    }
    bool GetKeyUpCOntroller(Key key) const
    {
        return !m_keyStateController.Get(key) && m_preKeyStateController.Get(key);
    }
    bool IsAnyKeyController() const { return m_keyStateController.IsAnyKey(); }

    // The keyboard layout the key tables follow: QWERTY on the phone and in
    // the window (no native layout query exists here) until it is set.
    static eKeyboardLayout GetKeyboardLayout() { return s_keyboardLayout; }
    // Sets the layout reported from now on (tests of the other layouts).
    static void SetKeyboardLayout(eKeyboardLayout layout) { s_keyboardLayout = layout; }

    eLastInputType LastInputType() const { return m_lastInputType; }
    void LastInputType(eLastInputType type) { m_lastInputType = type; }
    bool UpdateSteamOperationIconForce() const { return m_updateSteamOperationIconForce; }
    void UpdateSteamOperationIconForce(bool force) { m_updateSteamOperationIconForce = force; }

    GameInputBehaviour* InputBehaviour() const { return m_inputBehaviour.get(); }

    // A selectable control kept for whoever sets it (none once it is destroyed).
    platform::ui::Selectable* GetSelectObject() const;
    void SetSelectObject(platform::ui::Selectable* selectable);

    // Current and previous frame's keys; the controller pair is filled from the
    // same provider answer.
    KeyState m_preKeyState;
    KeyState m_keyState;
    KeyState m_preKeyStateController;
    KeyState m_keyStateController;

private:
    // Derives this frame's menu flags, applies the auto-repeat and delivers them.
    void UpdateEventSystem();

    static std::unique_ptr<GameInputManager> s_instance;
    static inline eKeyboardLayout s_keyboardLayout = eKeyboardLayout::QWERTY;

    std::unique_ptr<IInput> m_input;
    std::unique_ptr<IInput> m_keyInput;
    bool m_pollKeyInput = false;
    std::unique_ptr<IHost> m_host;
    std::unique_ptr<GameInputBehaviour> m_inputBehaviour;
    platform::Ref<platform::ui::Selectable> m_selectObject;
    eLastInputType m_lastInputType = eLastInputType::Keyboard;
    bool m_updateSteamOperationIconForce = false;

    // Auto-repeat of the cross and the shoulders.
    float prevCrossInputTime = 0.0f;
    float prevLRInputTime = 0.0f;
    std::int32_t prevCrossInputCount = 0;
    std::int32_t prevLRInputCount = 0;
    InputFlags prevInputFlags = InputFlags::None;
};

inline const GameInputManager::KeyState GameInputManager::KeyState::None{};
