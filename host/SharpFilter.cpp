#include "host/SharpFilter.h"

#include "platform/ui/Graphic.h"

void SharpFilter::Awake()
{
    m_rectTransform = platform::ui::RectOf(this);
    if (auto* picture = GetGameObject()->GetComponent<platform::ui::Graphic>()) m_sharpMat = picture->material;
}

void SharpFilter::Update()
{
    platform::ui::RectTransform* rect = m_rectTransform.Get();
    if (!rect) return;
    m_corners = rect->GetWorldCorners();
    if (!m_sharpMat) return;
    // A rectangle without width or height gives an infinite parameter, as
    // the division does.
    m_sharpMat->SetFloat(InvWidthName, 1.0f / (m_corners[2].x - m_corners[0].x));
    m_sharpMat->SetFloat(InvHeightName, 1.0f / (m_corners[1].y - m_corners[0].y));
}
