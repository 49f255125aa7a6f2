#include "config/ConfigRegistration.h"

void RegisterConfigComponents() {}

void RegisterConfigScreens() {}
