/*
 * Funnels pointer events and disabling into UpdateButton, which forwards only changes of the held
 * state to the emulator host and then swaps the picture.
 */
#include "host/VPadButton.h"

#include "host/GbEmulator.h"

void VPadButton::Awake()
{
    m_buttonBit = VPadTouchBit(m_buttonType);
    m_image = GetGameObject()->GetComponent<platform::ui::Image>();
    UpdateImage();
}

void VPadButton::UpdateButton(bool isPress)
{
    // One press can end in both an exit and a release; the second stops here.
    if (isPress == m_isPress) return;
    m_isPress = isPress;
    if (isPress)
        GbEmulator::KeyDownTouchPad(m_buttonBit);
    else
        GbEmulator::KeyUpTouchPad(m_buttonBit);
    UpdateImage();
}

void VPadButton::UpdateImage()
{
    if (platform::ui::Image* image = m_image.Get()) image->sprite = m_isPress ? m_downSprite : m_upSprite;
}

void VPadButton::Serialize(platform::Archive& ar)
{
    ar.Field("m_buttonType", m_buttonType);
    ar.Field("m_upSprite", m_upSprite);
    ar.Field("m_downSprite", m_downSprite);
}
