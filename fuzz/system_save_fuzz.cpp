// Reads a "System.dat" text as start-up does (the JSON record, the settings
// record, the repairs), writes the record back and reads that again: the two
// records are equal and writing the second gives the same text. The window
// mode (ScreenType) is written but never read back (it is the platform's at
// load time), so the second record takes the first one's before the two are
// compared.
// Seeds: fuzz/seeds/system_save/.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "save/SaveDataManager.h"
#include "save/SystemSaveData.h"
#include "save/SystemSaveDataJson.h"

namespace {

std::optional<SystemSaveData> Read(std::string_view text)
{
    try {
        const SystemSaveDataJson json = SystemSaveDataJson::FromText(text);
        SystemSaveData record;
        json.Export(record);
        record.Validate();
        return record;
    } catch (const SystemSaveDataJson::FormatError&) {
        return std::nullopt;
    }
}

std::string Write(const SystemSaveData& record)
{
    SystemSaveDataJson json;
    json.Import(record);
    return json.ToText();
}

[[noreturn]] void Fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "%s\nwritten: %s\n", what, text.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // What the store refuses before the reader sees it.
    if (size == 0 || size > SaveDataManager::SystemSaveFileLimit || data[0] != '{') return 0;
    const std::optional<SystemSaveData> first = Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!first) return 0;

    const std::string written = Write(*first);
    std::optional<SystemSaveData> second = Read(written);
    if (!second) Fail("the written text does not read back", written);
    second->ScreenType = first->ScreenType;
    if (!(*second == *first)) Fail("the record read back differs", written);
    if (Write(*second) != written) Fail("writing the record read back gives another text", written);
    return 0;
}
