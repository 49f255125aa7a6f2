/*
 * Translates between cartridge indices and image names through one table, in which a name's
 * position is its enum value.
 */
#include "host/GameTitle.h"

#include <array>

namespace {

constexpr std::array<const char*, static_cast<std::size_t>(GameTitle::_Count)> kImageNames{"Qrn1", "Qrn2", "Qrn3",
                                                                                           "Wtb1", "Wtb2", "Wtb3"};

}  // namespace

std::string GameTitleImageName(GameTitle title)
{
    const auto index = static_cast<std::int32_t>(title);
    // Compared as signed, so a negative value is caught before the cast to an unsigned array
    // index.
    if (index < 0 || index >= static_cast<std::int32_t>(kImageNames.size())) return "";
    return kImageNames[static_cast<std::size_t>(index)];
}

std::optional<GameTitle> GameTitleOfImageName(std::string_view name)
{
    for (std::size_t i = 0; i < kImageNames.size(); ++i)
        if (name == kImageNames[i]) return static_cast<GameTitle>(i);
    return std::nullopt;
}
