#pragma once

// The layout component kinds of config/, by name, for the layouts that use them.
void RegisterConfigComponents();
// The screens of config/, with the screen registry (a later registration of a
// name replaces a stand-in of a lower folder).
void RegisterConfigScreens();
