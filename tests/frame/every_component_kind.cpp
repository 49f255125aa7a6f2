// The stand-in layout tests walk every layout under assets/, the layouts of
// the folders above the frame among them, so their program registers every
// folder's component kinds before the first test.
#include <gtest/gtest.h>

#include "app/Application.h"

namespace {

class EveryComponentKind : public ::testing::Environment {
public:
    void SetUp() override { app::RegisterComponents(); }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new EveryComponentKind);

}  // namespace
