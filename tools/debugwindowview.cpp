// debugwindowview: the debug window in a window over the running frame, its
// view bound and its group holding one item of every kind, to try the window
// by hand and to drive it from tests. Prints each callback of the items.
// Not one of the application's screens.
//
//   debugwindowview [--frames N] [--size WxH] [--assets DIR] [--click X,Y@FRAME]...
//                   [--key NAME@FRAME]... [--drag X,Y,X2,Y2@FRAME]... [--screenshot FILE[@FRAME]]...
//
// F1 (or four touches) opens the window and gives it the focus; the mouse
// works its controls and handles. While it has the focus the arrow keys,
// Return (decide), Escape (back), F2 / F3 (L / R) and F4 / F5 (X / Y) are
// its menu keys.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Application.h"
#include "app/Options.h"
#include "debug/DebugWindow.h"
#include "debug/DebugWindowCanvasView.h"
#include "frame/SystemManager.h"
#include "frame/ViewManager.h"
#include "input/GameInputManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/KeyCode.h"
#include "platform/Screen.h"
#include "platform/TempDataFolder.h"
#include "platform/assets/AssetLoader.h"
#include "platform/sdl/SdlBackend.h"

#ifndef GB_DEFAULT_ASSETS
// Used when --assets is not given and the build defines no folder of its own.
#define GB_DEFAULT_ASSETS "assets"
#endif

namespace {

using platform::HostEvent;
using platform::KeyCode;

// ---- the command line ------------------------------------------------------------

struct KeyPress {
    KeyCode key;
    // The key goes down in this frame and up in the next one.
    int frame;
};

// A press at (x, y), moved to (x2, y2) over four frames, released there.
struct Drag {
    int x, y, x2, y2;
    // Frame of the press. The moves take the next four frames and the release the one after: a
    // drag at frame 10 ends at frame 15.
    int frame;
};
constexpr int kDragSteps = 4;

// Filled by TakeKey and TakeDrag while app::ParseOptions runs and read by main afterwards; those
// handlers leave their app::Options argument unused.
std::vector<KeyPress> g_keys;
std::vector<Drag> g_drags;

// The names of platform::KeyCode.
std::optional<KeyCode> KeyByName(const std::string& name)
{
    // Names that are neither a prefix with a number nor a single letter; those two forms are
    // worked out below.
    static const std::pair<const char*, KeyCode> named[] = {
        {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},           {"Return", KeyCode::Return},
        {"Escape", KeyCode::Escape},       {"Space", KeyCode::Space},       {"Delete", KeyCode::Delete},
        {"UpArrow", KeyCode::UpArrow},     {"DownArrow", KeyCode::DownArrow}, {"RightArrow", KeyCode::RightArrow},
        {"LeftArrow", KeyCode::LeftArrow}, {"CapsLock", KeyCode::CapsLock}, {"RightShift", KeyCode::RightShift},
        {"LeftShift", KeyCode::LeftShift}, {"RightControl", KeyCode::RightControl},
        {"LeftControl", KeyCode::LeftControl}, {"RightAlt", KeyCode::RightAlt}, {"LeftAlt", KeyCode::LeftAlt},
        {"AltGr", KeyCode::AltGr},
    };
    for (const auto& [n, k] : named)
        if (name == n) return k;
    // Matches a prefix followed by one or two digits and adds the number to `first`, so the keys
    // of a row must have consecutive enum values. F counts from 1, the others from 0: "F3" gives
    // F1 + 2 and "Alpha3" gives Alpha0 + 3, while "F0", "F16" and "Alpha10" give nothing.
    auto numbered = [&](const char* prefix, int first, int count) -> std::optional<KeyCode> {
        const std::string p = prefix;
        // A bare prefix is no match, which lets "F" alone fall through to the letter test below.
        if (name.size() <= p.size() || name.compare(0, p.size(), p) != 0) return std::nullopt;
        const std::string digits = name.substr(p.size());
        if (digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        const int n = std::stoi(digits);
        if (n < (p == "F" ? 1 : 0) || n >= (p == "F" ? 1 : 0) + count) return std::nullopt;
        return static_cast<KeyCode>(first + n - (p == "F" ? 1 : 0));
    };
    if (auto k = numbered("Alpha", static_cast<int>(KeyCode::Alpha0), 10)) return k;
    if (auto k = numbered("Keypad", static_cast<int>(KeyCode::Keypad0), 10)) return k;
    if (auto k = numbered("F", static_cast<int>(KeyCode::F1), 15)) return k;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return platform::LetterKey(name[0]);
    return std::nullopt;
}

bool ParseCount(const std::string& text, int& out)
{
    // At most nine digits, so the value stays within a 32-bit int and std::stoi does not throw. A
    // sign is refused, and `out` is left as it was on failure.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stoi(text);
    return true;
}

bool TakeKey(app::Options&, const std::string& v, std::string& error)
{
    const auto at = v.rfind('@');
    KeyPress press{KeyCode::None, 0};
    // Without an '@' the key stays empty, and the test below then stops before it uses `at` as a
    // position.
    std::optional<KeyCode> key = at == std::string::npos ? std::nullopt : KeyByName(v.substr(0, at));
    if (!key || !ParseCount(v.substr(at + 1), press.frame)) {
        error = "--key needs NAME@FRAME (a key name such as F1, UpArrow, Return, A, Alpha1)";
        return false;
    }
    press.key = *key;
    g_keys.push_back(press);
    return true;
}

bool TakeDrag(app::Options&, const std::string& v, std::string& error)
{
    const auto at = v.rfind('@');
    Drag d{};
    std::vector<int> numbers;
    bool ok = at != std::string::npos && ParseCount(v.substr(at + 1), d.frame);
    // Walks the comma-separated pieces up to the '@'. For "10,20,30,40@5" the '@' is at 11 and the
    // pieces start at 0, 3, 6 and 9; the last finds no comma, ends at the '@' and leaves the loop.
    // `start` may equal `at`, so that a trailing comma gives an empty piece, which ParseCount
    // refuses.
    for (std::size_t start = 0; ok && start <= at;) {
        const std::size_t comma = v.find(',', start);
        const std::size_t end = comma == std::string::npos || comma > at ? at : comma;
        int n = 0;
        ok = ParseCount(v.substr(start, end - start), n);
        numbers.push_back(n);
        start = end + 1;
        if (end == at) break;
    }
    if (!ok || numbers.size() != 4) {
        error = "--drag needs X,Y,X2,Y2@FRAME (window pixels from the top-left corner)";
        return false;
    }
    d.x = numbers[0], d.y = numbers[1], d.x2 = numbers[2], d.y2 = numbers[3];
    g_drags.push_back(d);
    return true;
}

// The application's entries for the options the tool shares with it, then
// the tool's own.
std::vector<app::OptionSpec> Table()
{
    std::vector<app::OptionSpec> table;
    // Copies whole entries, handlers included, so the shared options land in app::Options just as
    // they do for the application. A name that its table lacks is left out without an error.
    for (const app::OptionSpec& spec : app::OptionTable())
        for (const char* name : {"--frames", "--size", "--assets", "--click", "--screenshot", "--help"})
            if (std::string(spec.name) == name) table.push_back(spec);
    table.push_back({"--key", "NAME@FRAME", "hold the key NAME (F1, UpArrow, Return, ...) for FRAME", true, nullptr, TakeKey});
    table.push_back({"--drag", "X,Y,X2,Y2@FRAME", "press at X,Y at FRAME, move to X2,Y2 over 4 frames, release", true,
                     nullptr, TakeDrag});
    return table;
}

void Say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    // Output to a pipe is buffered in blocks; the flush lets a test read each line as it happens.
    std::fflush(stdout);
}

// ---- the window ------------------------------------------------------------------

// The window back end with the scripted input of the command line: events
// queued for a frame are reported with the window's own.
class ScriptedWindow : public platform::SdlBackend {
public:
    using SdlBackend::SdlBackend;

    // Events wait in m_queue until the next PollEvents, which hands them on and empties the queue,
    // so each is reported once.
    void Queue(HostEvent::Type type, int code, float x = 0, float y = 0) { m_queue.push_back(HostEvent{type, code, x, y}); }
    // A point in window pixels from the top-left corner as a screen position.
    void Pointer(HostEvent::Type mouse, HostEvent::Type touch, int x, int y)
    {
        // Options count y from the top, screen positions from the bottom: in a window 540 high, y
        // 40 becomes 500. The height is read at each call, so a changed window size is taken into
        // account.
        const float sx = static_cast<float>(x), sy = static_cast<float>(platform::Screen::Height() - y);
        // The pointer moves first, so the press or release that follows happens at its own point.
        // A drag step passes MouseMove as `mouse`, and the test below keeps that move from being
        // queued twice.
        Queue(HostEvent::Type::MouseMove, 0, sx, sy);
        if (mouse != HostEvent::Type::MouseMove) Queue(mouse, 0, sx, sy);
        Queue(touch, 0, sx, sy);
    }
    void PollEvents(std::vector<HostEvent>& events) override
    {
        // The base runs first, so the window's own events stay ahead of the scripted ones.
        SdlBackend::PollEvents(events);
        events.insert(events.end(), m_queue.begin(), m_queue.end());
        m_queue.clear();
    }

private:
    std::vector<HostEvent> m_queue;
};

// The window's menu keys from the keyboard (the phone's providers report none).
class KeyboardKeys : public GameInputManager::IInput {
public:
    // Nothing to set up, refresh or free: GetKeyState asks platform::Input anew on each call.
    void Initialize() override {}
    void Update() override {}
    void Release() override {}
    GameInputManager::KeyState GetKeyState() override
    {
        using K = GameInputManager::Key;
        // Counts on from F1, so f(2) is F1 + 1; this needs the function keys to be consecutive in
        // KeyCode.
        auto f = [](int n) { return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1); };
        const std::pair<KeyCode, K> map[] = {
            {KeyCode::UpArrow, K::Up}, {KeyCode::DownArrow, K::Down}, {KeyCode::LeftArrow, K::Left},
            {KeyCode::RightArrow, K::Right}, {KeyCode::Return, K::Decide}, {f(2), K::L}, {f(3), K::R},
            {f(4), K::X}, {f(5), K::Y},
        };
        GameInputManager::KeyState state;
        // Keys add up, so two held together are both in the state.
        for (const auto& [code, key] : map)
            if (platform::Input::GetKey(code)) state.Set(key);
        return state;
    }
};

// Binds the view, and once its layout is in, fills the window.
class Harness : public platform::Component {
protected:
    // Works in steps over several frames: the first call binds and loads the view, later calls
    // look for its window, and the call that finds it fills it. After that m_filled leaves just
    // the frame count running.
    void Update() override
    {
        ++m_frame;
        if (!m_view) {
            // This branch runs once, so the input manager has to exist by the first Update; the
            // provider is not offered again later.
            if (GameInputManager* input = GameInputManager::Instance()) input->SetMainProvider(std::make_unique<KeyboardKeys>());
            m_view = ViewManager::Bind<DebugWindowCanvasView>();
            m_view->Load(SystemManager::UIRoot());
            return;
        }
        if (m_filled) return;
        DebugWindow* window = m_view->Window();
        // No window until the layout is in; the next frame tries again.
        if (!window) return;
        m_filled = true;
        window->SetOnCloseWindow([] { Say("closed"); });
        Fill(window->ContentsGroup());
        // Printed after Fill, so a test that waits for this line finds the items already added.
        Say("ready");
    }
    void OnDestroy() override
    {
        if (!m_view) return;
        // The callback goes before the view does, so an unload that closes the window prints no
        // "closed".
        if (DebugWindow* window = m_view->Window()) window->SetOnCloseWindow(nullptr);
        m_view->Unload();
        ViewManager::Unbind<DebugWindowCanvasView>();
        m_view.reset();
    }

private:
    // Several callbacks capture `this` and read m_clicks or m_frame when called, so the texts
    // follow the current values. The items must therefore not outlive this component; OnDestroy
    // unloads the view that holds them.
    void Fill(DebugWindow::Group& group)
    {
        using W = DebugWindow;
        // The count goes up before it is printed: the first click prints "button 1", and the text
        // reads "Count 1" from then on.
        group.Add(W::Button()->Text([this] { return "Count " + std::to_string(m_clicks); })->OnClick([this] {
            Say("button " + std::to_string(++m_clicks));
        }));
        group.Add(W::Label()->Label([this] { return "frame " + std::to_string(m_frame); }));
        group.Add(W::Dropdown()
                      ->Options(std::vector<std::string>{"Red", "Green", "Blue"})
                      ->OnValueChanged([](int i) { Say("dropdown " + std::to_string(i)); }));
        group.Add(W::Dropdown()
                      ->Options([this] {
                          std::vector<std::string> options;
                          // The list has m_clicks % 4 + 2 entries, which lets the first button
                          // change its length: 2 entries at no clicks, 5 at three, 2 again at
                          // four.
                          for (int i = 0; i <= m_clicks % 4 + 1; ++i) options.push_back("Option " + std::to_string(i));
                          return options;
                      })
                      ->OnValueChanged([](int i) { Say("options " + std::to_string(i)); }));
        group.Add(W::InputField()
                      ->Placeholder("digits")
                      ->OnValidate([](const std::string& text) {
                          // Keeps the digits and drops the rest: "1a2" comes back as "12".
                          std::string digits;
                          for (char c : text)
                              if (c >= '0' && c <= '9') digits += c;
                          return digits;
                      })
                      ->OnEndEdit([](const std::string& text) { Say("field " + text); }));
        group.Add(W::Slider()->OnValueChanged([](float v) { Say("slider " + W::ContentSlider::FormatValue(v)); }));
        // Prints "whole" where the slider above prints "slider", so the output tells the two
        // apart.
        group.Add(W::Slider()->MinMax(0.0f, 10.0f)->WholeNumbers(true)->Value(5.0f)->OnValueChanged([](float v) {
            Say("whole " + W::ContentSlider::FormatValue(v));
        }));
        group.Add(W::HorizontalGroup()
                      ->Add(W::Label()->Label("Toggle"))
                      ->Add(W::Toggle()->OnValueChanged([](bool on) { Say(on ? "toggle on" : "toggle off"); })));
        // The contents are added by the callback, not here; the line it prints shows when, and how
        // often, it runs.
        group.Add(W::Foldout()->Label("Foldout")->OnOpen([](DebugWindow::Group& inside) {
            Say("foldout filled");
            inside.Add(W::Label()->Label("Inside the foldout"));
            inside.Add(W::Button()->Text("Inner")->OnClick([] { Say("inner"); }));
        }));
        auto row = W::HorizontalGroup();
        // The lambda copies the pointer, which stays valid after the loop because it points to a
        // string literal.
        for (const char* name : {"A", "B", "C"})
            row->Add(W::Button()->Text(name)->OnClick([name] { Say(std::string("row ") + name); }));
        group.Add(row);
        auto pages = W::Page();
        for (int p = 1; p <= 3; ++p)
            pages->AddPage([p](DebugWindow::Group& page) {
                page.Add(W::Label()->Label("Page " + std::to_string(p)));
                page.Add(W::Button()->Text("Page button " + std::to_string(p))->OnClick([p] {
                    Say("page " + std::to_string(p));
                }));
            });
        group.Add(pages);
    }

    // Set by the first Update and cleared in OnDestroy; null also means that nothing has been
    // bound yet.
    std::shared_ptr<DebugWindowCanvasView> m_view;
    bool m_filled = false;
    // Counts the Updates of this component, so it is already 1 when the view is bound.
    int m_frame = 0;
    int m_clicks = 0;
};

// Exit status 2 marks a bad command line; a run that fails returns 1.
int Usage(const std::vector<app::OptionSpec>& table, const std::string& problem)
{
    std::fprintf(stderr, "debugwindowview: %s\n%s", problem.c_str(), app::Usage(table, "debugwindowview").c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<app::OptionSpec> table = Table();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    // Besides the returned options this fills g_keys and g_drags through the tool's own handlers.
    std::optional<app::Options> options = app::ParseOptions(args, error, table);
    if (!options) return Usage(table, error);
    if (options->help) {
        std::fputs(app::Usage(table, "debugwindowview").c_str(), stdout);
        return 0;
    }
    // A negative frame count means no end, so nothing can come too late. With --frames 10 the last
    // frame is 9, and a key at 10 is refused.
    for (const KeyPress& k : g_keys)
        if (options->frames >= 0 && k.frame >= options->frames) return Usage(table, "--key after the last frame");
    // The release must fall within the run: with --frames 20 a drag at 14 ends at 19 and passes,
    // one at 15 is refused.
    for (const Drag& d : g_drags)
        if (options->frames >= 0 && d.frame + kDragSteps + 1 >= options->frames)
            return Usage(table, "--drag does not end before the last frame");

    try {
        // Declared before the engine, so it is destroyed after it.
        platform::TempDataFolder data;  // nothing of the user's is read or written
        platform::SdlBackend::Options so;
        so.title = "debugwindowview";
        so.width = options->width > 0 ? options->width : 960;
        so.height = options->height > 0 ? options->height : 540;
        auto backend = std::make_unique<ScriptedWindow>(so);
        // The engine takes over the back end below; this plain pointer is kept for queueing input
        // and asking for screenshots.
        ScriptedWindow* window = backend.get();
        platform::Engine engine(std::move(backend));
        app::RegisterComponents();
        platform::AssetLoader::SetRoot(options->assets.empty() ? GB_DEFAULT_ASSETS : options->assets);
        // The hook and the scene have to be registered before Boot, which starts the scene by its
        // name.
        engine.AddStartHook(&SystemManager::InitializeBootAction);
        engine.RegisterScene("DebugWindow", [] { platform::GameObject::Create("Harness")->AddComponent<Harness>(); });
        engine.Boot("DebugWindow");

        using T = HostEvent::Type;
        // Screenshots that could not be written or copied; they do not stop the run but make the
        // exit status 1.
        int failures = 0;
        for (int frame = 0; options->frames < 0 || frame < options->frames; ++frame) {
            // Input is queued before RunFrame, so that it belongs to the frame about to run. A
            // click is pressed in its frame and released in the next.
            for (const app::Click& c : options->clicks) {
                if (c.frame == frame) window->Pointer(T::MouseDown, T::TouchDown, c.x, c.y);
                if (c.frame + 1 == frame) window->Pointer(T::MouseUp, T::TouchUp, c.x, c.y);
            }
            for (const KeyPress& k : g_keys) {
                if (k.frame == frame) window->Queue(T::KeyDown, static_cast<int>(k.key));
                if (k.frame + 1 == frame) window->Queue(T::KeyUp, static_cast<int>(k.key));
            }
            for (const Drag& d : g_drags) {
                // Negative before the drag starts and above 5 once it is over; none of the tests
                // below match then.
                const int step = frame - d.frame;
                if (step == 0) window->Pointer(T::MouseDown, T::TouchDown, d.x, d.y);
                if (step >= 1 && step <= kDragSteps) {
                    // Multiplies before dividing, since step / 4 alone would be 0 in whole
                    // numbers. From 100 to 200 the steps give 125, 150, 175 and 200, so the last
                    // move is exactly on the end point.
                    const int x = d.x + (d.x2 - d.x) * step / kDragSteps, y = d.y + (d.y2 - d.y) * step / kDragSteps;
                    window->Pointer(T::MouseMove, T::TouchMove, x, y);
                }
                if (step == kDragSteps + 1) window->Pointer(T::MouseUp, T::TouchUp, d.x2, d.y2);
            }
            // One request is made per frame, for the first file named; other files for the same
            // frame become copies of it.
            std::string first;
            for (const app::Screenshot& s : options->screenshots)
                if (options->FrameOf(s) == frame && first.empty()) first = s.file;
            if (!first.empty()) window->RequestScreenshot(first);
            if (!engine.RunFrame()) break;
            if (first.empty()) continue;
            // Without the first file there is nothing to copy, so the whole frame counts as one
            // failure.
            if (!window->ScreenshotWritten()) {
                ++failures;
                continue;
            }
            for (const app::Screenshot& s : options->screenshots) {
                // Names equal to the first are passed over, as copying a file onto itself is an
                // error.
                if (options->FrameOf(s) != frame || s.file == first) continue;
                std::error_code copyError;
                // With an error_code a failed copy is counted instead of throwing and ending the
                // run.
                std::filesystem::copy_file(first, s.file, std::filesystem::copy_options::overwrite_existing, copyError);
                if (copyError) ++failures;
            }
        }
        engine.Shutdown();
        return failures > 0 ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "debugwindowview: %s\n", e.what());
        return 1;
    }
}
