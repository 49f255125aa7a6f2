/*
 * Passes pointer events straight to the emulator host as touch bits, keeping no held state of its
 * own.
 */
#include "host/VPadBtn.h"

#include "host/GbEmulator.h"

void VPadBtn::OnPointerDown(platform::ui::PointerEventData&) { GbEmulator::KeyDownTouchPad(m_buttonBit); }

void VPadBtn::OnPointerUp(platform::ui::PointerEventData&) { GbEmulator::KeyUpTouchPad(m_buttonBit); }

void VPadBtn::OnDisable() { GbEmulator::KeyUpTouchPad(m_buttonBit); }

void VPadBtn::Serialize(platform::Archive& ar) { ar.Field("m_buttonType", m_buttonType); }
