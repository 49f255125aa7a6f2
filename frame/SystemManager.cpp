#include "frame/SystemManager.h"

#include "frame/DialogScreen.h"
#include "frame/GameScreenManager.h"
#include "frame/ViewManager.h"
#include "frame/MessageManager.h"
#include "input/EngineInputHost.h"
#include "platform/ui/EventSystem.h"
#include "input/GameInputManager.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Screen.h"
#include "save/SaveDataManager.h"
#include "save/SaveEnvironment.h"

namespace {
const SystemSaveData* SavedRecord() { return SaveDataManager::SystemSaveData(); }

class ApplicationSaveEnvironment : public SaveEnvironment {
public:
    bool IsApplicationLanguageJapanese() override
    {
        return SystemManager::GetApplicationLanguage() == SystemManager::ApplicationLanguage::Japanese;
    }
    // Both stand alone, over whatever screen is open.
    void OpenOkDialog(std::int32_t titleLabel, std::int32_t textLabel, DialogClosed closed) override
    {
        OpenAlone(titleLabel, textLabel, std::move(closed));
    }
    void OpenWriteFailedDialog(std::int32_t titleLabel, std::int32_t textLabel, DialogClosed closed) override
    {
        OpenAlone(titleLabel, textLabel, std::move(closed));
    }

private:
    static void OpenAlone(std::int32_t titleLabel, std::int32_t textLabel, DialogClosed closed)
    {
        DialogScreen::CreateDialog(nullptr, MessageManager::GetText(MessageType::Menu, titleLabel),
                                   MessageManager::GetText(MessageType::Menu, textLabel), DialogButtonSet::Ok,
                                   [closed = std::move(closed)](DialogButtonId) {
                                       if (closed) closed();
                                   });
    }
};
}  // namespace

void SystemManager::InitializeBootAction()
{
    s_mainContext = platform::Engine::Current();
    s_mainThreadId = std::this_thread::get_id();
    // Once per run of the application: the display mode has not been applied.
    s_oldMode = SystemSave::GBMode::_Count;
    s_fixedLandscape = false;
    platform::GameObject::Create("SystemManager")->AddComponent<SystemManager>();
}

void SystemManager::Awake()
{
    platform::Application::SetTargetFrameRate(60);
    platform::Application::SetVSyncCount(0);
    if (s_instance) {
        m_isDuplicate = true;
        GetGameObject()->GetEngine().Destroy(GetGameObject());
        return;
    }
    s_instance = this;
    GetGameObject()->GetEngine().DontDestroyOnLoad(GetGameObject());
    InitApplicationLanguage();
    InitializeMessagePack();

    // What the save data asks of the application: the language fixed above
    // and the modal dialog with the Ok set, standing alone.
    SaveEnvironment::Install(std::make_unique<ApplicationSaveEnvironment>());

    SaveDataManager::Create();
    SaveDataManager::LoadSystem();
    UpdateGBMode();
    MessageManager::Create(SavedRecord() ? SavedRecord()->Language : SystemSave::Language::Japanese);

    platform::GameObject* uiRoot = platform::GameObject::Create("UIRoot");
    uiRoot->GetEngine().DontDestroyOnLoad(uiRoot);
    s_uiRoot = uiRoot;

    // The UI's selection and pointers live on the root of the views.
    uiRoot->AddComponent<platform::ui::EventSystem>();
    RegisterFrameComponents();
    // The back key is Escape in the window; a frame's menu flags go to the
    // views of the active input layer with the control selected in the UI.
    GameInputManager::Create(
        std::make_unique<EngineInputHost>([](const InputState& state) { ViewManager::DeliverInput(state); }));
    m_screenOrientation = GetScreenOrientation();
    ViewManager::Create();
    GameScreenManager::Create();
    // No asset-pack delivery service exists here, so nothing is asked of one.
}

void SystemManager::InitializeMessagePack()
{
    // The message tables' reader needs no set-up of its own.
}

void SystemManager::Update()
{
    if (s_instance != this) return;
    const ScreenOrientation orientation = GetScreenOrientation();
    if (m_changeGBMode || orientation != m_screenOrientation) {
        m_screenOrientation = orientation;
        m_changeGBMode = false;
        ViewManager::ChangeScreenOrientation(orientation);
    }
    if (GameInputManager* input = GameInputManager::Instance()) input->Update();
    m_updateFuncList.RunPass();
    GameScreenManager::Update();
}

void SystemManager::OnDestroy()
{
    if (s_instance != this) return;  // the duplicate releases nothing
    MessageManager::Release();
    ViewManager::Release();
    GameScreenManager::Release();
    GameInputManager::Release();
    SaveDataManager::Release();
    SaveEnvironment::Install(nullptr);
    s_instance = nullptr;
    s_uiRoot.Reset();
}

void SystemManager::OnApplicationQuitCall()
{
    if (s_instance == this) GameScreenManager::OnApplicationQuit();
}

void SystemManager::OnApplicationPauseCall(bool pauseStatus)
{
    if (s_instance == this) GameScreenManager::OnApplicationPause(pauseStatus);
}

void SystemManager::AddUpdateFunc(UpdateFunc func)
{
    if (s_instance) s_instance->m_updateFuncList.Add(std::move(func));
}

void SystemManager::RemoveUpdateFunc(const UpdateFunc& func)
{
    if (s_instance) s_instance->m_updateFuncList.Remove(func);
}

SystemManager::ScreenOrientation SystemManager::GetScreenOrientation()
{
    return GetScreenWidth() >= GetScreenHeight() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

int SystemManager::GetScreenWidth() { return platform::Screen::Width(); }
int SystemManager::GetScreenHeight() { return platform::Screen::Height(); }

SystemManager::ApplicationLanguage SystemManager::GetApplicationLanguage()
{
    return s_instance ? s_instance->m_applicationLanguage : ApplicationLanguage::English;
}

void SystemManager::SetApplicationLanguage(ApplicationLanguage applicationLanguage)
{
    if (s_instance) s_instance->m_applicationLanguage = applicationLanguage;
}

void SystemManager::InitApplicationLanguage()
{
    m_applicationLanguage = platform::Application::GetSystemLanguage() == platform::SystemLanguage::Japanese
                                ? ApplicationLanguage::Japanese
                                : ApplicationLanguage::English;
}

void SystemManager::RestoreGBMode()
{
    const SystemSaveData* save = SavedRecord();
    if (!save) return;
    using platform::ScreenOrientation;
    namespace S = platform::Screen;
    switch (save->GBMode) {
    case SystemSave::GBMode::Portrait:
        if (GetScreenWidth() >= GetScreenHeight()) S::SetOrientation(ScreenOrientation::Portrait);
        S::SetAutorotateToPortrait(true);
        S::SetAutorotateToPortraitUpsideDown(true);
        S::SetAutorotateToLandscapeLeft(false);
        S::SetAutorotateToLandscapeRight(false);
        break;
    case SystemSave::GBMode::Landscape:
        if (GetScreenWidth() < GetScreenHeight()) S::SetOrientation(ScreenOrientation::LandscapeLeft);
        S::SetAutorotateToLandscapeLeft(true);
        S::SetAutorotateToLandscapeRight(true);
        S::SetAutorotateToPortrait(false);
        S::SetAutorotateToPortraitUpsideDown(false);
        break;
    case SystemSave::GBMode::AutoRotation:
        // The shape in force first: while the orientation in force is still
        // forbidden (the rotation was locked), allowing one of the other
        // shape first would turn the screen.
        if (GetScreenWidth() >= GetScreenHeight()) {
            S::SetAutorotateToLandscapeLeft(true);
            S::SetAutorotateToLandscapeRight(true);
            S::SetAutorotateToPortrait(true);
            S::SetAutorotateToPortraitUpsideDown(true);
        } else {
            S::SetAutorotateToPortrait(true);
            S::SetAutorotateToPortraitUpsideDown(true);
            S::SetAutorotateToLandscapeLeft(true);
            S::SetAutorotateToLandscapeRight(true);
        }
        break;
    default:
        return;
    }
    S::SetOrientation(ScreenOrientation::AutoRotation);
}

void SystemManager::UpdateGBMode()
{
    const SystemSaveData* save = SavedRecord();
    if (!save || s_oldMode == save->GBMode) return;
    if (s_instance) s_instance->m_changeGBMode = true;
    RestoreGBMode();
    s_oldMode = save->GBMode;
}

void SystemManager::FixGBMode()
{
    namespace S = platform::Screen;
    // The other shape's orientations go first: while one of them is still
    // allowed, forbidding the orientation in force would turn the screen.
    if (GetScreenWidth() >= GetScreenHeight()) {
        S::SetAutorotateToPortrait(false);
        S::SetAutorotateToPortraitUpsideDown(false);
        S::SetAutorotateToLandscapeLeft(false);
        S::SetAutorotateToLandscapeRight(false);
    } else {
        S::SetAutorotateToLandscapeLeft(false);
        S::SetAutorotateToLandscapeRight(false);
        S::SetAutorotateToPortraitUpsideDown(false);
        S::SetAutorotateToPortrait(false);
    }
}

void SystemManager::ChangeLanguage()
{
    ViewManager::ChangeLanguage();
    const SystemSaveData* save = SavedRecord();
    if (GameScreenManager* screens = GameScreenManager::instance(); screens && save)
        screens->ChangeLanguage(save->Language);
}
