#pragma once

#include "platform/Serialization.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

// The templates of the debug window's items. Each kind is one component on
// the root of a template object in the "DebugWindow" layout; an item clones
// its kind's template and drives the controls the template names.
class DebugWindowBehaviour : public platform::SerializedComponent {};

class DebugWindowButton : public DebugWindowBehaviour {
public:
    platform::Ref<platform::ui::Button> button;
    platform::Ref<platform::ui::Text> text;
    void Serialize(platform::Archive& archive) override;
};

class DebugWindowLabel : public DebugWindowBehaviour {
public:
    platform::Ref<platform::ui::Text> text;
    void Serialize(platform::Archive& archive) override;
};

class DebugWindowDropdown : public DebugWindowBehaviour {
public:
    platform::Ref<platform::ui::Dropdown> dropdown;
    void Serialize(platform::Archive& archive) override;
};

class DebugWindowFoldout : public DebugWindowBehaviour {
public:
    platform::Ref<platform::ui::Text> toggleText;
    platform::Ref<platform::ui::Text> titleText;
    platform::Ref<platform::ui::Button> button;
    platform::Ref<platform::ui::RectTransform> header;
    platform::Ref<platform::ui::RectTransform> content;  // parent of the sub-items
    void Serialize(platform::Archive& archive) override;
};

class DebugWindowInputField : public DebugWindowBehaviour {
public:
    platform::Ref<platform::ui::Button> button;  // starts editing
    platform::Ref<platform::ui::InputField> inputField;
    void Serialize(platform::Archive& archive) override;
};

class DebugWindowSlider : public DebugWindowBehaviour {
public:
    platform::Ref<platform::ui::Slider> slider;
    platform::Ref<platform::ui::Text> valueText;
    void Serialize(platform::Archive& archive) override;
};

class DebugWindowToggle : public DebugWindowBehaviour {
public:
    platform::Ref<platform::ui::Toggle> toggle;
    void Serialize(platform::Archive& archive) override;
};

// A row: the template's own transform holds the row's items.
class DebugWindowHorizontalGroup : public DebugWindowBehaviour {};

class DebugWindowPage : public DebugWindowBehaviour {
public:
    platform::Ref<platform::ui::Text> pageCount;
    platform::Ref<platform::ui::Button> left;
    platform::Ref<platform::ui::Button> right;
    void Serialize(platform::Archive& archive) override;
};
