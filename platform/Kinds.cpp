// The component and asset kinds of the platform that layouts may name.
#include "platform/Serialization.h"
#include "platform/anim/Animation.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/Audio.h"
#include "platform/ui/AutoLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {
// Serves both directions, with the archive's mode picking the branch. The downcast is unchecked
// and relies on this function being registered for Material alone.
void SerializeMaterial(Asset& asset, Archive& ar)
{
    auto& m = static_cast<Material&>(asset);
    ar.Field("shader", m.shader);
    std::map<std::string, float> floats = m.Floats();
    std::map<std::string, Color> colors = m.Colors();
    if (ar.IsReading()) {
        // An absent member leaves the material as it was created. Entries are set one by one, and
        // a value that is no number is refused with its key in the place, such as ".floats.x" for
        // the key x.
        if (const Json* f = ar.Find("floats")) {
            if (!f->is_object()) Archive::Fail(ar.Where() + ".floats", "expected an object of numbers");
            for (auto it = f->begin(); it != f->end(); ++it) {
                if (!it->is_number()) Archive::Fail(ar.Where() + ".floats." + it.key(), "expected a number");
                m.SetFloat(it.key(), it->get<float>());
            }
        }
        if (const Json* c = ar.Find("colors")) {
            if (!c->is_object()) Archive::Fail(ar.Where() + ".colors", "expected an object of colours");
            for (auto it = c->begin(); it != c->end(); ++it) {
                Color value;
                ar.Read(*it, value, ar.Where() + ".colors." + it.key());
                m.SetColor(it.key(), value);
            }
        }
    } else {
        // Both objects are written even when empty; an empty one passes the object check on
        // reading and sets nothing.
        Json f = Json::object(), c = Json::object();
        for (const auto& [k, v] : floats) f[k] = v;
        for (const auto& [k, v] : colors) c[k] = v;
        ar.Put("floats", f);
        ar.Put("colors", c);
    }
}

// The lambda captures nothing, as T is fixed by the template, so each kind gets a loader of its
// own. ReadContext::ReadAsset turns a null result into an exception that carries the text left in
// `error`.
template <class T>
void LoaderFor()
{
    AssetKinds::SetLoader(typeid(T), [](const std::string& address, std::string& error) {
        return AssetLoader::LoadNow(address, typeid(T), error);
    });
}
}  // namespace

// These texts are what documents store under "type" and "kind", so changing one makes layouts that
// use the old name fail to read.
void RegisterAnimationKinds()
{
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<Animation>("Animation");
    AssetKinds::Register<AnimationClip>("AnimationClip");
    AssetKinds::Register<AnimatorController>("AnimatorController");
}

// Has to run before layouts are read, written or cloned: reading refuses an unregistered component
// type, while writing and cloning leave such components out.
void RegisterPlatformKinds()
{
    using namespace ui;
    // TreeBuilder::Build looks this kind up by the same text to add it to objects that list none.
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<Scrollbar>("Scrollbar");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<Mask>("Mask");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<EventSystem>("EventSystem");
    RegisterAnimationKinds();
    RegisterAudioKinds();

    // Material has no Serialize of its own (the texture header stays free of
    // the archive), so its entry is made here.
    AssetKinds::Register(AssetKinds::Entry{"Material", std::type_index(typeid(Material)),
                                           [] { return std::shared_ptr<Asset>(std::make_shared<Material>()); },
                                           SerializeMaterial, nullptr});
    // Has to follow the Material entry above, which is made without a loader. The loader is what
    // lets a layout name an asset by address.
    LoaderFor<TextAsset>();
    LoaderFor<Texture2D>();
    LoaderFor<Sprite>();
    LoaderFor<SpriteSheet>();
    LoaderFor<Material>();
}

}  // namespace platform
