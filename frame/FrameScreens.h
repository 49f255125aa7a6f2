#pragma once

// Registers the frame's screens with the screen registry. The frame's own
// screens (the common screen, the dialogs) are opened directly; the boot's
// second screen ("LogoScreen") comes from the menus.
void RegisterFrameScreens();
