/*
 * Drives two debug test screens, one for achievements and one for the six-axis sensor. The
 * achievement screen keeps a dropdown whose option index is the achievement's number, and
 * refreshes its texts when the service's callbacks answer. The sensor screen reads no sensor: it
 * fills its panels with a fixed text and wires the back button.
 */
#include "debug/TestScenes.h"

#include "debug/DebugScene.h"

// ---- AchievementTest --------------------------------------------------------

const std::vector<std::string>& AchievementTest::Names()
{
    // The order is a contract: the index is cast to Achievements::Achievement when the marks are
    // looked up and when the dropdown's value is read, so a name out of place would unlock another
    // achievement.
    static const std::vector<std::string> names{"TitleSelect", "PlayZolt1",  "PlayZolt2",  "PlayZolt3", "ClearZolt1",
                                                "ClearZolt2",  "ClearZolt3", "ClearAll",   "OptionMenu", "ChangeSpeed"};
    return names;
}

void AchievementTest::Awake()
{
    // The options are filled before the selection is read, so selectAchievement starts out
    // matching what the dropdown shows.
    UpdateUnlockAchievementDropDown();
    OnUnlockAchievementDropDown();
    ShowResult();
}

void AchievementTest::ShowResult()
{
    if (platform::ui::Text* t = checkAuthenticatedResult.Get())
        t->text = std::string("Result:") + (Achievements::IsAuthenticated() ? "True" : "False");
}

void AchievementTest::UpdateUnlockAchievementDropDown()
{
    platform::ui::Dropdown* dropdown = unlockAchievementDropDown.Get();
    if (!dropdown) return;
    // Kept across the refill, so that a change of the marks does not lose the user's selection.
    const int value = dropdown->Value();
    dropdown->ClearOptions();
    const bool signedIn = Achievements::IsAuthenticated();
    std::vector<std::string> options;
    for (std::size_t i = 0; i < Names().size(); ++i) {
        const auto achievement = static_cast<Achievements::Achievement>(i);
        // Signed out, the lock state is not asked for and each entry gets the unknown mark.
        const char* mark = !signedIn ? MarkUnknown : Achievements::IsUnlock(achievement) ? MarkUnlocked : MarkLocked;
        options.push_back(Names()[i] + mark);
    }
    dropdown->AddOptions(options);
    // Set without notifying, so that a refill does not pass for a choice by the user.
    dropdown->SetValueWithoutNotify(value);
}

void AchievementTest::OnAuthenticate()
{
    if (platform::ui::Text* t = checkAuthenticatedResult.Get()) t->text = "Result:...";
    // The callback holds a Ref instead of the bare pointer and asks it again when the answer
    // comes, as the screen may be gone by then. The callback's flag is ignored; ShowResult queries
    // the sign-in state itself.
    platform::Ref<AchievementTest> self(this);
    Achievements::Authenticate([self](bool) {
        if (AchievementTest* test = self.Get()) test->ShowResult();
    });
}

void AchievementTest::OnShowAchievementsUI()
{
    platform::Ref<AchievementTest> self(this);
    Achievements::ShowAchievementsUI(true, [self](bool) {
        if (AchievementTest* test = self.Get()) test->ShowResult();
    });
}

void AchievementTest::OnLoadAchievementDescriptions()
{
    // Signed out, nothing is requested and the dropdown keeps its present marks.
    if (!Achievements::IsAuthenticated()) return;
    // The list refills the cache; the options follow once it has answered.
    platform::Ref<AchievementTest> self(this);
    Achievements::ReloadAchievementStatus([self](bool) {
        if (AchievementTest* test = self.Get()) test->UpdateUnlockAchievementDropDown();
    });
}

void AchievementTest::OnUnlockAchievementDropDown()
{
    if (platform::ui::Dropdown* dropdown = unlockAchievementDropDown.Get())
        selectAchievement = static_cast<Achievements::Achievement>(dropdown->Value());
}

void AchievementTest::OnUnlockAchievement()
{
    const int value = static_cast<int>(selectAchievement);
    // The selection is a plain cast of the dropdown's value, so it is checked against the range
    // before it reaches the service.
    if (value >= 0 && value < Achievements::Count) Achievements::UnlockAchievement(selectAchievement);
    // The report answers later: the mark changes at a later refill.
    UpdateUnlockAchievementDropDown();
}

// ---- SixAxisTest ------------------------------------------------------------

void SixAxisTestComponent::Serialize(platform::Archive& ar)
{
    ar.Field("TypeText", TypeText);
    ar.Field("StyleText", StyleText);
    ar.Field("DataTexts", DataTexts);
}

void SixAxisTest::Awake()
{
    if (platform::ui::Button* back = m_backButton.Get())
        back->onClick.AddListener([] { debugscene::Load("DebugBoot"); });
    // A panel that is not set is skipped, as are single texts, so a partly filled layout still
    // works.
    for (const platform::Ref<SixAxisTestComponent>& panel : {m_pad1, m_handheld}) {
        SixAxisTestComponent* p = panel.Get();
        if (!p) continue;
        for (platform::ui::Text* t : {p->TypeText.Get(), p->StyleText.Get()})
            if (t) t->text = SwitchOnly;
        for (const auto& data : p->DataTexts)
            if (platform::ui::Text* t = data.Get()) t->text = SwitchOnly;
    }
}
