#pragma once
// Asks for the largest side, in pixels, of the sheet pictures the picture
// commands save. The value lives in the window's box between uses and in
// the per-user store between runs (read at creation, written when the
// window is destroyed at the end of the program).

#include "ui/form.h"

class QLabel;
class QLineEdit;

class Tf_image_size_window : public TForm {
    Q_OBJECT
public:
    explicit Tf_image_size_window(QWidget* parent = nullptr);
    ~Tf_image_size_window() override;

    void load_from_registry();
    void save_to_registry();
    void bbOKClick();
    void bbCancelClick();

    // The integer in the box (the default when it holds none).
    int image_largest_size() const;

    QLabel* lImageLargestSize;
    QLineEdit* eImageLargestSize;
    QWidget* p_bottom;
    TButton* bbOK;
    TButton* bbCancel;

    // The box's value when the window was shown, for Cancel.
    int remembered_value = 0;
    // Cleared by OK on a refused entry, so that the window stays open.
    bool close_permission = true;

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;
};

extern Tf_image_size_window* f_image_size_window;
