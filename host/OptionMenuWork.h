#pragma once

#include <cstdint>

// Where the option menu was opened from.
enum class OptionMenuType : std::int32_t { MainTitle = 0, TitleSelect = 1, GameMain = 2 };

// The request record of one opening of the option menu: the menu sets a flag
// and its opener, which polls the record every frame, changes screens.
struct OptionMenuWork {
    bool mainTitleBack = false;
    bool titleSelectBack = false;
};
