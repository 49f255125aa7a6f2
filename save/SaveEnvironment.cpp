#include "save/SaveEnvironment.h"

SaveEnvironment& SaveEnvironment::Current()
{
    static SaveEnvironment current;
    return current;
}

void SaveEnvironment::Reset()
{
    Current() = SaveEnvironment{};
}
