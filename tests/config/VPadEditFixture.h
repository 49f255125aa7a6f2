#pragma once

// The pad editor in the running application: opened alone with --open, or
// as a child of a running game; its parts touched and dragged with real
// touches, its dialogs answered with the decide and back keys, and the
// settings file read back from the data folder.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ConfigFixture.h"
#include "config/VPadEditScreen.h"
#include "config/VPadEditView.h"
#include "frame/MenuSoundView.h"
#include "frame/ScreenRegistry.h"
#include "host/GameMainView.h"
#include "platform/Screen.h"

class VPadEditTest : public ConfigFixture {
protected:
    using K = SystemSave::VPadPosList;
    using Label = VPadEditView::Label;
    using V = platform::Vector2;

    // Boots with --open VPadEditScreen and runs until the editor takes input.
    void OpenEditor(int width = 1920, int height = 1080)
    {
        Start("VPadEditScreen", width, height);
        running = true;
        WaitForEditor();
    }
    // Boots on the logo screen (nothing opened), for tests that open screens
    // themselves.
    void BootPlain(int width = 1920, int height = 1080)
    {
        Start("", width, height);
        running = true;
        Frames(4);
    }
    void WaitForEditor()
    {
        StepUntil([&] {
            auto e = Editor();
            return e && e->View() && e->View()->IsInteractable();
        });
        ASSERT_NE(Editor(), nullptr);
        ASSERT_TRUE(Editor()->View()->IsInteractable());
    }

    std::shared_ptr<VPadEditScreen> Editor() { return Find<VPadEditScreen>(); }
    VPadEditView& View() { return *Editor()->View(); }
    VPadEdit* Part(int i, O o = O::Landscape)
    {
        return o == O::Landscape ? Editor()->LandscapePart(i) : Editor()->PortraitPart(i);
    }
    static platform::ui::RectTransform* Rect(const platform::Component* c) { return platform::ui::RectOf(c); }
    static V Place(VPadEdit* part) { return part->RectTrs()->GetLocalPosition(); }
    static float Scale(VPadEdit* part) { return part->RectTrs()->localScale.x; }
    static V Body(VPadEdit* part) { return Centre(part->m_select.Get()); }
    static platform::Rect BodyRect(VPadEdit* part) { return Rect(part->m_select.Get())->WorldRect(); }

    // One finger down at `from`, moved to `to` in `steps` frames, lifted.
    void Drag(V from, V to, int steps = 6, int finger = 0) { Touches().Drag(from, to, steps, finger); }
    // Touches both controls in the same frames (two fingers).
    void TouchTogether(const platform::Component* a, const platform::Component* b)
    {
        auto& backend = application->GetBackend();
        const V pa = Centre(a), pb = Centre(b);
        backend.TouchDown(0, pa.x, pa.y);
        backend.TouchDown(1, pb.x, pb.y);
        Frames(1);
        backend.TouchUp(0, pa.x, pa.y);
        backend.TouchUp(1, pb.x, pb.y);
        Frames(1);
    }
    // The button of a label in the orientation the screen is in.
    platform::ui::Button* Button(Label label)
    {
        const O o = SystemManager::GetScreenOrientation();
        switch (label) {
        case Label::ReturnButton: return View().GetReturnButton(o);
        case Label::ResetButton: return View().GetResetButton(o);
        default: return View().GetSaveButton(o);
        }
    }

    // How many copies of a menu effect are sounding now.
    int Sounding(MenuSeType type)
    {
        auto sound = Shared<MenuSoundView>();
        if (!sound || !sound->RootObject()) return 0;
        platform::AudioSource* original = type == MenuSeType::Cursor     ? sound->SeCursor()
                                          : type == MenuSeType::Cancel   ? sound->SeCancel()
                                          : type == MenuSeType::Decision ? sound->SeDecision()
                                                                         : sound->SeDecisionTitle();
        if (!original) return 0;
        int n = 0;
        platform::GameObject* root = sound->RootObject();
        for (std::size_t i = 0; i < root->GetChildCount(); ++i)
            if (auto* p = root->GetChild(i)->GetComponent<platform::AudioSource>();
                p && p != original && p->clip == original->clip && p->IsPlaying())
                ++n;
        return n;
    }

    // The settings file's bytes ("" when there is none).
    std::string SystemDat() const
    {
        std::ifstream in(DataFolder() + "/System.dat", std::ios::binary);
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
    }
    // The stored entry of `key` in the map `member` ("m_VPadPosA" ...) of the
    // settings file; null when there is none.
    nlohmann::json StoredEntry(const std::string& member, K key) const
    {
        const nlohmann::json doc = nlohmann::json::parse(SystemDat(), nullptr, false);
        if (doc.is_discarded() || !doc.contains(member)) return nullptr;
        for (const auto& e : doc[member])
            if (e.value("m_VPadPosList", -1) == static_cast<int>(key)) return e;
        return nullptr;
    }
    static SystemSaveData& Record() { return *SaveDataManager::SystemSaveData(); }

    // Opens the editor's dialog by its button and waits for it.
    void OpenDialogBy(Label label)
    {
        Touch(Button(label));
        ASSERT_TRUE(WaitForDialog());
    }
    // Waits until the editor has been released (after its fade-out) or the
    // run has ended.
    void WaitForEditorGone()
    {
        StepUntil([&] {
            for (const auto& s : application->ScreenStack())
                if (s.type == "VPadEditScreen") return false;
            return true;
        });
    }
    // Answers the dialog, waits until it has been released (its answer
    // comes then) and runs the frame in which the editor acts on it.
    void Answer(bool yes)
    {
        AnswerDialog(yes);
        StepUntil([&] {
            for (const auto& s : application->ScreenStack())
                if (s.type == "DialogScreen") return false;
            return true;
        });
        Frames(1);
    }
};
