// dialogview: opens one of the shared dialogs in a window over the running
// frame (system object, common screen, stand-in assets) and prints how it was
// answered, to try the dialogs by hand and to drive them from tests. Not one
// of the application's screens.
//
//   dialogview [options] KIND      KIND: ok, yesno, decidecancel, list, scroll
//
// Touch the buttons with the mouse; Escape is the back key. Without --frames
// the dialog opens again after each answer until the window is closed.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "frame/CommonScreen.h"
#include "frame/DialogScreen.h"
#include "frame/FadeView.h"
#include "frame/GameScreenManager.h"
#include "frame/MessageManager.h"
#include "frame/ScrollDialog.h"
#include "frame/SubMenu.h"
#include "frame/SystemManager.h"
#include "platform/Engine.h"
#include "tools/ToolArgs.h"
#include "platform/Screen.h"
#include "platform/TempDataFolder.h"
#include "platform/assets/AssetLoader.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/RectTransform.h"
#include "save/SaveDataManager.h"

#ifndef GB_DEFAULT_ASSETS
// The folder used when neither the build nor --assets names another.
#define GB_DEFAULT_ASSETS "assets"
#endif

namespace {

constexpr const char* kUsage =
    "usage: dialogview [--assets DIR] [--size WxH] [--frames N] [--japanese] [--press N]... [--click X,Y]...\n"
    "                  [--shot FILE] KIND\n"
    "  KIND            ok, yesno, decidecancel (a modal dialog), list (a pick-one list), scroll (a text dialog)\n"
    "  --size WxH      the window (default 960x540; taller than wide shows the portrait arrangement)\n"
    "  --frames N      end after N frames (default: when the window closes)\n"
    "  --japanese      the menu texts in Japanese\n"
    "  --press N       once the dialog takes input, touch its button N (the list: row N; -1: its back\n"
    "                  button; scroll: its close button); several: one after another\n"
    "  --click X,Y     the same at a point, pixels from the window's top-left corner\n"
    "  --shot FILE     write the window to a PNG file when the dialog first takes input\n";

// Returns the exit status, so main can report a bad command line in one statement; 2 sets it apart
// from the 1 of a failed run.
int Usage(const std::string& problem)
{
    std::fprintf(stderr, "dialogview: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

using tools::ParseNumber;
using tools::ParsePair;

// One touch to make: a control of the dialog, or a point.
struct Press {
    // Chooses which fields count: --click sets it and fills x and y, --press leaves it false and
    // fills index.
    bool atPoint = false;
    int index = 0;
    int x = 0, y = 0;
};

// The names printed after "answer ", as in "answer Positive". A value outside the listed ones
// gives "?".
const char* IdName(DialogButtonId id)
{
    switch (id) {
    case DialogButtonId::None: return "None";
    case DialogButtonId::Positive: return "Positive";
    case DialogButtonId::Negative: return "Negative";
    case DialogButtonId::BackButton: return "BackButton";
    case DialogButtonId::Custom0: return "Custom0";
    case DialogButtonId::Custom1: return "Custom1";
    }
    return "?";
}

void Say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Opens the dialogs over the common screen and tells the main loop when one
// takes input and where its controls are.
class Harness {
public:
    // `kind` must be one of the five names main accepts; Open treats a name it does not know like
    // decidecancel.
    explicit Harness(std::string kind) : m_kind(std::move(kind)) {}

    // Called once per Update of HarnessComponent. The first call opens the common screen, which
    // carries the dialogs; later calls open a dialog whenever none is open, the pause has passed
    // and that screen is running.
    void Frame()
    {
        if (!m_common) {
            m_common = std::make_shared<CommonScreen>();
            GameScreenManager::OpenScreen(m_common);
            return;
        }
        // The pause counts down only while no dialog is open. After an answer sets it to 30, the
        // 30th call brings it to 0 and may open the next; if the screen is not ready, the
        // following calls go on trying.
        if (!m_open && --m_wait <= 0 && Ready()) Open();
    }
    // The dialog is up and takes input.
    bool Interactable()
    {
        if (!m_open) return false;
        // m_open is set as soon as the dialog is asked for, so there may be no view yet.
        ViewBase* view = View();
        return view && view->IsInteractable();
    }
    // The centre of control `index` of the open dialog, in pixels from the
    // window's top-left corner; false when it has none.
    bool Centre(int index, int& x, int& y)
    {
        const platform::Component* control = m_open ? Control(index) : nullptr;
        if (!control) return false;
        // The rectangle is measured from the bottom of the screen, the result from the top: in a
        // window 540 high, a control at y 100 with height 40 has its centre at 540 - 120 = 420.
        const platform::Rect r = platform::ui::RectOf(control)->WorldRect();
        x = static_cast<int>(r.x + r.width / 2);
        y = static_cast<int>(platform::Screen::Height() - (r.y + r.height / 2));
        return true;
    }
    bool Answered() const { return m_answers > 0; }

private:
    bool Ready()
    {
        // The manager or the screen's container may not exist yet; both cases count as not ready.
        GameScreenManager* screens = GameScreenManager::instance();
        const auto c = screens ? screens->GetScreenContainer(m_common.get()) : nullptr;
        return c && c->m_state == GameScreenManager::eScreenState::Update;
    }
    // The first view bound to the common screen that is a TView, or null. Needs m_common, so it
    // must not be called before the first Frame.
    template <class TView>
    std::shared_ptr<TView> Bound()
    {
        for (const auto& [type, view] : m_common->BoundViews())
            if (auto v = std::dynamic_pointer_cast<TView>(view)) return v;
        return nullptr;
    }
    // The dialog's view, looked up by kind. The plain pointer does not keep the view alive, so use
    // it at once and do not store it.
    ViewBase* View()
    {
        if (m_kind == "list") return Bound<SubMenuView>().get();
        if (m_kind == "scroll") return m_scroll ? m_scroll->View().get() : nullptr;
        return Bound<DialogView>().get();
    }
    // Finds a control in the arrangement for the current orientation. The list and modal branches
    // use the bound view without a null test, so call this only after Interactable has returned
    // true.
    const platform::Component* Control(int index)
    {
        using O = SystemManager::ScreenOrientation;
        const O o = SystemManager::GetScreenOrientation();
        if (m_kind == "list") {
            auto v = Bound<SubMenuView>();
            // Any negative index means the back button. The cast gives both arms of the
            // conditional a common type.
            return index < 0 ? static_cast<const platform::Component*>(v->GetBackButton(o)) : v->GetMenuButton(index, o);
        }
        // The index is ignored: whatever number --press gives, it touches the close button.
        if (m_kind == "scroll") return m_scroll && m_scroll->View() ? m_scroll->View()->GetCloseButton(o) : nullptr;
        const auto buttons = Bound<DialogView>()->GetButton(o);
        // An index out of range gives null, which Centre turns into false and main into a message.
        return index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(index)] : nullptr;
    }
    // Shared end of all kinds, run from their closing callbacks: prints the result and puts the
    // harness back in the state from which Frame opens the dialog again.
    void Answer(const std::string& line)
    {
        Say(line);
        ++m_answers;
        m_open = false;
        m_scroll.reset();
        m_wait = 30;  // again in half a second
    }
    void Open()
    {
        // Set before anything is created, so that Frame cannot open a second dialog, and an answer
        // that came at once would not be overwritten.
        m_open = true;
        if (auto fade = Bound<FadeView>()) fade->FadeIn(0);  // the common screen starts covered

        if (m_kind == "list") {
            // Shared by the screen and the callback: the callback reads the outcome from it, and
            // its captured copy keeps the object alive until then.
            auto work = std::make_shared<SubMenuWork>();
            work->title = std::make_shared<MenuMessageTextObject>(MenuMessage::Label::OPTION_TOP_GBMODE);
            work->buttons = {std::make_shared<MenuMessageTextObject>(MenuMessage::Label::OPTION_GBMODE_DEFAULT),
                             std::make_shared<MenuMessageTextObject>(MenuMessage::Label::OPTION_GBMODE_GBMODE),
                             std::make_shared<MenuMessageTextObject>(MenuMessage::Label::OPTION_GBMODE_AUTO)};
            // Paired by position with the buttons above, so both lists need the same length and
            // order.
            work->descriptions = std::vector<TextObjectPtr>{
                std::make_shared<MenuMessageTextObject>(MenuMessage::Label::OPTION_GBMODE_DEFAULT_HELP),
                std::make_shared<MenuMessageTextObject>(MenuMessage::Label::OPTION_GBMODE_GBMODE_HELP),
                std::make_shared<MenuMessageTextObject>(MenuMessage::Label::OPTION_GBMODE_AUTO_HELP)};
            m_common->AddScreen(std::make_shared<SubMenuScreen>(work), [this, work] {
                // Backing out leaves no pick to report, so isDecide is tested before selectIndex
                // is used.
                Answer(work->isDecide ? "picked " + std::to_string(work->selectIndex) : std::string("backed out"));
            });
        } else if (m_kind == "scroll") {
            // The credits, long enough to scroll, spread over the text blocks.
            std::string body = MessageManager::GetText(MenuMessage::Label::CREDIT);
            for (int i = 1; i <= 60; ++i) {
                body += '\n';
                body += std::to_string(i);
            }
            // Kept in a member because View and Control reach this dialog's view through its
            // screen, not through the bound views.
            m_scroll = std::make_shared<ScrollDialogScreen>(
                std::make_shared<MenuMessageTextObject>(MenuMessage::Label::CREDIT_TITLE),
                std::make_shared<StringTextObject>(body), ScrollDialogView::TextSize::Medium);
            m_common->AddScreen(m_scroll, [this] { Answer("closed"); });
        } else {
            // The last arm takes whatever is left, which is decidecancel, since list and scroll
            // were handled above and main refuses other names.
            const DialogButtonSet set = m_kind == "ok"    ? DialogButtonSet::Ok
                                        : m_kind == "yesno" ? DialogButtonSet::YesNo
                                                            : DialogButtonSet::DecideCancel;
            DialogScreen::CreateDialog(m_common.get(), MessageManager::GetText(MenuMessage::Label::OPTION_BACK_MAIN_TITLE_CONFIRM_TITLE),
                                       MessageManager::GetText(MenuMessage::Label::OPTION_BACK_MAIN_TITLE_CONFIRM), set,
                                       [this](DialogButtonId id) { Answer(std::string("answer ") + IdName(id)); });
        }
    }

    std::string m_kind;
    std::shared_ptr<CommonScreen> m_common;
    std::shared_ptr<ScrollDialogScreen> m_scroll;
    // True from Open until Answer. That is longer than the dialog takes input, which is why
    // Interactable also asks the view.
    bool m_open = false;
    // Frames left before the next dialog may open; 0 at the start, so the first one waits just for
    // the common screen.
    int m_wait = 0;
    int m_answers = 0;
};

class HarnessComponent : public platform::Component {
public:
    // Not owned; main sets it after the component has been created, so Update tests for null.
    Harness* harness = nullptr;

protected:
    void Update() override
    {
        if (harness) harness->Frame();
    }
};

}  // namespace

int main(int argc, char** argv)
{
    std::string assets = GB_DEFAULT_ASSETS, kind, shot;
    // A negative frame count means running until the window closes.
    int width = 960, height = 540, frames = -1;
    bool japanese = false;
    std::vector<Press> presses;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves `i` past it, or gives null at the end of the line. A
        // leading '-' is not refused, which is what lets "--press -1" through.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--assets") {
            const char* v = value();
            if (!v || !*v) return Usage("--assets needs a folder");
            assets = v;
        } else if (arg == "--size") {
            const char* v = value();
            if (!v || !ParsePair(v, 'x', width, height) || width < 16 || height < 16) return Usage("--size needs WxH, 16 or more each");
        } else if (arg == "--frames") {
            const char* v = value();
            if (!v || !ParseNumber(v, frames)) return Usage("--frames needs a number");
        } else if (arg == "--press") {
            const char* v = value();
            Press p;
            // `true` admits the minus sign needed for -1, the list's back button.
            if (!v || !ParseNumber(v, p.index, true)) return Usage("--press needs a button number");
            presses.push_back(p);
        } else if (arg == "--click") {
            const char* v = value();
            Press p;
            p.atPoint = true;
            if (!v || !ParsePair(v, ',', p.x, p.y)) return Usage("--click needs X,Y");
            presses.push_back(p);
        } else if (arg == "--shot") {
            const char* v = value();
            if (!v || !*v) return Usage("--shot needs a file");
            shot = v;
        } else if (arg == "--japanese") {
            japanese = true;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            // Tested after the known options, so that a mistyped option is reported instead of
            // being taken for KIND.
            return Usage("unknown option \"" + arg + "\"");
        } else if (kind.empty()) {
            kind = arg;
        } else {
            return Usage("one dialog at a time");
        }
    }
    // Checked after the loop, so options may stand on either side of KIND.
    if (kind != "ok" && kind != "yesno" && kind != "decidecancel" && kind != "list" && kind != "scroll")
        return Usage(kind.empty() ? "which dialog?" : "no dialog \"" + kind + "\"");

    try {
        // Declared before the engine, so it is destroyed after it.
        platform::TempDataFolder data;  // nothing of the user's is read or written
        platform::SdlBackend::Options options;
        options.title = "dialogview " + kind;
        options.width = width;
        options.height = height;
        auto backend = std::make_unique<platform::SdlBackend>(options);
        // Ownership passes to the engine on the next line; this pointer is kept for screenshots
        // and mouse input.
        platform::SdlBackend* window = backend.get();
        platform::Engine engine(std::move(backend));
        platform::AssetLoader::SetRoot(assets);
        Harness harness(kind);
        engine.AddStartHook(&SystemManager::InitializeBootAction);
        engine.RegisterScene("Dialog", [&] {
            // Sets both the saved language and the message manager's current one, so the two
            // agree. It happens before the harness object exists, so the first dialog already gets
            // Japanese texts.
            if (japanese) {
                SaveDataManager::SystemSaveData()->Language = SystemSave::Language::Japanese;
                MessageManager::ChangeLanguage(SystemSave::Language::Japanese);
            }
            platform::GameObject::Create("Harness")->AddComponent<HarnessComponent>()->harness = &harness;
        });
        engine.Boot("Dialog");

        // The frame in which a dialog first took input. It is not reset when the dialog opens
        // again, so the presses keep one clock for the whole run.
        int readyAt = -1;
        std::size_t next = 0;
        // Kept outside the loop, because the release comes two frames after the press and must use
        // the same point.
        int pressX = 0, pressY = 0;
        for (int frame = 0; frames < 0 || frame < frames; ++frame) {
            if (readyAt < 0 && harness.Interactable()) {
                readyAt = frame;
                Say("ready");
                if (!shot.empty()) window->RequestScreenshot(shot);
            }
            // The presses from the frame after it took input, one every 40 frames
            // (the dialog answers, goes and comes back in between).
            if (readyAt >= 0 && next < presses.size() && harness.Interactable()) {
                // With readyAt 100 the step is -1 in frame 100 and nothing happens; frame 101
                // gives 0 and presses, 103 gives 2 and releases, 141 presses again. If the dialog
                // takes no input at step 0, that press waits for the next round.
                const int step = (frame - readyAt - 1) % 40;
                if (step == 0) {
                    const Press& p = presses[next];
                    pressX = p.x;
                    pressY = p.y;
                    // The position is looked up at the moment of the press, from the dialog that
                    // is open then.
                    if (!p.atPoint && !harness.Centre(p.index, pressX, pressY)) {
                        std::fprintf(stderr, "dialogview: the dialog has no control %d\n", p.index);
                        ++next;
                        // Drops this press and goes to the next count of the loop without running
                        // a frame; the press after it comes 40 counts later.
                        continue;
                    }
                    window->InjectMouseButton(pressX, pressY, true);
                } else if (step == 2) {
                    window->InjectMouseButton(pressX, pressY, false);
                    // Moves on at the release, so press and release belong to the same entry.
                    ++next;
                }
            }
            if (!engine.RunFrame()) break;
        }
        engine.Shutdown();
        return window->ScreenshotWritten() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dialogview: %s\n", e.what());
        return 1;
    }
}
