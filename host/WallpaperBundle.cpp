/*
 * Turns three independent two-way choices into the active flags of a wallpaper's objects. Each
 * setter stores one choice and reruns the whole pass, because an object listed under several pairs
 * depends on all of them. The pass works from the stored choices and lists alone, so the setters
 * may come in any order.
 */
#include "host/WallpaperBundle.h"

#include <algorithm>

namespace {

using List = std::vector<platform::Ref<platform::GameObject>>;

bool Holds(const List& list, const platform::GameObject* object)
{
    return std::any_of(list.begin(), list.end(), [object](const platform::Ref<platform::GameObject>& r) { return r.Get() == object; });
}

}  // namespace

void WallpaperBundle::SetScreen1Visible()
{
    m_isScreen1Visible = true;
    SetVisible();
}

void WallpaperBundle::SetScreen2Visible()
{
    m_isScreen1Visible = false;
    SetVisible();
}

void WallpaperBundle::SetJapanVisible()
{
    m_isJapanVisible = true;
    SetVisible();
}

void WallpaperBundle::SetEnglishVisible()
{
    m_isJapanVisible = false;
    SetVisible();
}

void WallpaperBundle::SetQrnVisible()
{
    m_isQrnVisible = true;
    SetVisible();
}

void WallpaperBundle::SetWtbVisible()
{
    m_isQrnVisible = false;
    SetVisible();
}

void WallpaperBundle::SetVisible()
{
    const List& screenOn = m_isScreen1Visible ? m_screen1VisibleObjs : m_screen2VisibleObjs;
    const List& screenOff = m_isScreen1Visible ? m_screen2VisibleObjs : m_screen1VisibleObjs;
    const List& languageOn = m_isJapanVisible ? m_japanVisibleObjs : m_englishVisibleObjs;
    const List& languageOff = m_isJapanVisible ? m_englishVisibleObjs : m_japanVisibleObjs;
    const List& editionOn = m_isQrnVisible ? m_qrnVisibleObjs : m_wtbVisibleObjs;
    const List& editionOff = m_isQrnVisible ? m_wtbVisibleObjs : m_qrnVisibleObjs;

    for (const List* off : {&screenOff, &languageOff, &editionOff})
        for (const auto& r : *off) SetActive(r.Get(), false);

    // Example: an object in the screen 1 and English lists stays hidden while screen 1 and
    // Japanese are selected, because languageOff holds it. After SetEnglishVisible it is shown.
    for (const auto& r : screenOn)
        if (!Holds(languageOff, r.Get()) && !Holds(editionOff, r.Get())) SetActive(r.Get(), true);
    for (const auto& r : languageOn)
        if (!Holds(screenOff, r.Get()) && !Holds(editionOff, r.Get())) SetActive(r.Get(), true);
    for (const auto& r : editionOn)
        if (!Holds(screenOff, r.Get()) && !Holds(languageOff, r.Get())) SetActive(r.Get(), true);
}

void WallpaperBundle::SetActive(platform::GameObject* object, bool flag)
{
    // Empty references in the lists end here, and repeating a pass with unchanged choices makes no
    // SetActive calls.
    if (object && object->GetActiveSelf() != flag) object->SetActive(flag);
}

void WallpaperBundle::Serialize(platform::Archive& ar)
{
    // Nothing here applies the variants: flags changed through the archive reach the objects at
    // the next SetVisible.
    ar.Field("m_screen1VisibleObjs", m_screen1VisibleObjs);
    ar.Field("m_screen2VisibleObjs", m_screen2VisibleObjs);
    ar.Field("m_japanVisibleObjs", m_japanVisibleObjs);
    ar.Field("m_englishVisibleObjs", m_englishVisibleObjs);
    ar.Field("m_qrnVisibleObjs", m_qrnVisibleObjs);
    ar.Field("m_wtbVisibleObjs", m_wtbVisibleObjs);
    ar.Field("m_isScreen1Visible", m_isScreen1Visible);
    ar.Field("m_isJapanVisible", m_isJapanVisible);
    ar.Field("m_isQrnVisible", m_isQrnVisible);
}
