/*
 * Runs the pad editor: it places a landscape and a portrait set of parts from the save data, lets
 * the user rearrange them, and saves or resets the set of the current orientation. Load requests
 * the templates and Start builds both sets while the game view is hidden. Button clicks are only
 * recorded as bits; Update turns them into a dialog mode, and each mode opens a question and then
 * waits for the answer that the dialog's callback leaves in m_saveAns. The index of a part is the
 * link between its template, its place in both sets, its save key and its selection parameter. End
 * and EndWait fade out and bring the game view back.
 */
#include "config/VPadEditScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "frame/ConstParams.h"
#include "frame/DescriptionView.h"
#include "frame/DialogScreen.h"
#include "frame/MessageManager.h"
#include "frame/SystemManager.h"
#include "frame/TextObject.h"
#include "host/GameMainView.h"
#include "platform/Engine.h"
#include "platform/Layout.h"
#include "platform/Screen.h"
#include "save/SaveDataManager.h"
#include "save/SystemSaveData.h"

using platform::GameObject;
using platform::Vector2;
using platform::ui::RectTransform;
using SystemSave::VPadPosList;

VPadEditScreen::VPadEditScreen()
{
    // Fixed in the orientation it has now: a fixed setting is set again, and
    // under automatic rotation (the option menu has turned every rotation
    // off, which leaves the setting automatic) the way the device is turned
    // becomes the setting, so the screen never turns while the editor is open.
    using O = platform::ScreenOrientation;
    const O setting = platform::Screen::Orientation();
    if (setting == O::PortraitUpsideDown || setting == O::LandscapeLeft || setting == O::LandscapeRight ||
        setting == O::Portrait)
        platform::Screen::SetOrientation(setting);
    else
        platform::Screen::SetOrientation(platform::Screen::DeviceOrientation());
}

std::vector<ViewType> VPadEditScreen::GetBindViewList()
{
    return {ViewTypeOf<FadeView>(), ViewTypeOf<GameMainView>(), ViewTypeOf<VPadEditView>()};
}

void VPadEditScreen::Load()
{
    for (std::size_t i = 0; i < m_vpadRes.size(); ++i) {
        m_vpadRes[i] = ResourceManager::LoadAssetAsync<platform::TemplateAsset>(VPadAddress[i]);
        // A failed load does not stop the editor: MakeParts tests each result and leaves that part
        // out.
        AddLoadAwaitable(m_vpadRes[i]);
    }
}

void VPadEditScreen::SetActive(GameObject* object, bool flag)
{
    if (object && object->GetActiveSelf() != flag) object->SetActive(flag);
}

void VPadEditScreen::SetInteractable(bool interactable)
{
    if (m_vpadEditView) m_vpadEditView->SetInteractable(interactable);
}

void VPadEditScreen::MakeParts(RectTransform* area, const RectTransform* before, Parts& parts, const KeyList& keys,
                               int& siblingStart)
{
    GameObject* parent = area ? area->GetGameObject() : nullptr;
    if (!parent) return;
    // Parts go directly above `before`, or last when there is none: with `before` at sibling index
    // 2 the first part gets 3. This holds only if `before` is a child of the same area.
    // OnButtonChange uses the stored start to reorder the parts later.
    siblingStart = before ? before->GetGameObject()->GetSiblingIndex() + 1 : static_cast<int>(parent->GetChildCount());
    // The callbacks live in the parts and could run after the screen has gone; they hold only a
    // weak token and do nothing once it has expired.
    std::weak_ptr<GameScreenBase*> self = Token();
    int place = siblingStart;  // the parts in part order, one after the other
    for (int i = 0; i < vpadBtnNum; ++i) {
        const Handle& res = m_vpadRes[static_cast<std::size_t>(i)];
        const bool loaded = res && res->Succeeded() && res->Result().root;
        if (!loaded) {
            const std::string why = res ? res->OperationException().value_or("no template") : std::string("never asked for");
            std::fprintf(stderr, "error: the pad part \"%s\" did not load (left out): %s\n", VPadAddress[i], why.c_str());
            continue;
        }
        GameObject* object = nullptr;
        try {
            object = platform::Instantiate(res->Result().root, parent);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "error: the pad part \"%s\" could not be made (left out): %s\n", VPadAddress[i], e.what());
            continue;
        }
        VPadEdit* part = object->GetComponent<VPadEdit>();
        if (!part) {
            std::fprintf(stderr, "error: the pad part \"%s\" has no VPadEdit (left out)\n", VPadAddress[i]);
            // Destroyed at once, so the useless copy does not stay among the siblings that are
            // being numbered.
            object->GetEngine().DestroyImmediate(object);
            continue;
        }
        // The place advances only for a part that was really made, so a part left out causes no
        // gap in the order.
        object->SetSiblingIndex(place++);
        parts[static_cast<std::size_t>(i)] = part;
        part->AddOnButtonSelectCallback(
            [self](int param) {
                if (auto s = self.lock(); s && *s) static_cast<VPadEditScreen*>(*s)->OnButtonSelect(param);
            },
            i);
        part->m_maskRectTrs = area;
        // The stored place is taken as it is; the part is pulled inside the area only when it is
        // next moved or scaled.
        SetSaveDataVpadPos(keys[static_cast<std::size_t>(i)], part);
    }
}

void VPadEditScreen::Start()
{
    m_descriptionWork = ViewBase::OpenDescription(this, std::make_shared<MenuMessageTextObject>(MenuMessage::Label::VPADEDIT_HELP));
    m_fadeView = GetView<FadeView>();
    m_vpadEditView = GetView<VPadEditView>();
    if (auto game = GetView<GameMainView>()) {
        GameObject* root = game->RootObject();
        // Remembered before hiding, so that EndWait shows the game view again only if it was
        // visible when the editor opened.
        m_gameViewWasShown = root && root->GetActiveSelf();
        game->SetActive(false);
    }
    VPadEditView* view = m_vpadEditView.get();
    if (!view || !view->Collection()) {
        // Nothing to edit and no button to leave by: the editor goes at once.
        std::fprintf(stderr, "error: the pad editor has no layout; it closes\n");
        CloseScreen();
        return;
    }
    view->SetDescriptionWork(m_descriptionWork);
    view->SetActive(true);
    view->Initialize();

    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    // The game view size picks the landscape picture and the key list together, since each size
    // has its own saved places. Without a save record the x1 set is used.
    const bool size2 = save && save->GameViewSize == SystemSave::GameViewSize::x2;
    VPadEditView::SetActive(view->LandscapeGbScreen1(), !size2);
    VPadEditView::SetActive(view->LandscapeGbScreen2(), size2);
    MakeParts(view->LandscapeMask(), view->LandscapeGbScreen2(), m_landscapeVPads,
              size2 ? landscape2KeyList : landscape1KeyList, m_landscapeVpadSiblingIndexSt);
    MakeParts(view->PortraitMask(), view->PortraitGbScreen(), m_portraitVPads, portraitKeyList,
              m_portraitVpadSiblingIndexSt);

    UpdateScreenOrientation();
    OnButtonChange(vpadBtnUDRL);  // silent: the sounds are not ready yet
    m_onClickDatas |= c_onClickButtonSelect;
    // Stored as the popup's resting position, from which UpdatePopupPos works out how far it has
    // to give way.
    if (RectTransform* p = view->LandscapePopup()) m_landscapePopupPos = p->GetLocalPosition();
    if (RectTransform* p = view->PortraitPopup()) m_portraitPopupPos = p->GetLocalPosition();
    UpdatePopup();
    view->m_isSeReady = true;
    if (m_fadeView) m_fadeView->FadeIn(ConstParams::Common::FadeInTime);
}

bool VPadEditScreen::StartWait()
{
    // Returning true means keep waiting. The areas go on following the screen size during the
    // fade, because Update is not doing it yet.
    if (m_fadeView && m_fadeView->IsFading()) {
        UpdateScreenOrientation();
        return true;
    }
    return false;
}

void VPadEditScreen::UpdateFirst()
{
    if (m_vpadEditView) {
        m_vpadEditView->SetInteractable(true);
        // Listening starts only after the fade-in, so no button can act on a half-shown editor.
        // The listener holds a plain `this`, which is why End has to remove it.
        m_vpadEditView->AddListener([this](Label label, int index) { OnClick(label, index); });
    }
    m_onClickDatas = 0;
}

void VPadEditScreen::OnClick(Label label, int)
{
    switch (label) {
    case Label::ReturnButton: m_onClickDatas |= c_onClickExit; break;
    case Label::ResetButton: m_onClickDatas |= c_onClickReset; break;
    case Label::SaveButton: m_onClickDatas |= c_onClickSave; break;
    default: break;
    }
}

void VPadEditScreen::OnButtonSelect(int param)
{
    OnButtonChange(param);
    m_onClickDatas |= c_onClickButtonSelect;  // read by nothing; cleared with the others
}

void VPadEditScreen::OnButtonChange(int param)
{
    // Every pointer-down on a part arrives here, so pressing the selected part again must neither
    // reorder anything nor repeat the sound.
    if (param == m_seletVPadNo || param < 0 || param >= vpadBtnNum) return;
    // Both orientations get the same selection, so it still holds when the other set is shown.
    for (Parts* parts : {&m_landscapeVPads, &m_portraitVPads})
        for (int j = 0; j < vpadBtnNum; ++j)
            if (VPadEdit* part = (*parts)[static_cast<std::size_t>(j)].Get()) part->SetButtonActive(j == param);
    // The others keep their order; the selected part is drawn above them.
    const std::pair<Parts*, int> areas[] = {{&m_landscapeVPads, m_landscapeVpadSiblingIndexSt},
                                            {&m_portraitVPads, m_portraitVpadSiblingIndexSt}};
    // Places are handed out from the area's start index. With start 3, parts 0 to 4 and part 1
    // selected, parts 0, 2, 3 and 4 get 3, 4, 5 and 6, and part 1 gets 7.
    for (const auto& [parts, start] : areas) {
        int place = start;
        for (int j = 0; j < vpadBtnNum; ++j)
            if (VPadEdit* part = (*parts)[static_cast<std::size_t>(j)].Get(); part && j != param)
                part->GetGameObject()->SetSiblingIndex(place++);
        if (VPadEdit* part = (*parts)[static_cast<std::size_t>(param)].Get()) part->GetGameObject()->SetSiblingIndex(place);
    }
    m_seletVPadNo = param;
    if (m_vpadEditView) m_vpadEditView->playSeCursor();
}

void VPadEditScreen::Update()
{
    // New clicks are looked at only while no dialog is pending. The switch below then runs on the
    // mode just set, so the dialog opens in the same frame as the click.
    if (m_dialogMode == eDialogMode::None) UpdateSelMode();

    switch (m_dialogMode) {
    case eDialogMode::ExitInit: {
        SetInteractable(false);
        const SystemSaveData* save = SaveDataManager::SystemSaveData();
        const bool size2 = save && save->GameViewSize == SystemSave::GameViewSize::x2;
        const KeyList& landscapeKeys = size2 ? landscape2KeyList : landscape1KeyList;
        bool changed = false;
        // Looks at both orientations and stops at the first part that differs; with no difference
        // the editor closes without asking.
        for (int i = 0; i < vpadBtnNum && !changed; ++i) {
            const std::size_t n = static_cast<std::size_t>(i);
            if (VPadEdit* part = m_landscapeVPads[n].Get()) changed = IsChangeSaveData(landscapeKeys[n], part);
            if (VPadEdit* part = m_portraitVPads[n].Get(); part && !changed) changed = IsChangeSaveData(portraitKeyList[n], part);
        }
        if (!changed) {
            CloseScreen();
            break;
        }
        OpenDialog(MenuMessage::Label::VPADEDIT_DIALOG_SAVE_EXIT);
        m_dialogMode = eDialogMode::ExitWait;
        break;
    }
    case eDialogMode::ExitWait:
        if (m_saveAns == SaveAns::Wait) break;
        // Either answer closes the editor; with No the edits are simply dropped.
        if (m_saveAns == SaveAns::Yes) SaveVPadData();
        CloseScreen();
        break;
    case eDialogMode::ResetInit:
        SetInteractable(false);
        OpenDialog(MenuMessage::Label::VPADEDIT_DIALOG_RESET);
        m_dialogMode = eDialogMode::ResetWait;
        break;
    case eDialogMode::ResetWait:
        if (m_saveAns == SaveAns::Wait) break;
        // Reset moves only the parts of the orientation on screen. The save record is untouched,
        // so the defaults last only if the user then saves.
        if (m_saveAns == SaveAns::Yes) {
            Parts* parts = nullptr;
            if (const KeyList* keys = ActiveKeys(parts))
                for (std::size_t i = 0; i < parts->size(); ++i)
                    if (VPadEdit* part = (*parts)[i].Get()) SetDefaultVpadPos((*keys)[i], part);
        }
        SetInteractable(true);
        m_dialogMode = eDialogMode::None;
        break;
    case eDialogMode::SaveInit:
        SetInteractable(false);
        OpenDialog(MenuMessage::Label::VPADEDIT_DIALOG_SAVE);
        m_dialogMode = eDialogMode::SaveWait;
        break;
    case eDialogMode::SaveWait:
        if (m_saveAns == SaveAns::Wait) break;
        // Unlike the exit question, this one returns to editing whatever the answer.
        if (m_saveAns == SaveAns::Yes) SaveVPadData();
        SetInteractable(true);
        m_dialogMode = eDialogMode::None;
        break;
    case eDialogMode::None: break;
    }

    UpdatePopup();
    UpdateScreenOrientation();
    m_onClickDatas = 0;  // clicks that came while a dialog was open are dropped
}

bool VPadEditScreen::UpdateSelMode()
{
    // The first pass only leaves this mode; clicks made in that frame are not acted on, since
    // Update clears them at its end.
    if (m_selMode == eSelMode::SelectButton) {
        m_selMode = eSelMode::MoveButton;
        return false;
    }
    // When several buttons were clicked in one frame, exit wins over reset and reset wins over
    // save.
    if (m_onClickDatas & c_onClickExit) {
        if (m_vpadEditView) m_vpadEditView->playSeCancel();
        m_dialogMode = eDialogMode::ExitInit;
        return true;
    }
    if (m_onClickDatas & (c_onClickReset | c_onClickSave)) {
        if (m_vpadEditView) m_vpadEditView->playSeDiside();
        m_dialogMode = (m_onClickDatas & c_onClickReset) ? eDialogMode::ResetInit : eDialogMode::SaveInit;
        return true;
    }
    return false;
}

void VPadEditScreen::OpenDialog(MenuMessage::Label text)
{
    // Must be reset before the dialog opens: an answer left from the previous dialog would end the
    // next wait at once.
    m_saveAns = SaveAns::Wait;
    std::weak_ptr<GameScreenBase*> self = Token();
    DialogScreen::CreateDialog(this, "", MessageManager::GetText(text), DialogButtonSet::YesNo, [self](DialogButtonId id) {
        // Only the positive button counts as Yes; any other way the dialog reports back is a No.
        // The weak token covers a screen that has gone by then.
        if (auto s = self.lock(); s && *s)
            static_cast<VPadEditScreen*>(*s)->m_saveAns = id == DialogButtonId::Positive ? SaveAns::Yes : SaveAns::No;
    });
}

const VPadEditScreen::KeyList* VPadEditScreen::ActiveKeys(Parts*& parts)
{
    // Both landscape modes share one set of parts and differ only in the keys. For any other value
    // the result and `parts` are both null, so callers must test the result before using `parts`.
    switch (m_activeMode) {
    case ActiveMode::Landscape1: parts = &m_landscapeVPads; return &landscape1KeyList;
    case ActiveMode::Landscape2: parts = &m_landscapeVPads; return &landscape2KeyList;
    case ActiveMode::Portrait: parts = &m_portraitVPads; return &portraitKeyList;
    }
    parts = nullptr;
    return nullptr;
}

void VPadEditScreen::SetSaveDataVpadPos(VPadPosList key, VPadEdit* part)
{
    SystemSaveData* save = SaveDataManager::SystemSaveData();
    RectTransform* rect = part ? part->RectTrs() : nullptr;
    if (!save || !rect) return;
    // Falls through to the default place both when there is no map for the current preset and when
    // the map lacks this key.
    if (const SystemSave::VPadPosMap* map = save->GetCurVPadPos()) {
        if (auto it = map->find(key); it != map->end()) {
            VPadEdit::SetLocal(*rect, {it->second.Position.x, it->second.Position.y});
            // A hand-edited file may hold any scale; the handles divide by it.
            const float s = VPadEdit::ClampScale(it->second.Scale);
            rect->localScale = {s, s};
            return;
        }
    }
    SetDefaultVpadPos(key, part);
}

void VPadEditScreen::SetDefaultVpadPos(VPadPosList key, VPadEdit* part)
{
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    RectTransform* rect = part ? part->RectTrs() : nullptr;
    if (!save || !rect) return;
    const SystemSaveData::DefaultVPadPos* d = save->GetDefaultVPadPos(key);
    if (!d) return;  // the part stays where it is
    VPadEdit::SetLocal(*rect, {d->m_pos.x, d->m_pos.y});
    const float s = VPadEdit::ClampScale(d->m_scl);
    rect->localScale = {s, s};
}

void VPadEditScreen::UpdateSaveData(VPadPosList key, VPadEdit* part)
{
    SystemSaveData* save = SaveDataManager::SystemSaveData();
    RectTransform* rect = part ? part->RectTrs() : nullptr;
    if (!save || !rect) return;
    const Vector2 p = rect->GetLocalPosition();
    const float s = rect->localScale.x;
    // The file cannot hold a number that is not finite.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(s)) return;
    // This changes only the record in memory; SaveVPadData writes the file afterwards. One scale
    // is enough because x and y are kept equal.
    save->SetVPadPos(save->KeyPresetVPad, key, {p.x, p.y}, s);
}

bool VPadEditScreen::IsChangeSaveData(VPadPosList key, VPadEdit* part)
{
    SystemSaveData* save = SaveDataManager::SystemSaveData();
    RectTransform* rect = part ? part->RectTrs() : nullptr;
    if (!save || !rect) return false;
    const SystemSave::VPadPosMap* map = save->GetCurVPadPos();
    // A place that was never stored counts as changed, so leaving the editor asks to save even if
    // nothing was dragged.
    if (!map) return true;
    auto it = map->find(key);
    if (it == map->end()) return true;
    const Vector2 p = rect->GetLocalPosition();
    // Exact comparison works because SetLocal makes a stored position read back unchanged. A
    // stored scale outside the limits was clamped when the part was placed, so it also counts as a
    // change.
    return it->second.Position.x != p.x || it->second.Position.y != p.y || it->second.Scale != rect->localScale.x;
}

void VPadEditScreen::SaveVPadData()
{
    Parts* parts = nullptr;
    const KeyList* keys = ActiveKeys(parts);
    if (!keys) return;
    // All parts go into the record first, so one file write covers them. A part that was left out
    // is skipped by UpdateSaveData and keeps its stored entry.
    for (std::size_t i = 0; i < parts->size(); ++i) UpdateSaveData((*keys)[i], (*parts)[i].Get());
    SaveDataManager::SaveSystem();
    // Told also when the write failed: the record in memory holds the places.
    OnUpdateSaveDataCallback();
}

void VPadEditScreen::OnUpdateSaveDataCallback()
{
    if (auto game = GetView<GameMainView>()) game->OnUpdateSaveDataCallback();
}

void VPadEditScreen::UpdatePopup()
{
    if (!m_vpadEditView) return;
    VPadEditView::SetActive(m_vpadEditView->LandscapePopup(), false);
    VPadEditView::SetActive(m_vpadEditView->PortraitPopup(), false);
}

void VPadEditScreen::UpdatePopupPos()
{
    if (!m_vpadEditView || m_seletVPadNo < 0) return;
    const bool portrait = m_activeMode == ActiveMode::Portrait;
    RectTransform* popup = portrait ? m_vpadEditView->PortraitPopup() : m_vpadEditView->LandscapePopup();
    VPadEdit* part = (portrait ? m_portraitVPads : m_landscapeVPads)[static_cast<std::size_t>(m_seletVPadNo)].Get();
    RectTransform* partRect = part ? part->RectTrs() : nullptr;
    if (!popup || !partRect) return;
    const Vector2 b = portrait ? m_portraitPopupPos : m_landscapePopupPos;
    const Vector2 p = partRect->GetLocalPosition(), h = part->GetSize();
    const Vector2 q{popup->Size().x * popup->localScale.x * 0.5f, popup->Size().y * popup->localScale.y * 0.5f};
    // Returns how far the popup must move along one axis so that its centre is at least both half
    // sizes plus 60 away from the part. With p = 100, b = 0, h = 50 and q = 100 the distance
    // needed is 210 but only 100 is there, so the result is -110. It is 0 when there is room.
    auto push = [](float p, float b, float h, float q) {
        const float c = h + q + 60.0f;
        if (p > b && p - b < c) return -(c - (p - b));
        if (p <= b && b - p < c) return c - (b - p);
        return 0.0f;
    };
    const float px = push(p.x, b.x, h.x, q.x), py = push(p.y, b.y, h.y, q.y);
    // Clearing one axis is enough to avoid overlap, so the shorter push is taken: px = -110 and py
    // = 40 move the popup up by 40. An axis that is already clear gives 0, and the popup rests at
    // its base.
    const Vector2 target = std::abs(px) < std::abs(py) ? Vector2{b.x + px, b.y} : Vector2{b.x, b.y + py};
    const Vector2 now = popup->GetLocalPosition();
    // Covers a tenth of the remaining distance per call, so the popup glides and slows down: from
    // 0 towards 100 it reaches 10, then 19, then 27.1.
    VPadEdit::SetLocal(*popup, {now.x + (target.x - now.x) / 10.0f, now.y + (target.y - now.y) / 10.0f});
}

void VPadEditScreen::UpdateScreenOrientation()
{
    VPadEditView* view = m_vpadEditView.get();
    if (!view) return;
    const int width = SystemManager::GetScreenWidth(), height = SystemManager::GetScreenHeight();
    // Without a side there is no aspect ratio: the areas stay as they are.
    if (width <= 0 || height <= 0) return;
    const float w = static_cast<float>(width), h = static_cast<float>(height), r = w / h;
    const SystemSaveData* save = SaveDataManager::SystemSaveData();
    if (SystemManager::GetScreenOrientation() == SystemManager::ScreenOrientation::Landscape) {
        VPadEditView::SetActive(view->PortraitRoot(), false);
        VPadEditView::SetActive(view->LandscapeRoot(), true);
        // Blends between a fixed width of 1920 (t = 0, at 4:3 or narrower) and a fixed height of
        // 1080 (t = 1, from a ratio of about 2.336). The area keeps the screen's ratio throughout:
        // 4:3 gives 1920 x 1440, and 16:9 gives 1920 x 1080.
        const float t = std::clamp((r - 1.3333334f) / 1.0024329f, 0.0f, 1.0f);
        if (RectTransform* mask = view->LandscapeMask()) {
            mask->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, t * (1080.0f * w / h) + (1.0f - t) * 1920.0f);
            mask->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, t * 1080.0f + (1.0f - t) * (1920.0f * h / w));
        }
        m_activeMode = save && save->GameViewSize == SystemSave::GameViewSize::x2 ? ActiveMode::Landscape2
                                                                                   : ActiveMode::Landscape1;
    } else {
        VPadEditView::SetActive(view->LandscapeRoot(), false);
        VPadEditView::SetActive(view->PortraitRoot(), true);
        // The portrait counterpart: c is 1 from a ratio of 0.75 up (height fixed at 1920) and
        // falls to 0 at 0.428125 (width fixed at 1080). A 3:4 screen gives 1440 x 1920, and 9:16
        // gives 1080 x 1920.
        const float u = std::max((r - 0.75f) / -0.321875f, 0.0f);
        const float c = u > 1.0f ? 0.0f : 1.0f - u;
        if (RectTransform* mask = view->PortraitMask()) {
            mask->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, c * (1920.0f * w / h) + (1.0f - c) * 1080.0f);
            mask->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, c * 1920.0f + (1.0f - c) * (1080.0f * h / w));
        }
        m_activeMode = ActiveMode::Portrait;
    }
}

float VPadEditScreen::GetButtonWeight(float angle, float len)
{
    const float a = std::clamp(angle, 0.0f, 45.0f);
    const float smin = m_vpadEditView ? m_vpadEditView->GetButtomSelectMinParam() : 0.0f;
    const float smax = m_vpadEditView ? m_vpadEditView->GetButtomSelectMaxParam() : 0.0f;
    // The difference between the two parameters is the growth per unit of angle: with 1 and 1.5,
    // an angle of 10 and a length of 2 the weight is (1 + 10 x 0.5) x 2 = 12. Without a view it is
    // 0.
    return (smin + a * (smax - smin)) * len;
}

float VPadEditScreen::GetLoopBtnWeight(float angle, float len)
{
    const float a = std::clamp(angle, 0.0f, 45.0f);
    const float lmin = m_vpadEditView ? m_vpadEditView->GetButtomLoopMinParam() : 0.0f;
    const float lmax = m_vpadEditView ? m_vpadEditView->GetButtomLoopMaxParam() : 0.0f;
    // Runs the opposite way to GetButtonWeight: an angle of 45 or more gives the minimum times the
    // length, and smaller angles give more.
    return (lmin + (45.0f - a) * (lmax - lmin)) * len;
}

void VPadEditScreen::End()
{
    if (m_vpadEditView) {
        m_vpadEditView->RemoveAllListeners();
        m_vpadEditView->SetInteractable(false);
    }
    if (m_fadeView) m_fadeView->FadeOut(ConstParams::Common::FadeOutTime);
}

bool VPadEditScreen::EndWait()
{
    // Returning true keeps the screen waiting. The views are switched only once the fade has
    // finished, so the change is not seen.
    if (m_fadeView && m_fadeView->IsFading()) return true;
    if (m_vpadEditView) m_vpadEditView->SetActive(false);
    if (auto game = GetView<GameMainView>(); game && m_gameViewWasShown) game->SetActive(true);
    if (m_isAutoRotation) SystemManager::RestoreGBMode();
    return false;
}
