/*
 * Builds the language chooser as a three-column radio group over language_display_names with an OK
 * button, and English is selected until preselect_language changes it. chosen_language_index reads
 * the selection back and falls back to English for any index outside the language tables.
 */
#include "app/lang_choose_window.h"

#include <QScreen>
#include <QVBoxLayout>

#include "ui/text_conversion.h"
#include "storage/project_files.h"

Tf_choose_lang_window* f_choose_lang_window = nullptr;

Tf_choose_lang_window::Tf_choose_lang_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_choose_lang_window");
    setWindowTitle(QStringLiteral("Language"));
    setMinimumSize(300, 300);
    auto* layout = new QVBoxLayout(this);
    rgLanguage = new TRadioGroup(QStringLiteral("Language"), this);
    QStringList names;
    for (const my_w_string& name : language_display_names)
        names << to_qstring(name);
    rgLanguage->setItems(names);
    rgLanguage->setColumns(3);
    bb_ok = new TButton(QStringLiteral("OK"), this, mrOk);
    bb_ok->setDefault(true);
    layout->addWidget(rgLanguage, 1);
    layout->addWidget(bb_ok, 0, Qt::AlignHCenter);
    // English is selected before any preselect, so the window never opens with nothing chosen.
    rgLanguage->setItemIndex(english_language_index);
    rgLanguage->setFocus();
}

void Tf_choose_lang_window::preselect_language(int index)
{
    // Bounded by the number of items actually in the group.
    if (index < 0 || index >= static_cast<int>(rgLanguage->Items().size()))
        index = english_language_index;
    rgLanguage->setItemIndex(index);
}

int Tf_choose_lang_window::chosen_language_index() const
{
    const int index = rgLanguage->ItemIndex();
    // Bounded by language_count, since the index is used with the language tables; -1, meaning no
    // selection, also maps to English.
    return index < 0 || index >= language_count ? english_language_index : index;
}

void Tf_choose_lang_window::FormShow()
{
    // Centres the window within the available area of the screen it is on.
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
}
