/*
 * Shows one picture scaled to its window and lets the user load a picture file, export the shown
 * picture or remove it. picture_file_name names the file the shown picture came from: it changes
 * only after a load succeeds, empties on delete, and FormShow loads it again on every show.
 * update_buttons enables Export and Delete only while a picture is shown, and it runs after every
 * change to the picture.
 */
#include "ui/picture_editor_dlg.h"

#include <QPainter>
#include <QVBoxLayout>

#include "ui/application.h"
#include "ui/ok_cancel_panel.h"
#include "ui/simple_icons.h"
#include "ui/text_conversion.h"
#include "translations/ui_texts.h"

Tf_PictureEditorDlg* f_PictureEditorDlg = nullptr;

namespace {

// Description and patterns are joined by a bar; both sides list the same four extensions that
// picture_format_of_file accepts.
const QString picture_filter = QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png|*.jpg;*.jpeg;*.bmp;*.png");

QToolButton* tool_button(QToolBar* bar, const QIcon& icon)
{
    auto* button = new QToolButton(bar);
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFixedHeight(36);
    bar->addWidget(button);
    return button;
}

}  // namespace

void t_picture_view::paintEvent(QPaintEvent*)
{
    if (Picture.is_empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The largest size of the picture's proportions that fits the widget, larger or smaller than
    // the picture: an 800x600 picture in a 400x400 view gets 400x300 and is placed at (0, 50), so
    // that it sits in the centre.
    const QSize fitted = Picture.image().size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.drawImage(target, Picture.image());
}

Tf_PictureEditorDlg::Tf_PictureEditorDlg(QWidget* parent) : TForm(parent)
{
    setObjectName("f_PictureEditorDlg");
    setMinimumSize(200, 200);
    resize(420, 360);
    // The icons are added in the order of the buttons below, which pick them by index 0, 1 and 2.
    images.Add(draw_simple_icon(t_glyph::folder, 16, QColor(150, 100, 40)));
    images.Add(draw_simple_icon(t_glyph::arrow_out, 16, QColor(30, 90, 180)));
    images.Add(draw_simple_icon(t_glyph::cross, 16, QColor(190, 40, 40)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    ToolBar1 = new QToolBar(this);
    tb_load = tool_button(ToolBar1, images.icon(0));
    tb_export = tool_button(ToolBar1, images.icon(1));
    tb_clear = tool_button(ToolBar1, images.icon(2));
    Image1 = new t_picture_view(this);
    p_bottom = make_ok_cancel_panel(this, bb_ok, bb_cancel);
    p_bottom->setContentsMargins(6, 0, 6, 0);
    layout->addWidget(ToolBar1);
    layout->addWidget(Image1, 1);
    layout->addWidget(p_bottom);

    for (t_file_dialog* dialog : {static_cast<t_file_dialog*>(&OpenDialog), static_cast<t_file_dialog*>(&SaveDialog)}) {
        dialog->DefaultExt = QStringLiteral("png");
        dialog->Filter = picture_filter;
    }
    SaveDialog.OverwritePrompt = true;

    connect(tb_load, &QToolButton::clicked, this, guarded([this] { tb_loadClick(); }));
    connect(tb_export, &QToolButton::clicked, this, guarded([this] { tb_exportClick(); }));
    connect(tb_clear, &QToolButton::clicked, this, guarded([this] { tb_clearClick(); }));
    // Disabled until a picture is shown; FormShow settles both buttons through update_buttons.
    tb_export->setEnabled(false);
    apply_language();
}

void Tf_PictureEditorDlg::apply_language()
{
    setWindowTitle(qstring_from_utf8(ui_texts.image));
    tb_load->setText(qstring_from_utf8(ui_texts.open));
    tb_export->setText(qstring_from_utf8(ui_texts.export_caption));
    tb_clear->setText(qstring_from_utf8(ui_texts.delete_caption));
    bb_cancel->setText(qstring_from_utf8(ui_texts.cancel));
    SaveDialog.Title = QStringLiteral("Save");
    OpenDialog.Title = QStringLiteral("Open");
}

void Tf_PictureEditorDlg::update_buttons()
{
    const bool shown = !Image1->Picture.is_empty();
    tb_export->setEnabled(shown);
    tb_clear->setEnabled(shown);
}

void Tf_PictureEditorDlg::FormShow()
{
    apply_language();
    // Centres the window over its parent's geometry on every show.
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    if (!picture_file_name.isEmpty()) {
        try {
            Image1->Picture.load_from_file(picture_file_name);
        } catch (const t_picture_error&) {
            // A picture file that has gone or is damaged is reported, and
            // the window opens without a picture; the name stays until the
            // user opens or deletes another.
            show_current_exception();
            Image1->Picture.clear();
        }
    } else {
        Image1->Picture.clear();
    }
    Image1->update();
    update_buttons();
}

void Tf_PictureEditorDlg::tb_loadClick()
{
    if (!OpenDialog.Execute())
        return;
    // Throws before any state changes when the file cannot be read, so picture_file_name is set
    // only after a successful load.
    Image1->Picture.load_from_file(OpenDialog.FileName);
    Image1->update();
    update_buttons();
    picture_file_name = OpenDialog.FileName;
}

void Tf_PictureEditorDlg::tb_exportClick()
{
    if (Image1->Picture.is_empty())
        return;
    // The save dialog offers only the picture's own format, since save_to_file writes that format
    // whatever extension the name has; FilterIndex 1 picks that single filter.
    SaveDialog.DefaultExt = Image1->Picture.default_extension();
    SaveDialog.Filter = Image1->Picture.file_filter();
    SaveDialog.FilterIndex = 1;
    if (!SaveDialog.Execute())
        return;
    Image1->Picture.save_to_file(SaveDialog.FileName);
}

void Tf_PictureEditorDlg::tb_clearClick()
{
    Image1->Picture.clear();
    Image1->update();
    update_buttons();
    picture_file_name.clear();
}
