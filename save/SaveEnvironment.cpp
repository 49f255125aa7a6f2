/*
 * Keeps the one installed set of answers in a function-local slot and falls back to built-in
 * defaults while that slot is empty.
 */
#include "save/SaveEnvironment.h"

namespace {

// An English device; no dialog opens, so nothing waits for one to close.
class DefaultEnvironment : public SaveEnvironment {
public:
    bool IsApplicationLanguageJapanese() override { return false; }
    void OpenOkDialog(std::int32_t, std::int32_t, DialogClosed) override {}
};

std::unique_ptr<SaveEnvironment>& Installed()
{
    static std::unique_ptr<SaveEnvironment> installed;
    return installed;
}

}  // namespace

SaveEnvironment& SaveEnvironment::Current()
{
    static DefaultEnvironment defaults;
    if (const auto& installed = Installed()) return *installed;
    return defaults;
}

// Destroys the previously installed object, so a reference obtained earlier from Current() must
// not be used afterwards.
void SaveEnvironment::Install(std::unique_ptr<SaveEnvironment> environment) { Installed() = std::move(environment); }

bool SaveEnvironment::IsInstalled() { return Installed() != nullptr; }
