#include "debug/DebugRegistration.h"

void RegisterDebugComponents() {}

void RegisterDebugScreens() {}
