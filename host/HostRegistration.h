#pragma once

// The layout component kinds of host/, by name, for the layouts that use them.
void RegisterHostComponents();
// The screens of host/, with the screen registry (a later registration of a
// name replaces an earlier one).
void RegisterHostScreens();
