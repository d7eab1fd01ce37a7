// Help > About. The About window arrives with the small dialogs; until
// then the command shows nothing.

#include "app/main_window.h"

void Tf_main_window::mm_about_miClick()
{
}
