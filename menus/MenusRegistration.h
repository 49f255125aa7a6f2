#pragma once

// The layout component kinds of menus/, by name, for the layouts that use them.
void RegisterMenusComponents();
// The screens of menus/, with the screen registry (a later registration of a
// name replaces an earlier one).
void RegisterMenusScreens();
