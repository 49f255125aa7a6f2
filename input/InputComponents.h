#pragma once

// Makes the input layer's components known to layouts by their type names:
// the gesture detectors (JudgeFlick, CheckPressTime, OnMouseOver) and the
// glyph widgets (SwitchButtonImage, SteamKeyImage, SteamOperationIcon,
// iOSAndroidButtonImage). Safe to call more than once.
void RegisterInputComponents();
