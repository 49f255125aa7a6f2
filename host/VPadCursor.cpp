/*
 * Cancels the parent's scale per axis: a parent at 2 gives 0.5 here.
 */
#include "host/VPadCursor.h"

void VPadCursor::Update()
{
    platform::ui::RectTransform* own = m_trs.Get();
    platform::ui::RectTransform* parent = own ? own->Parent() : nullptr;
    if (!parent) return;
    own->localScale = {1.0f / parent->localScale.x, 1.0f / parent->localScale.y};
}
