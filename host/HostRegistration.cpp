#include "host/HostRegistration.h"

void RegisterHostComponents() {}

void RegisterHostScreens() {}
