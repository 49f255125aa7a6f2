#pragma once

// Registers the frame's screens with the screen registry: for now the
// stand-in of the boot logo screen ("LogoScreen"), which the menus replace.
void RegisterFrameScreens();
