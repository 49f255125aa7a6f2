#pragma once

#include <array>
#include <cstdint>

// Fixed timings and lists that several screens share.
namespace ConstParams {

namespace Common {
inline constexpr float FadeInTime = 0.4f;
inline constexpr float FadeOutTime = 0.4f;
inline constexpr float MenuBgmFadeOutTime = 0.5f;
}  // namespace Common

namespace ScrollText {
inline constexpr float StartWait = 1.0f;      // seconds
inline constexpr float ScrollSpeed = 80.0f;   // pixels a second
inline constexpr float InHighSpeed = 2000.0f; // pixels a second
}  // namespace ScrollText

namespace Logo {
inline constexpr float FadeTime = 1.0f;
inline constexpr float SkipFadeTime = 0.5f;
inline constexpr float WaitTime = 3.0f;
inline constexpr float WaitTimeCaution = 8.0f;
inline constexpr float WaitTimeGuideline = 2.0f;
}  // namespace Logo

namespace AppName {
inline constexpr const char* JapaneseAppFullName = "Zolt COLLECTION";
}  // namespace AppName

namespace OptionMenu {
// The option menu's buttons.
enum class ButtonType : std::int32_t {
    Language = 0,
    BackMainTitle = 1,
    BackTitleSelect = 2,
    OpManual = 3,
    WallpaperSelect = 4,
    VPadOnOff = 5,
    VPadPosition = 6,
    Credit = 7,
    License = 8,
    GBMode = 9,
    Volume = 10,
    DisplayConfig = 11,
    GameQuit = 12,
    OpManualMenu = 13,
};

// The buttons shown, top to bottom, for each place the menu opens from.
inline constexpr std::array<ButtonType, 5> MainTitle{
    ButtonType::GBMode, ButtonType::Volume, ButtonType::Credit, ButtonType::License, ButtonType::Language};
inline constexpr std::array<ButtonType, 6> TitleSelect{ButtonType::GBMode,        ButtonType::Volume,
                                                       ButtonType::BackMainTitle, ButtonType::Credit,
                                                       ButtonType::License,       ButtonType::Language};
inline constexpr std::array<ButtonType, 8> GameMain{
    ButtonType::WallpaperSelect, ButtonType::GBMode,        ButtonType::VPadPosition,    ButtonType::Volume,
    ButtonType::OpManual,        ButtonType::BackMainTitle, ButtonType::BackTitleSelect, ButtonType::Language};
}  // namespace OptionMenu

}  // namespace ConstParams
