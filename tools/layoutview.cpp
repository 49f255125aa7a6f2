// layoutview: shows one layout of the assets folder (or a template such as a
// wallpaper or a pad part) in a window, to check stand-in assets by eye. Every button, toggle and drop-down reports what is
// pressed on stdout ("click <path> <label name> <index>"). Not one of the
// application's screens.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/Application.h"
#include "frame/ViewComponentCollection.h"
#include "frame/ViewLabel.h"
#include "platform/Engine.h"
#include "tools/ToolArgs.h"
#include "platform/Layout.h"
#include "platform/assets/AssetLoader.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#ifndef GB_DEFAULT_ASSETS
// Parses the command line, starts an engine on an SDL window and boots a single scene whose
// callback loads the requested layout and attaches reporting listeners to its controls. The frame
// loop then picks the landscape or portrait arrangement, injects the scripted clicks, asks for the
// screenshot and runs the engine one frame at a time. The callback hands the layout's label table
// and a failure flag to the loop through variables of main that it captures by reference. Bad
// arguments exit with 2, load failures and exceptions with 1.
#define GB_DEFAULT_ASSETS "assets"
#endif

namespace {

constexpr const char* kUsage =
    "usage: layoutview [--assets DIR] [--size WxH] [--frames N] [--click X,Y]... [--screenshot FILE] ADDRESS\n"
    "  --size WxH        the window (default 960x540; taller than wide shows the portrait arrangement)\n"
    "  --frames N        end after N frames (default: when the window closes)\n"
    "  --click X,Y       press and release at a point, pixels from the top-left corner (several: one after another)\n"
    "  --screenshot FILE write the last frame to a PNG file\n";

// Returns the exit code, so main can report a problem and leave in one statement.
int Usage(const std::string& problem)
{
    std::fprintf(stderr, "layoutview: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

struct Point {
    int x, y;
};

using tools::ParseNumber;
using tools::ParsePair;

// The label and index of a control in the layout's table, as text.
std::string LabelOf(ViewComponentCollection* table, platform::Object* control)
{
    // A layout without a table, or a control the table does not hold, gives an empty text, and
    // Report then prints the path alone. Otherwise the text begins with a space so that it can
    // follow the path directly.
    ViewComponentCollection::LabelIndex li;
    if (!table || !table->Contains(control, li)) return "";
    std::string name;
    // The same label number can occur in several records. There is no early exit, so the last
    // matching record decides the name; if that comes out empty, the bare number is printed
    // instead.
    for (const auto& record : table->components->componentList)
        if (record.label == li.label) name = Define::ViewLabel::MemberName(record.enumTypeHash, li.label);
    if (name.empty()) name = std::to_string(li.label);
    std::string out(1, ' ');
    out += name;
    out += ' ';
    out += std::to_string(li.index);
    return out;
}

void Report(platform::GameObject* root, ViewComponentCollection* table, platform::Component* control, const char* what)
{
    std::printf("%s %s%s\n", what, platform::PathBelow(root, control->GetGameObject()).c_str(), LabelOf(table, control).c_str());
    // Flushed per event, so a script reading stdout through a pipe sees each line as it happens.
    std::fflush(stdout);
}

// The listeners keep copies of the raw pointers to the root, the table and the control, so these
// objects must live as long as the controls can fire. The table may be null. Toggles and
// drop-downs report that they changed, not their new value.
void HookControls(platform::GameObject* root, ViewComponentCollection* table)
{
    std::vector<platform::ui::Button*> buttons;
    platform::ui::GetComponentsInChildren(root, buttons);
    for (auto* b : buttons) b->onClick.AddListener([=] { Report(root, table, b, "click"); });
    std::vector<platform::ui::Toggle*> toggles;
    platform::ui::GetComponentsInChildren(root, toggles);
    for (auto* t : toggles) t->onValueChanged.AddListener([=](bool) { Report(root, table, t, "toggle"); });
    std::vector<platform::ui::Dropdown*> drops;
    platform::ui::GetComponentsInChildren(root, drops);
    for (auto* d : drops) d->onValueChanged.AddListener([=](int) { Report(root, table, d, "choose"); });
}

}  // namespace

int main(int argc, char** argv)
{
    std::string assets = GB_DEFAULT_ASSETS, address, screenshot;
    // A negative frame count means no limit: the loop then ends only when RunFrame returns false.
    int width = 960, height = 540, frames = -1;
    std::vector<Point> clicks;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the following argument and moves i past it, so the loop does not read it again as
        // an option or address. At the end of the line it returns null and leaves i alone; call it
        // once per option.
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
        } else if (arg == "--click") {
            const char* v = value();
            Point p{};
            if (!v || !ParsePair(v, ',', p.x, p.y)) return Usage("--click needs X,Y");
            clicks.push_back(p);
        } else if (arg == "--screenshot") {
            const char* v = value();
            if (!v || !*v) return Usage("--screenshot needs a file");
            screenshot = v;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage("unknown option \"" + arg + "\"");
        } else if (address.empty()) {
            address = arg;
        } else {
            return Usage("one layout at a time");
        }
    }
    if (address.empty()) return Usage("which layout? (for example UI/Dialog)");
    // CheckAddress returns a message for a bad address and nothing for a good one, so a mistyped
    // address ends here, before a window is opened.
    if (auto bad = platform::AssetLoader::CheckAddress(address)) return Usage("\"" + address + "\" is no address: " + *bad);

    try {
        platform::SdlBackend::Options options;
        options.title = "layoutview " + address;
        options.width = width;
        options.height = height;
        auto backend = std::make_unique<platform::SdlBackend>(options);
        // The plain pointer is taken before ownership moves into the engine, because clicks and
        // the screenshot go to the backend directly.
        platform::SdlBackend* window = backend.get();
        platform::Engine engine(std::move(backend));
        engine.SetTargetFrameRate(60);
        app::RegisterComponents();
        platform::AssetLoader::SetRoot(assets);
        // The scene callback reads the result straight after InstantiateAsync without waiting for
        // a frame, so loading must complete at once.
        platform::AssetLoader::SetCompletionFrames(0);

        // Declared outside the callback because it fills them by reference, and the table is still
        // used in every frame after Boot.
        platform::GameObject* layout = nullptr;
        ViewComponentCollection* table = nullptr;
        bool failed = false;
        engine.RegisterScene("View", [&] {
            platform::GameObject::Create("EventSystem")->AddComponent<platform::ui::EventSystem>();
            platform::AssetHandle h = platform::AssetLoader::InstantiateAsync(address, nullptr);
            layout = h.ResultAs<platform::GameObject*>();
            // The callback has no return value, so it sets the flag for main to test after Boot.
            // Leaving here also keeps the null layout away from the calls below.
            if (!layout) {
                std::fprintf(stderr, "layoutview: %s\n", h.OperationException().value_or("the layout did not load").c_str());
                failed = true;
                return;
            }
            // A template without a canvas of its own (a wallpaper, a pad part)
            // is shown on a canvas of the game screen's reference size for the
            // window's shape, as the game screen holds it.
            if (!layout->GetComponentInChildren<platform::ui::Canvas>(true)) {
                platform::GameObject* canvas = platform::GameObject::Create("Canvas");
                canvas->AddComponent<platform::ui::RectTransform>();
                canvas->AddComponent<platform::ui::Canvas>();
                auto* scaler = canvas->AddComponent<platform::ui::CanvasScaler>();
                scaler->uiScaleMode = platform::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
                // A square window counts as wide, here as in the frame loop. The default 960x540
                // gets the 1920x1080 reference and match 0; 540x960 gets 1080x1920 and match 1.
                const bool wide = width >= height;
                scaler->referenceResolution = wide ? platform::Vector2{1920, 1080} : platform::Vector2{1080, 1920};
                scaler->matchWidthOrHeight = wide ? 0.0f : 1.0f;
                layout->SetParent(canvas);
            }
            // May stay null for a template without a table; the arrangement switch is then skipped
            // and controls are reported without a label.
            table = layout->GetComponentInChildren<ViewComponentCollection>(true);
            HookControls(layout, table);
        });
        engine.Boot("View");
        if (failed) return 1;

        for (int frame = 0; frames < 0 || frame < frames; ++frame) {
            // The arrangement of the window's shape, as a view shows it.
            if (table) {
                // The size is read anew in each frame, so resizing the window across the square
                // switches the arrangement. Either root may be absent.
                const bool landscape = engine.GetScreen().Width() >= engine.GetScreen().Height();
                if (auto* l = table->LandscapeRoot()) l->SetEnabled(landscape);
                if (auto* p = table->PortraitRoot()) p->SetEnabled(!landscape);
            }
            // Clicks from frame 10 on, a press and a release two frames apart each.
            const int step = frame - 10;
            // Click k, counted from 0, is pressed at frame 10 + 4k and released at 12 + 4k. Three
            // clicks are pressed at 10, 14 and 18, with the last release at 20, so --frames must
            // be at least 21 to play them all.
            if (step >= 0 && step % 4 == 0 && static_cast<std::size_t>(step / 4) < clicks.size())
                window->InjectMouseButton(clicks[step / 4].x, clicks[step / 4].y, true);
            if (step >= 0 && step % 4 == 2 && static_cast<std::size_t>(step / 4) < clicks.size())
                window->InjectMouseButton(clicks[step / 4].x, clicks[step / 4].y, false);
            // Asked for before RunFrame so that the last frame itself can be captured: with
            // --frames 60 this happens at frame 59. It needs a frame count, since otherwise the
            // last frame is not known beforehand.
            if (!screenshot.empty() && frames >= 0 && frame == frames - 1) window->RequestScreenshot(screenshot);
            if (!engine.RunFrame()) break;
        }
        engine.Shutdown();
        return window->ScreenshotWritten() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "layoutview: %s\n", e.what());
        return 1;
    }
}
