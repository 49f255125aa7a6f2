/*
 * Takes diagnostic calls from the rest of the program and discards them in inline static
 * functions. What work there is happens at the call site: the arguments are evaluated, their
 * number and types pick an overload, and the Message and Args forms wrap values in std::any on the
 * way in. Control then comes straight back to the caller.
 */
#pragma once

#include <any>
#include <exception>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Renderer.h"
#include "platform/Serialization.h"

// The application's diagnostics facade: logging at four levels, assertions,
// lines and rays for a scene view, a break request and a console clear.
// Every operation returns at once and does nothing: the application has no
// logging, and it shows failures to the user instead. A failed assertion does
// not stop anything. The operations keep no state, so any thread may call
// them.
//
// A message is a value of any kind; a context is the scene object it is
// about (may be none); `args` are the values a format names.
class Debug {
public:
    using Message = std::any;
    using Context = const platform::Object*;
    using Args = std::vector<std::any>;
    using Vector3 = platform::Vector3;
    using Color = platform::Color;

    Debug() = delete;

    // The casts to void only mark the parameters as used, which keeps unused-parameter warnings
    // away. Unlike the standard assert macro under NDEBUG, this is a real function, so
    // Assert(Init()) still runs Init() and side effects in the condition are kept.
    static void Assert(bool condition) { (void)condition; }
    // A pointer to a class derived from platform::Object lands here rather than in the Message
    // form, because a pointer conversion ranks above building a std::any.
    static void Assert(bool condition, Context context) { (void)condition, (void)context; }
    static void Assert(bool condition, const std::string& message) { (void)condition, (void)message; }
    // Needed for string literals: without this form a literal could become a std::string or a
    // std::any equally well, and the call would be ambiguous.
    static void Assert(bool condition, const char* message) { (void)condition, (void)message; }
    static void Assert(bool condition, const Message& message) { (void)condition, (void)message; }
    static void Assert(bool condition, const std::string& message, Context context)
    {
        (void)condition, (void)message, (void)context;
    }
    static void Assert(bool condition, const char* message, Context context) { (void)condition, (void)message, (void)context; }
    static void Assert(bool condition, const Message& message, Context context)
    {
        (void)condition, (void)message, (void)context;
    }
    // Nothing parses the format, so a count of args that does not match its placeholders goes
    // unnoticed.
    static void Assert(bool condition, const std::string& format, const Args& args) { (void)condition, (void)format, (void)args; }
    static void AssertFormat(bool condition, const std::string& format, const Args& args)
    {
        (void)condition, (void)format, (void)args;
    }
    static void AssertFormat(bool condition, Context context, const std::string& format, const Args& args)
    {
        (void)condition, (void)context, (void)format, (void)args;
    }

    // Execution runs on past this call, so the code after it must cope with the state that led
    // here.
    static void Break() {}
    static void ClearDeveloperConsole() {}
    static void DebugBreak() {}

    static void DrawLine(Vector3 start, Vector3 end) { (void)start, (void)end; }
    static void DrawLine(Vector3 start, Vector3 end, Color color) { (void)start, (void)end, (void)color; }
    static void DrawLine(Vector3 start, Vector3 end, Color color, float duration)
    {
        (void)start, (void)end, (void)color, (void)duration;
    }
    static void DrawLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest)
    {
        (void)start, (void)end, (void)color, (void)duration, (void)depthTest;
    }
    static void DrawRay(Vector3 start, Vector3 dir) { (void)start, (void)dir; }
    static void DrawRay(Vector3 start, Vector3 dir, Color color) { (void)start, (void)dir, (void)color; }
    static void DrawRay(Vector3 start, Vector3 dir, Color color, float duration)
    {
        (void)start, (void)dir, (void)color, (void)duration;
    }
    static void DrawRay(Vector3 start, Vector3 dir, Color color, float duration, bool depthTest)
    {
        (void)start, (void)dir, (void)color, (void)duration, (void)depthTest;
    }

    // A literal is held in the std::any as a const char*, while a std::string is copied into it,
    // so a call in a hot loop can still cost an allocation though nothing reads the message. A
    // move-only value does not compile, since std::any needs a copyable type.
    static void Log(const Message& message) { (void)message; }
    static void Log(const Message& message, Context context) { (void)message, (void)context; }
    static void LogWarning(const Message& message) { (void)message; }
    static void LogWarning(const Message& message, Context context) { (void)message, (void)context; }
    static void LogError(const Message& message) { (void)message; }
    static void LogError(const Message& message, Context context) { (void)message, (void)context; }
    static void LogAssertion(const Message& message) { (void)message; }
    static void LogAssertion(const Message& message, Context context) { (void)message, (void)context; }

    static void LogFormat(const std::string& format, const Args& args) { (void)format, (void)args; }
    // The context stands before the format here, whereas Log takes it last.
    static void LogFormat(Context context, const std::string& format, const Args& args) { (void)context, (void)format, (void)args; }
    static void LogWarningFormat(const std::string& format, const Args& args) { (void)format, (void)args; }
    static void LogWarningFormat(Context context, const std::string& format, const Args& args)
    {
        (void)context, (void)format, (void)args;
    }
    static void LogErrorFormat(const std::string& format, const Args& args) { (void)format, (void)args; }
    static void LogErrorFormat(Context context, const std::string& format, const Args& args)
    {
        (void)context, (void)format, (void)args;
    }
    static void LogAssertionFormat(const std::string& format, const Args& args) { (void)format, (void)args; }
    static void LogAssertionFormat(Context context, const std::string& format, const Args& args)
    {
        (void)context, (void)format, (void)args;
    }

    // The exception is neither rethrown nor kept, so a catch block that only calls this swallows
    // the error.
    static void LogException(const std::exception& exception) { (void)exception; }
    static void LogException(const std::exception& exception, Context context) { (void)exception, (void)context; }
};
