/*
 * Shows a label and a digits-only box for the largest picture side, with OK and Cancel.
 * Construction fills the box with the default and then any stored value, and the destructor stores
 * its integer back. FormShow remembers the box's value for Cancel. OK checks the entry and
 * rewrites an out-of-range one, and it clears close_permission on a refusal. FormClose hides the
 * window only while that flag is set.
 */
#include "exchange/image_size_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <exception>

#include "exchange/image_largest_size.h"
#include "platform/registry.h"
#include "storage/project_files.h"
#include "translations/ui_texts.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/ok_cancel_panel.h"
#include "ui/ui_text.h"

Tf_image_size_window* f_image_size_window = nullptr;

namespace {

const char* const registry_value_name = "ImageLargestSize";

}  // namespace

Tf_image_size_window::Tf_image_size_window(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("f_image_size_window"));
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignTop);
    auto* row = new QHBoxLayout();
    lImageLargestSize = new QLabel(this);
    lImageLargestSize->setObjectName(QStringLiteral("lImageLargestSize"));
    eImageLargestSize = new QLineEdit(QStringLiteral("640"), this);
    eImageLargestSize->setObjectName(QStringLiteral("eImageLargestSize"));
    eImageLargestSize->setToolTip(QStringLiteral(">100; <10000"));
    // The validator limits typing to digits, but setText bypasses it, so a stored negative number
    // can still reach OK.
    eImageLargestSize->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), eImageLargestSize));
    eImageLargestSize->setFixedWidth(80);
    row->addWidget(lImageLargestSize);
    row->addWidget(eImageLargestSize);
    column->addLayout(row);
    p_bottom = make_ok_cancel_panel(this, bbOK, bbCancel);
    column->addWidget(p_bottom);
    connect(bbOK, &QPushButton::clicked, this, guarded([this] { bbOKClick(); }));
    connect(bbCancel, &QPushButton::clicked, this, guarded([this] { bbCancelClick(); }));

    eImageLargestSize->setText(QString::number(default_image_largest_size));
    // This runs after the default is set, so a missing key, a missing value or a read failure
    // leaves 720 in the box.
    load_from_registry();
}

Tf_image_size_window::~Tf_image_size_window()
{
    save_to_registry();
}

void Tf_image_size_window::load_from_registry()
{
    try {
        t_registry registry;
        if (!registry.key_exists(program_registry_key) || !registry.open_key_read_only(program_registry_key))
            return;
        // The stored number goes into the box unchecked; range and sign are judged only when OK is
        // pressed.
        if (registry.value_exists(registry_value_name))
            eImageLargestSize->setText(QString::number(registry.read_integer(registry_value_name)));
    } catch (const std::exception&) {
        // The box keeps the default.
    }
}

void Tf_image_size_window::save_to_registry()
{
    // A box that holds no integer leaves the stored value alone.
    const std::optional<int> value = read_whole_number(eImageLargestSize->text().toStdString());
    // The integer is written as it stands, not clamped, so a box holding "50" stores 50.
    if (!value)
        return;
    try {
        t_registry registry;
        if (!registry.open_key(program_registry_key, true))
            return;
        registry.write_integer(registry_value_name, *value);
        registry.close_key();
    } catch (const std::exception&) {
        // The stored value stays as it was.
    }
}

int Tf_image_size_window::image_largest_size() const
{
    // An empty or non-numeric box gives 720, and no range check is made, so "50" gives 50.
    return read_whole_number(eImageLargestSize->text().toStdString()).value_or(default_image_largest_size);
}

void Tf_image_size_window::FormShow()
{
    setWindowTitle(ui_text(ui_texts.image_size));
    lImageLargestSize->setText(ui_text(ui_texts.largest_size) + QStringLiteral("(") + ui_text(ui_texts.pixels) +
                               QStringLiteral(")"));
    // An empty box is remembered as 0, so Cancel would then put "0" into it.
    remembered_value = read_whole_number(eImageLargestSize->text().toStdString()).value_or(0);
    adjustSize();
    setClientHeight(bottom_of(p_bottom));
    // The flag is reset on each show, so a refusal at the last OK does not keep the window from
    // closing now.
    close_permission = true;
}

void Tf_image_size_window::bbOKClick()
{
    // The flag is set first so that an accepted entry lets the window close; only a refused one
    // clears it below.
    close_permission = true;
    const t_image_size_entry entry = check_image_largest_size(eImageLargestSize->text().toStdString());
    if (entry.check != t_image_size_check::accepted) {
        if (entry.check == t_image_size_check::not_an_integer)
            MessageDlg(ui_text(ui_texts.value_must_be_real_number), mtError, mbOK);
        else
            MessageDlg(ui_text(ui_texts.value_at_least_zero), mtError, mbOK);
        eImageLargestSize->setFocus();
        close_permission = false;
        return;
    }
    // The box is rewritten only when its parsed value differs from the verdict: "50" becomes
    // "720", while "0500" parses as 500 and keeps its leading zero.
    if (read_whole_number(eImageLargestSize->text().toStdString()) != entry.value)
        eImageLargestSize->setText(QString::number(entry.value));
}

void Tf_image_size_window::bbCancelClick()
{
    close_permission = true;
    eImageLargestSize->setText(QString::number(remembered_value));
}

void Tf_image_size_window::FormClose(TCloseAction& action)
{
    // caNone keeps the window open after a refused OK.
    action = close_permission ? caHide : caNone;
}
