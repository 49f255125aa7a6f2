#include "input/GameKeyboardInput.h"

#include "save/SaveDataManager.h"
#include "save/SystemSaveData.h"

using Key = GameInputManager::Key;
using KeyCode::Letter;

void GameKeyboardInput::Initialize()
{
    InputDataList();
}

const GameKeyboardInput::DataList& GameKeyboardInput::InputDataList()
{
    static const DataList list{
        {Key::GameUp, KeyCode::UpArrow},       {Key::GameDown, KeyCode::DownArrow},
        {Key::GameLeft, KeyCode::LeftArrow},   {Key::GameRight, KeyCode::RightArrow},
        {Key::GameA, KeyCode::Return},
    };
    return list;
}

GameKeyboardInput::DataList GameKeyboardInput::SteamQWERTInputA()
{
    return {
        {Key::GameUp, Letter('W')},         {Key::GameDown, Letter('S')},       {Key::GameRight, Letter('D')},
        {Key::GameLeft, Letter('A')},       {Key::GameSelect, Letter('C')},     {Key::GameDispSize, Letter('E')},
        {Key::GameGameSpeed, Letter('Q')},  {Key::GameOptionMenu, Letter('R')}, {Key::GameStart, Letter('V')},
        {Key::GameA, Letter('X')},          {Key::GameB, KeyCode::LeftShift},   {Key::GameA, KeyCode::Mouse0},
        {Key::GameB, KeyCode::Mouse1},
    };
}

GameKeyboardInput::DataList GameKeyboardInput::SteamQWERTInputB()
{
    return {
        {Key::GameStart, Letter('B')},      {Key::GameUp, Letter('I')},         {Key::GameLeft, Letter('J')},
        {Key::GameDown, Letter('K')},       {Key::GameRight, Letter('L')},      {Key::GameA, Letter('M')},
        {Key::GameSelect, Letter('N')},     {Key::GameGameSpeed, Letter('U')},  {Key::GameDispSize, Letter('O')},
        {Key::GameB, KeyCode::RightShift},  {Key::GameA, KeyCode::Mouse0},      {Key::GameB, KeyCode::Mouse1},
        {Key::GameOptionMenu, Letter('R')},
    };
}

GameKeyboardInput::DataList GameKeyboardInput::SteamAZERTYInputA()
{
    return {
        {Key::GameGameSpeed, Letter('A')},  {Key::GameSelect, Letter('C')},     {Key::GameRight, Letter('D')},
        {Key::GameDispSize, Letter('E')},   {Key::GameLeft, Letter('Q')},       {Key::GameDown, Letter('S')},
        {Key::GameStart, Letter('V')},      {Key::GameA, Letter('X')},          {Key::GameUp, Letter('Z')},
        {Key::GameB, KeyCode::LeftShift},   {Key::GameA, KeyCode::Mouse0},      {Key::GameB, KeyCode::Mouse1},
        {Key::GameOptionMenu, Letter('R')},
    };
}

GameKeyboardInput::DataList GameKeyboardInput::SteamAZERTYInputB()
{
    return {
        {Key::GameSelect, Letter('B')},     {Key::GameDispSize, Letter('P')},   {Key::GameLeft, Letter('K')},
        {Key::GameDown, Letter('L')},       {Key::GameRight, Letter('M')},      {Key::GameA, Letter('N')},
        {Key::GameUp, Letter('O')},         {Key::GameGameSpeed, Letter('I')},  {Key::GameStart, Letter('V')},
        {Key::GameB, KeyCode::RightShift},  {Key::GameA, KeyCode::Mouse0},      {Key::GameB, KeyCode::Mouse1},
        {Key::GameOptionMenu, Letter('R')},
    };
}

GameKeyboardInput::DataList GameKeyboardInput::SteamQWERTZInputA()
{
    return {
        {Key::GameLeft, Letter('A')},       {Key::GameSelect, Letter('C')},     {Key::GameRight, Letter('D')},
        {Key::GameDispSize, Letter('E')},   {Key::GameGameSpeed, Letter('Q')},  {Key::GameOptionMenu, Letter('R')},
        {Key::GameDown, Letter('S')},       {Key::GameStart, Letter('V')},      {Key::GameUp, Letter('W')},
        {Key::GameA, Letter('X')},          {Key::GameB, KeyCode::LeftShift},   {Key::GameA, KeyCode::Mouse0},
        {Key::GameB, KeyCode::Mouse1},
    };
}

GameKeyboardInput::DataList GameKeyboardInput::SteamQWERTZInputB()
{
    return SteamQWERTInputB();
}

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
