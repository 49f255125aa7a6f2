#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "config/OpManualView.h"
#include "frame/GameScreenBase.h"
#include "save/SystemSave.h"

class DescriptionSetTextWork;
class FadeView;

// The operation manual: what each button of the on-screen pad does in the
// title being played, under the key preset in force; the user switches the
// preset between the two built-in ones and the user's own, and for the
// user's own opens the key configuration. A chosen preset goes into the
// settings record at once (a running game screen re-places its pad when it
// sees the change) and into the file when the user leaves the manual. A
// full-screen menu (fades in and out).
class OpManualScreen : public GameScreenBase {
public:
    using Label = OpManualView::Label;

    explicit OpManualScreen(SystemSave::GameTitle title) : m_title(title) {}

    // The view's click listener.
    void OnClick(Label label, int index);
    // The page shown takes `preset`, in the view and in the settings record.
    void UpdatePreset(SystemSave::KeyPreset preset);

    const std::shared_ptr<OpManualView>& View() const { return m_opManualView; }
    bool IsDataUpdate() const { return m_dataUpdate; }
    SystemSave::GameTitle GetTitle() const { return m_title; }

protected:
    std::vector<ViewType> GetBindViewList() override;
    void Start() override;
    bool StartWait() override;
    void UpdateFirst() override;
    void End() override;
    bool EndWait() override;
    void Release() override {}

private:
    template <class F>
    std::function<void()> Alive(F f);
    void BackRoad();
    void KeyConfigRoad();

    std::shared_ptr<FadeView> m_fadeView;
    std::shared_ptr<OpManualView> m_opManualView;
    bool m_dataUpdate = false;
    SystemSave::GameTitle m_title;
    std::shared_ptr<DescriptionSetTextWork> m_descriptionWork;
};
