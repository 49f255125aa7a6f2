/*
 * Defines a registration step that is empty: calling it changes nothing.
 */
#include "frame/FrameScreens.h"

void RegisterFrameScreens() {}
