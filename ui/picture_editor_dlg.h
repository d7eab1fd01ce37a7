#pragma once
// The picture of a product: the caller sets picture_file_name (an existing
// picture file, or empty for none), shows the window and, after OK, reads
// picture_file_name back: empty means the product has no picture. Open
// loads another file, Export saves the picture on show in its own format,
// Delete removes it. A file that cannot be read or written raises
// t_picture_error, which the window's handler shows; the window then stays
// as it was.

#include <QString>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include "ui/file_dialogs.h"
#include "ui/form.h"
#include "ui/image_list.h"
#include "ui/picture.h"

// Shows a picture as large as fits, keeping its proportions.
class t_picture_view : public QWidget {
public:
    explicit t_picture_view(QWidget* parent = nullptr) : QWidget(parent) {}
    TPicture Picture;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Tf_PictureEditorDlg : public TForm {
public:
    explicit Tf_PictureEditorDlg(QWidget* parent = nullptr);

    void apply_language();
    void tb_loadClick();
    void tb_exportClick();
    void tb_clearClick();

    QString picture_file_name;

    TImageList images{16, 16};
    QToolBar* ToolBar1;
    QToolButton* tb_load;
    QToolButton* tb_export;
    QToolButton* tb_clear;
    t_picture_view* Image1;
    QWidget* p_bottom;
    TButton* bb_ok;
    TButton* bb_cancel;
    TOpenDialog OpenDialog;
    TSaveDialog SaveDialog;

protected:
    void FormShow() override;

private:
    void update_buttons();
};

extern Tf_PictureEditorDlg* f_PictureEditorDlg;
