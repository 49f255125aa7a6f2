#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The cartridge index: the title (Zolt1, Zolt2, Zolt3) + 3 x the edition
// (Japanese, English). Not the settings' SystemSave::GameTitle, which names
// the title alone.
enum class GameTitle : std::int32_t { Qrn1 = 0, Qrn2 = 1, Qrn3 = 2, Wtb1 = 3, Wtb2 = 4, Wtb3 = 5, _Count = 6 };

// The cartridge image name of a title ("Qrn1" .. "Wtb3"); "" for a value
// outside 0 .. 5.
std::string GameTitleImageName(GameTitle title);
// The title of an image name; none for any other name.
std::optional<GameTitle> GameTitleOfImageName(std::string_view name);
