#include "frame/standin/StandInViews.h"
