// Help > About.

#include "app/about_window.h"
#include "app/main_window.h"

// Shows the About window modally, and does nothing if it was never created.
void Tf_main_window::mm_about_miClick()
{
    if (f_about_window)
        f_about_window->ShowModal();
}
