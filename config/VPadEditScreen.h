#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "config/VPadEdit.h"
#include "config/VPadEditView.h"
#include "frame/FadeView.h"
#include "frame/GameScreenBase.h"
#include "frame/MenuMessage.h"
#include "frame/ResourceManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/ui/RectTransform.h"
#include "save/SystemSave.h"

class DescriptionSetTextWork;

// The virtual pad editor: the five pad parts (cross, A, B, Start, Select) on
// a mock-up of the game screen, moved and scaled by touch, for the
// orientation the screen is in and, in landscape, the game picture size in
// force; saved into the positions of the pad preset in force (the user's own
// layout, preset A or B). Opened by the option menu during a game, as a
// child screen. While open it hides the game view and keeps the screen in
// the orientation it was opened in; at its end it shows the game view again
// and re-applies the saved display mode. After a save it tells the game
// screen (through the game view's notice) to place its pad again.
//
// Only the set being edited is reset and saved: the portrait set in
// portrait, the landscape set of the picture size in force in landscape.
// Leaving with changes asks whether to save them.
class VPadEditScreen : public GameScreenBase {
public:
    using Label = Define::ViewLabel::VPadEdit;
    using KeyList = std::array<SystemSave::VPadPosList, 5>;

    // The parts in the game's order.
    static constexpr int vpadBtnUDRL = GameMainPads::vpadBtnUDRL;
    static constexpr int vpadBtnA = GameMainPads::vpadBtnA;
    static constexpr int vpadBtnB = GameMainPads::vpadBtnB;
    static constexpr int vpadBtnStart = GameMainPads::vpadBtnStart;
    static constexpr int vpadBtnSelect = GameMainPads::vpadBtnSelect;
    static constexpr int vpadBtnNum = GameMainPads::vpadBtnNum;

    static constexpr int c_onClickExit = 1;
    static constexpr int c_onClickReset = 2;
    static constexpr int c_onClickSave = 4;
    static constexpr int c_onClickButtonSelect = 8;

    enum class eDialogMode : std::int32_t { None = 0, ExitInit, ExitWait, ResetInit, ResetWait, SaveInit, SaveWait };
    enum class eSelMode : std::int32_t { SelectButton = 0, MoveButton = 1 };
    enum class ActiveMode : std::int32_t { Landscape1 = 0, Landscape2 = 1, Portrait = 2 };
    enum class SaveAns : std::int32_t { Wait = 0, Yes = 1, No = 2 };

    // The part templates, by part number.
    static constexpr std::array<const char*, vpadBtnNum> VPadAddress{
        "VPad/VPadUDRLEdit", "VPad/VPadAEdit", "VPad/VPadBEdit", "VPad/VPadStartEdit", "VPad/VPadSelectEdit"};

    static constexpr KeyList landscape1KeyList{SystemSave::VPadPosList::L1_Cross, SystemSave::VPadPosList::L1_A,
                                               SystemSave::VPadPosList::L1_B, SystemSave::VPadPosList::L1_Start,
                                               SystemSave::VPadPosList::L1_Select};
    static constexpr KeyList landscape2KeyList{SystemSave::VPadPosList::L2_Cross, SystemSave::VPadPosList::L2_A,
                                               SystemSave::VPadPosList::L2_B, SystemSave::VPadPosList::L2_Start,
                                               SystemSave::VPadPosList::L2_Select};
    static constexpr KeyList portraitKeyList{SystemSave::VPadPosList::P1_Cross, SystemSave::VPadPosList::P1_A,
                                             SystemSave::VPadPosList::P1_B, SystemSave::VPadPosList::P1_Start,
                                             SystemSave::VPadPosList::P1_Select};

    // Keeps the screen in the orientation it has now until the editor ends.
    VPadEditScreen();

    // The view's listener: return, reset and save set their click bits.
    void OnClick(Label label, int index);
    // A part was touched: it becomes the selected one.
    void OnButtonSelect(int param);

    // The editing areas follow the screen: the area of the current
    // orientation takes the size of the layout's visible region (its centre
    // is the origin of the parts' places) and the edited set follows the
    // orientation and the picture size. A screen without width or height
    // changes nothing.
    void UpdateScreenOrientation();
    // Moves the pop-up of the edited orientation a tenth of the way towards
    // a place clear of the selected part (nothing calls it: the pop-ups stay
    // hidden).
    void UpdatePopupPos();
    // The weight of a candidate part for a move of the selection by
    // direction, from the angle to it (degrees) and its distance (nothing
    // calls them).
    float GetButtonWeight(float angle, float len);
    float GetLoopBtnWeight(float angle, float len);

    // ---- state, for the tests ----
    VPadEdit* LandscapePart(int i) const { return m_landscapeVPads[static_cast<std::size_t>(i)].Get(); }
    VPadEdit* PortraitPart(int i) const { return m_portraitVPads[static_cast<std::size_t>(i)].Get(); }
    int SelectedPart() const { return m_seletVPadNo; }
    eDialogMode DialogMode() const { return m_dialogMode; }
    eSelMode SelMode() const { return m_selMode; }
    ActiveMode GetActiveMode() const { return m_activeMode; }
    int LandscapeSiblingStart() const { return m_landscapeVpadSiblingIndexSt; }
    int PortraitSiblingStart() const { return m_portraitVpadSiblingIndexSt; }
    const std::shared_ptr<VPadEditView>& View() const { return m_vpadEditView; }

protected:
    std::vector<ViewType> GetBindViewList() override;
    void Load() override;
    void Start() override;
    bool StartWait() override;
    void UpdateFirst() override;
    void Update() override;
    void End() override;
    bool EndWait() override;

private:
    using Handle = std::shared_ptr<ResourceHandle<platform::TemplateAsset>>;
    using Parts = std::array<platform::Ref<VPadEdit>, vpadBtnNum>;

    void OnButtonChange(int param);
    // Places a part from the stored map of the preset in force, else from
    // the preset's default; the scale is kept within the part's limits.
    void SetSaveDataVpadPos(SystemSave::VPadPosList key, VPadEdit* part);
    void SetDefaultVpadPos(SystemSave::VPadPosList key, VPadEdit* part);
    void UpdateSaveData(SystemSave::VPadPosList key, VPadEdit* part);
    bool IsChangeSaveData(SystemSave::VPadPosList key, VPadEdit* part);
    void SaveVPadData();
    bool UpdateSelMode();
    void UpdatePopup();
    void OnUpdateSaveDataCallback();
    static void SetActive(platform::GameObject* object, bool flag);

    // The parts and the key list of the edited set (none for another mode).
    const KeyList* ActiveKeys(Parts*& parts);
    void MakeParts(platform::ui::RectTransform* area, const platform::ui::RectTransform* before, Parts& parts,
                   const KeyList& keys, int& siblingStart);
    // Opens the yes/no dialog of a message; its answer sets m_saveAns.
    void OpenDialog(MenuMessage::Label text);
    void SetInteractable(bool interactable);

    std::array<Handle, vpadBtnNum> m_vpadRes;
    Parts m_landscapeVPads, m_portraitVPads;
    int m_landscapeVpadSiblingIndexSt = 4;
    int m_portraitVpadSiblingIndexSt = 3;
    int m_seletVPadNo = -1;
    eDialogMode m_dialogMode = eDialogMode::None;
    SaveAns m_saveAns = SaveAns::Wait;
    eSelMode m_selMode = eSelMode::MoveButton;
    ActiveMode m_activeMode = ActiveMode::Landscape1;
    int m_onClickDatas = 0;
    platform::Vector2 m_landscapePopupPos{}, m_portraitPopupPos{};
    bool m_isAutoRotation = true;
    // Whether the game view was shown when the editor hid it.
    bool m_gameViewWasShown = false;
    std::shared_ptr<VPadEditView> m_vpadEditView;
    std::shared_ptr<FadeView> m_fadeView;
    std::shared_ptr<DescriptionSetTextWork> m_descriptionWork;
};
