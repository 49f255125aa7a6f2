/*
 * Awake looks up both rectangles and Update copies the size, so a parent given after waking is not
 * followed.
 */
#include "host/SwitchPortrait.h"

void SwitchPortrait::Awake()
{
    m_rectTrs = platform::ui::RectOf(this);
    if (platform::ui::RectTransform* own = m_rectTrs.Get()) m_parentRectTrs = own->Parent();
}

void SwitchPortrait::Update()
{
    platform::ui::RectTransform* parent = m_parentRectTrs.Get();
    if (!parent) return;
    m_sizeDelta = parent->Size();
    if (platform::ui::RectTransform* own = m_rectTrs.Get()) own->sizeDelta = m_sizeDelta;
}
