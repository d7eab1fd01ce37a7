#pragma once
// The choice of the interface language: the languages' own names in three
// columns, English selected unless the caller preselects another. The
// window loads nothing; the caller takes the chosen index on OK. Its
// captions are fixed English, so that it reads the same whatever language
// is on.

#include "ui/form.h"
#include "ui/radio_group.h"

class Tf_choose_lang_window : public TForm {
public:
    explicit Tf_choose_lang_window(QWidget* parent = nullptr);

    // Selects the language of this index; a negative index, or one past
    // the list, selects English.
    void preselect_language(int index);
    // The index of the selected language (the position in the language
    // name tables), English when nothing is selected.
    int chosen_language_index() const;

    TRadioGroup* rgLanguage;
    TButton* bb_ok;

protected:
    // Centred on the screen, whether or not the main window is shown yet.
    void FormShow() override;
};

extern Tf_choose_lang_window* f_choose_lang_window;
