// The Runs menu: one entry per optimisation, tagged with its rectangular
// random seed; choosing an entry repeats that run.

#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "ui/menu_item.h"

void Tf_main_window::clear_runs_menu()
{
    runs_mi->Clear();
}

void Tf_main_window::add_runs_entry(int tag)
{
    auto* entry = new TMenuItem(QString::number(runs_mi->Count() + 1));
    entry->setObjectName(QStringLiteral("run_%1_mi").arg(runs_mi->Count() + 1));
    entry->Tag = tag;
    entry->setRadioItem(true);
    entry->setGroupIndex(0);
    entry->setAutoCheck(true);
    runs_mi->Add(entry);
    entry->set_checked(true);
    connect_click(entry, this, [this, entry] { RunMenuClick(entry); });
}
