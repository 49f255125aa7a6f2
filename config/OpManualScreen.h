#pragma once

#include <memory>

#include "config/ConfigMenuScreen.h"
#include "config/OpManualView.h"
#include "save/SystemSave.h"

// The operation manual: what each button of the on-screen pad does in the
// title being played, under the key preset in force; the user switches the
// preset between the two built-in ones and the user's own, and for the
// user's own opens the key configuration. A chosen preset goes into the
// settings record at once (a running game screen re-places its pad when it
// sees the change) and into the file when the user leaves the manual. A
// full-screen menu (fades in and out).
class OpManualScreen : public ConfigMenuScreen<OpManualScreen, OpManualView> {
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
    void Start() override;

private:
    void BackRoad();
    void KeyConfigRoad();

    std::shared_ptr<OpManualView> m_opManualView;
    bool m_dataUpdate = false;
    SystemSave::GameTitle m_title;
};
