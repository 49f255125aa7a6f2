/*
 * Hands the control references of each item template to the archive, each under a string key equal
 * to its member's name. DebugWindowHorizontalGroup has no fields of its own and so no method here.
 */
#include "debug/DebugWindowBehaviour.h"

void DebugWindowButton::Serialize(platform::Archive& ar)
{
    ar.Field("button", button);
    ar.Field("text", text);
}

void DebugWindowLabel::Serialize(platform::Archive& ar) { ar.Field("text", text); }

void DebugWindowDropdown::Serialize(platform::Archive& ar) { ar.Field("dropdown", dropdown); }

void DebugWindowFoldout::Serialize(platform::Archive& ar)
{
    // The keys are separate literals: renaming a member leaves its key unchanged, while editing a
    // string changes the name the archive receives.
    ar.Field("toggleText", toggleText);
    ar.Field("titleText", titleText);
    ar.Field("button", button);
    ar.Field("header", header);
    ar.Field("content", content);
}

void DebugWindowInputField::Serialize(platform::Archive& ar)
{
    ar.Field("button", button);
    ar.Field("inputField", inputField);
}

void DebugWindowSlider::Serialize(platform::Archive& ar)
{
    ar.Field("slider", slider);
    ar.Field("valueText", valueText);
}

void DebugWindowToggle::Serialize(platform::Archive& ar) { ar.Field("toggle", toggle); }

void DebugWindowPage::Serialize(platform::Archive& ar)
{
    ar.Field("pageCount", pageCount);
    ar.Field("left", left);
    ar.Field("right", right);
}
