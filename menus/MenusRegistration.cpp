#include "menus/MenusRegistration.h"

void RegisterMenusComponents() {}

void RegisterMenusScreens() {}
