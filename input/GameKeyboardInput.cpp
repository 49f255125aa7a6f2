/*
 * Reads keys and mouse buttons from the device query into one set of logical keys per frame.
 * Update overlays three tables: menu keys for the layout, fixed game keys, and the saved bindings
 * or, without any, the layout's preset A. Hits are only ever added, so several physical keys can
 * press one logical key, and one physical key can press several.
 */
#include "input/GameKeyboardInput.h"

#include "input/GamePadInput.h"
#include "save/SaveDataManager.h"
#include "save/SystemSaveData.h"

using Key = GameInputManager::Key;

GameKeyboardInput::GameKeyboardInput(std::shared_ptr<IDeviceQuery> device) : m_device(std::move(device)) {}

GameKeyboardInput::~GameKeyboardInput() = default;

void GameKeyboardInput::Initialize()
{
    // The result is not needed; the call builds the function's static table ahead of the first
    // Update.
    InputDataList();
}

void GameKeyboardInput::Update()
{
    // Comes before the device test, so that without a device the state is empty rather than left
    // over.
    m_state.Reset();
    if (!m_device)
        return;
    const Layout layout = GameInputManager::GetKeyboardLayout();
    // Menu and game actions are separate logical keys: on QWERTY with preset A, W sets Up here and
    // GameUp in the bindings loop.
    for (const InputData& d : MenuDataList(layout))
        if (m_device->GetKey(d.keyCode))
            m_state.Set(d.keyInput);
    for (const InputData& d : InputDataList())
        if (m_device->GetKey(d.keyCode))
            m_state.Set(d.keyInput);
    // Read again every frame, so that a saved change plays at once.
    for (const SystemSave::KeyboardData& b : GetKeyBoardPresetNow(SaveDataManager::SystemSaveData(), layout)) {
        const Key key = BoundKey(b.InputKeyboard);
        // Key::None must not reach Set: its bit index masks to 31, which would make IsAnyKey true
        // with no real key held.
        if (key != Key::None && m_device->GetKey(b.KeyboardCode))
            m_state.Set(key);
    }
}

// AZERTY swaps A with Q and W with Z, so its table names other letters for the same finger
// positions. QWERTZ shares the QWERTY table, since none of the letters used there moves. The
// tables are static because callers get a reference.
const GameKeyboardInput::DataList& GameKeyboardInput::MenuDataList(Layout layout)
{
    static const DataList qwerty{
        {Key::Up, LetterCode('W')},     {Key::Down, LetterCode('S')},
        {Key::Left, LetterCode('A')},   {Key::Right, LetterCode('D')},
        {Key::Decide, LetterCode('X')}, {Key::Cancel, CodeOf(platform::KeyCode::LeftShift)},
        {Key::ChangeLanguage, LetterCode('Q')}, {Key::GameOptionMenu, LetterCode('R')},
    };
    static const DataList azerty{
        {Key::Up, LetterCode('Z')},     {Key::Down, LetterCode('S')},
        {Key::Left, LetterCode('Q')},   {Key::Right, LetterCode('D')},
        {Key::Decide, LetterCode('X')}, {Key::Cancel, CodeOf(platform::KeyCode::LeftShift)},
        {Key::ChangeLanguage, LetterCode('A')}, {Key::GameOptionMenu, LetterCode('R')},
    };
    return layout == Layout::AZERTY ? azerty : qwerty;
}

// These work whatever the saved bindings say. If a binding gives one of these keys another action,
// the key presses both.
const GameKeyboardInput::DataList& GameKeyboardInput::InputDataList()
{
    static const DataList list{
        {Key::GameUp, CodeOf(platform::KeyCode::UpArrow)},       {Key::GameDown, CodeOf(platform::KeyCode::DownArrow)},
        {Key::GameLeft, CodeOf(platform::KeyCode::LeftArrow)},   {Key::GameRight, CodeOf(platform::KeyCode::RightArrow)},
        {Key::GameA, CodeOf(platform::KeyCode::Return)},
    };
    return list;
}

// An action may be listed more than once: X and the primary mouse button each press GameA, and
// either is enough.
GameKeyboardInput::DataList GameKeyboardInput::SteamQWERTInputA()
{
    return {
        {Key::GameUp, LetterCode('W')},         {Key::GameDown, LetterCode('S')},       {Key::GameRight, LetterCode('D')},
        {Key::GameLeft, LetterCode('A')},       {Key::GameSelect, LetterCode('C')},     {Key::GameDispSize, LetterCode('E')},
        {Key::GameGameSpeed, LetterCode('Q')},  {Key::GameOptionMenu, LetterCode('R')}, {Key::GameStart, LetterCode('V')},
        {Key::GameA, LetterCode('X')},          {Key::GameB, CodeOf(platform::KeyCode::LeftShift)},   {Key::GameA, CodeOf(platform::KeyCode::Mouse0)},
        {Key::GameB, CodeOf(platform::KeyCode::Mouse1)},
    };
}

// Directions sit on I, J, K and L for the right hand, with the right Shift as GameB; the mouse
// buttons act as in A.
GameKeyboardInput::DataList GameKeyboardInput::SteamQWERTInputB()
{
    return {
        {Key::GameStart, LetterCode('B')},      {Key::GameUp, LetterCode('I')},         {Key::GameLeft, LetterCode('J')},
        {Key::GameDown, LetterCode('K')},       {Key::GameRight, LetterCode('L')},      {Key::GameA, LetterCode('M')},
        {Key::GameSelect, LetterCode('N')},     {Key::GameGameSpeed, LetterCode('U')},  {Key::GameDispSize, LetterCode('O')},
        {Key::GameB, CodeOf(platform::KeyCode::RightShift)},  {Key::GameA, CodeOf(platform::KeyCode::Mouse0)},      {Key::GameB, CodeOf(platform::KeyCode::Mouse1)},
        {Key::GameOptionMenu, LetterCode('R')},
    };
}

// Differs from QWERTY A, apart from the order, in three letters: GameUp is Z, GameLeft is Q and
// GameGameSpeed is A.
GameKeyboardInput::DataList GameKeyboardInput::SteamAZERTYInputA()
{
    return {
        {Key::GameGameSpeed, LetterCode('A')},  {Key::GameSelect, LetterCode('C')},     {Key::GameRight, LetterCode('D')},
        {Key::GameDispSize, LetterCode('E')},   {Key::GameLeft, LetterCode('Q')},       {Key::GameDown, LetterCode('S')},
        {Key::GameStart, LetterCode('V')},      {Key::GameA, LetterCode('X')},          {Key::GameUp, LetterCode('Z')},
        {Key::GameB, CodeOf(platform::KeyCode::LeftShift)},   {Key::GameA, CodeOf(platform::KeyCode::Mouse0)},      {Key::GameB, CodeOf(platform::KeyCode::Mouse1)},
        {Key::GameOptionMenu, LetterCode('R')},
    };
}

// The direction block sits one key further right than in QWERTY B, on O, K, L and M, because M
// follows L on this layout.
GameKeyboardInput::DataList GameKeyboardInput::SteamAZERTYInputB()
{
    return {
        {Key::GameSelect, LetterCode('B')},     {Key::GameDispSize, LetterCode('P')},   {Key::GameLeft, LetterCode('K')},
        {Key::GameDown, LetterCode('L')},       {Key::GameRight, LetterCode('M')},      {Key::GameA, LetterCode('N')},
        {Key::GameUp, LetterCode('O')},         {Key::GameGameSpeed, LetterCode('I')},  {Key::GameStart, LetterCode('V')},
        {Key::GameB, CodeOf(platform::KeyCode::RightShift)},  {Key::GameA, CodeOf(platform::KeyCode::Mouse0)},      {Key::GameB, CodeOf(platform::KeyCode::Mouse1)},
        {Key::GameOptionMenu, LetterCode('R')},
    };
}

// The same bindings as QWERTY A in another order, which GetKeyBoardPresetA passes on to its
// result.
GameKeyboardInput::DataList GameKeyboardInput::SteamQWERTZInputA()
{
    return {
        {Key::GameLeft, LetterCode('A')},       {Key::GameSelect, LetterCode('C')},     {Key::GameRight, LetterCode('D')},
        {Key::GameDispSize, LetterCode('E')},   {Key::GameGameSpeed, LetterCode('Q')},  {Key::GameOptionMenu, LetterCode('R')},
        {Key::GameDown, LetterCode('S')},       {Key::GameStart, LetterCode('V')},      {Key::GameUp, LetterCode('W')},
        {Key::GameA, LetterCode('X')},          {Key::GameB, CodeOf(platform::KeyCode::LeftShift)},   {Key::GameA, CodeOf(platform::KeyCode::Mouse0)},
        {Key::GameB, CodeOf(platform::KeyCode::Mouse1)},
    };
}

// Y and Z, the letters QWERTZ swaps, are not used in the QWERTY table, so it fits unchanged.
GameKeyboardInput::DataList GameKeyboardInput::SteamQWERTZInputB()
{
    return SteamQWERTInputB();
}

// Layouts other than AZERTY and QWERTZ get the QWERTY table. Each entry is made from the action's
// number and the key code; the first QWERTY one is 16 (GameUp) with 119 (W).
GameKeyboardInput::KeyboardList GameKeyboardInput::GetKeyBoardPresetA(Layout layout)
{
    const DataList table = layout == Layout::AZERTY   ? SteamAZERTYInputA()
                           : layout == Layout::QWERTZ ? SteamQWERTZInputA()
                                                      : SteamQWERTInputA();
    KeyboardList list;
    for (const InputData& d : table)
        list.emplace_back(static_cast<std::int32_t>(d.keyInput), d.keyCode);
    return list;
}

// A saved list replaces the preset as a whole. If it is present but empty it still counts, leaving
// just the fixed tables of Update.
GameKeyboardInput::KeyboardList GameKeyboardInput::GetKeyBoardPresetNow(const SystemSaveData* record, Layout layout)
{
    if (record && record->KeyboardDataList)
        return *record->KeyboardDataList;
    return GetKeyBoardPresetA(layout);
}

GameKeyboardInput::KeyboardList GameKeyboardInput::GetKeyBoardPresetNow()
{
    return GetKeyBoardPresetNow(SaveDataManager::SystemSaveData(), GameInputManager::GetKeyboardLayout());
}

// With no record or no saved list the answer is empty, whereas GetKeyBoardPresetNow falls back to
// preset A; callers must cope with an empty list.
GameKeyboardInput::KeyboardList GameKeyboardInput::GetKeyBoardPreset(SystemSave::KeyPreset, const SystemSaveData* record)
{
    if (record && record->KeyboardDataList)
        return *record->KeyboardDataList;
    return {};
}

GameKeyboardInput::KeyboardList GameKeyboardInput::GetKeyBoardPreset(SystemSave::KeyPreset preset)
{
    return GetKeyBoardPreset(preset, SaveDataManager::SystemSaveData());
}
