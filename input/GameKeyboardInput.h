#pragma once

#include <vector>

#include "input/GameInputManager.h"
#include "input/KeyCode.h"

// The keyboard provider. It is made, initialised and released with the input
// manager but never polled; it carries the keyboard binding data of the
// desktop edition.
class GameKeyboardInput : public GameInputManager::IInput {
public:
    using Key = GameInputManager::Key;

    struct InputData {
        Key keyInput;
        std::int32_t keyCode;
        InputData(Key key, std::int32_t code) : keyInput(key), keyCode(code) {}
        friend bool operator==(const InputData&, const InputData&) = default;
    };
    using DataList = std::vector<InputData>;

    // Builds the static tables.
    void Initialize() override;
    void Update() override {}
    void Release() override {}
    // The manager never asks; the answer is the empty state.
    GameInputManager::KeyState GetKeyState() override { return GameInputManager::KeyState::None; }

    static const DataList* InputEditDataList() { return nullptr; }
    // The arrows and Return for the emulated pad; built once.
    static const DataList& InputDataList();

    // The six keyboard presets (three layouts, two presets each); every call
    // makes a new list.
    static DataList SteamQWERTInputA();
    static DataList SteamQWERTInputB();
    static DataList SteamAZERTYInputA();
    static DataList SteamAZERTYInputB();
    static DataList SteamQWERTZInputA();
    static DataList SteamQWERTZInputB();
};
