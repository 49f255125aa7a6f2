#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/BindMenuMessage.h"
#include "frame/ViewBase.h"
#include "frame/ViewLabel.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

// The view of the boot logos (layout "UI/Logo"): four full-screen pictures
// per orientation (heads-up, caution, the publisher's and the developer's
// logo), of which the screen shows one pair at a time, a full-screen skip
// button that stays the selected control, and the caution text inside the
// caution picture. Decide, cancel and the back key report the selected
// control, so they skip like a touch.
class LogoView : public ViewBase {
public:
    using Label = Define::ViewLabel::Logo;
    using OnClickListenerDelegate = std::function<void(Label label, int index)>;
    enum class ImageType : std::int32_t { None = 0, HeadsUp = 1, Caution = 2, LogoTarm = 3, LogoVelkin = 4 };

    void LoadEnd() override;
    std::string ResourceName() const override { return "UI/Logo"; }
    void OnInput(int label, int index, const InputState& inputState) override;
    void OnChangeScreenOrientation(SystemManager::ScreenOrientation screenOrientation, int selectLabel,
                                   int selectIndex) override;

    // Hides the pair shown now and shows both copies of `type` (none for None).
    void SetImage(ImageType type);
    ImageType GetImageType() const { return m_imageType; }
    // The caution texts of the device language, centred.
    void SetCautionText();
    // The guideline texts, centred.
    void SetGuidelineText();
    void AddListener(OnClickListenerDelegate listener);
    void RemoveAllListeners();
    // The index of the current orientation's copy among all copies of a
    // label: 0 for landscape, 1 for portrait (the layout lists them so).
    static int ScreenOrientationIndex();

    // Controls: every copy, one orientation's, the current orientation's.
    const std::vector<platform::ui::Image*>& HeadsUpImage() { return m_headsUpImage.All(); }
    const std::vector<platform::ui::Image*>& CautionImage() { return m_cautionImage.All(); }
    const std::vector<platform::ui::Image*>& LogoTarmImgae() { return m_logoTarmImgae.All(); }
    const std::vector<platform::ui::Image*>& LogoVelkinImage() { return m_logoVelkinImage.All(); }
    const std::vector<platform::ui::Button*>& SkipButton() { return m_skipButton.All(); }
    platform::ui::Button* GetSkipButton(SystemManager::ScreenOrientation orientation) { return m_skipButton.Get(orientation); }
    platform::ui::Button* GetSkipButton() { return m_skipButton.Get(); }
    const std::vector<BindMenuMessage*>& CautionText() { return m_cautionText.All(); }
    BindMenuMessage* GetCautionText(SystemManager::ScreenOrientation orientation) { return m_cautionText.Get(orientation); }
    BindMenuMessage* GetCautionText() { return m_cautionText.Get(); }
    // Every copy of the pictures of one type (none for None).
    const std::vector<platform::ui::Image*>& Images(ImageType type);

private:
    void SetTexts(MenuMessage::Label landscape, MenuMessage::Label portrait, bool centre);
    void SelectSkipButton(SystemManager::ScreenOrientation orientation);

    ImageType m_imageType = ImageType::None;
    OnClickListenerDelegate m_onClickListener;
    CachedControl<platform::ui::Image> m_headsUpImage{this, Label::HeadsUpImage};
    CachedControl<platform::ui::Image> m_cautionImage{this, Label::CautionImage};
    CachedControl<platform::ui::Image> m_logoTarmImgae{this, Label::LogoTarmImgae};
    CachedControl<platform::ui::Image> m_logoVelkinImage{this, Label::LogoVelkinImage};
    CachedControl<platform::ui::Button> m_skipButton{this, Label::SkipButton};
    CachedControl<BindMenuMessage> m_cautionText{this, Label::CautionText};
};
