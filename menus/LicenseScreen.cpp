/*
 * Starts the text dialog first, then plays its in-animation.
 */
#include "menus/LicenseScreen.h"

void LicenseScreen::Start()
{
    TextAssetDialogScreen::Start();
    PlayInAnim();
}
