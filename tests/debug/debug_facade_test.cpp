// The diagnostics facade: every operation returns and leaves no trace.
#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debug/Debug.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"

namespace {

// Calls the assertion, drawing, logging and exception operations of the diagnostics facade one
// after another, then checks that they left nothing behind. Each overload is named separately, so
// a missing or ambiguous one stops the build rather than the run. The run itself covers the rest:
// a false condition, a break or a logged error must return to the next line, print nothing and add
// nothing to the engine's exception count. Captured output is read only after the last facade
// call, and the engine lives until the end because the context object was created under it.
TEST(DebugFacade, EveryOperationRunsSilentlyAndAFailedAssertionGoesOn)
{
    // Comes before GameObject::Create and before the capture starts, so whatever start-up prints
    // is not counted against the facade.
    platform::Engine engine(std::make_unique<platform::HeadlessBackend>());
    const platform::GameObject* context = platform::GameObject::Create("context");
    const std::string text = "message";
    const std::any value = 42;
    const Debug::Args args{1, std::string("two")};
    const platform::Vector3 a{1, 2, 3}, b{4, 5, 6};
    const platform::Color red{1, 0, 0, 1};
    const std::runtime_error error("thrown");

    // From here both streams are collected until the matching GetCaptured calls, so a single stray
    // character from any call between fails the test.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The false pass is the one that matters: an assertion that aborted or threw would end the
    // test here. The true pass shows that the same overloads are silent on success too.
    for (bool condition : {false, true}) {
        Debug::Assert(condition);
        Debug::Assert(condition, context);
        Debug::Assert(condition, text);
        // A literal is neither a std::string nor a std::any, so this form checks that the
        // overloads take one without ambiguity.
        Debug::Assert(condition, "literal");
        Debug::Assert(condition, value);
        Debug::Assert(condition, text, context);
        Debug::Assert(condition, "literal", context);
        Debug::Assert(condition, value, context);
        Debug::Assert(condition, "{0} {1}", args);
        Debug::AssertFormat(condition, "{0} {1}", args);
        Debug::AssertFormat(condition, context, "{0} {1}", args);
    }
    Debug::Break();
    Debug::ClearDeveloperConsole();
    Debug::DebugBreak();
    Debug::DrawLine(a, b);
    Debug::DrawLine(a, b, red);
    Debug::DrawLine(a, b, red, 1.5f);
    Debug::DrawLine(a, b, red, 1.5f, false);
    Debug::DrawRay(a, b);
    Debug::DrawRay(a, b, red);
    Debug::DrawRay(a, b, red, 1.5f);
    Debug::DrawRay(a, b, red, 1.5f, true);
    using Plain = void (*)(const Debug::Message&);
    // The cast picks the one-argument overload out of each overloaded name; without it the address
    // would be ambiguous.
    for (Plain log : {static_cast<Plain>(&Debug::Log), static_cast<Plain>(&Debug::LogWarning),
                      static_cast<Plain>(&Debug::LogError), static_cast<Plain>(&Debug::LogAssertion)}) {
        log(value);
        log(std::string("text"));
    }
    for (auto log : {static_cast<void (*)(const Debug::Message&, Debug::Context)>(&Debug::Log),
                     static_cast<void (*)(const Debug::Message&, Debug::Context)>(&Debug::LogWarning),
                     static_cast<void (*)(const Debug::Message&, Debug::Context)>(&Debug::LogError),
                     static_cast<void (*)(const Debug::Message&, Debug::Context)>(&Debug::LogAssertion)})
        log(value, context);
    for (auto log : {static_cast<void (*)(const std::string&, const Debug::Args&)>(&Debug::LogFormat),
                     static_cast<void (*)(const std::string&, const Debug::Args&)>(&Debug::LogWarningFormat),
                     static_cast<void (*)(const std::string&, const Debug::Args&)>(&Debug::LogErrorFormat),
                     static_cast<void (*)(const std::string&, const Debug::Args&)>(&Debug::LogAssertionFormat)})
        log("{0}", args);
    for (auto log : {static_cast<void (*)(Debug::Context, const std::string&, const Debug::Args&)>(&Debug::LogFormat),
                     static_cast<void (*)(Debug::Context, const std::string&, const Debug::Args&)>(&Debug::LogWarningFormat),
                     static_cast<void (*)(Debug::Context, const std::string&, const Debug::Args&)>(&Debug::LogErrorFormat),
                     static_cast<void (*)(Debug::Context, const std::string&, const Debug::Args&)>(&Debug::LogAssertionFormat)})
        log(context, "{0}", args);
    Debug::LogException(error);
    Debug::LogException(error, context);
    // A null context has to be accepted like a real one.
    Debug::LogError(std::string("no context"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The two LogException calls must not be counted as exceptions that the engine caught.
    EXPECT_EQ(engine.ExceptionCount(), 0);
    // Runs after the streams were read, so shutdown output cannot fail the checks above.
    engine.Shutdown();
}

}  // namespace
