/*
 * Builds and runs the insert-piece dialog. The constructor lays out the size, label and customer
 * fields, four edge-band name boxes and four grinding fields around a drawn piece, and the
 * OK/Cancel panel. FormShow sets the captions, resets the fields and focuses the length. OK parses
 * every number and, through close_permission and the modal result, keeps the window open while any
 * number is refused; FormClose reads the same flag. read_part parses the same texts again without
 * checking them.
 */
#include "arrange/demand_piece_info_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/base/text_to_fractional.h"
#include "ui/dialog_responder.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "storage/number_texts.h"

// Starts null; nothing in this file sets it.
Tf_PiesaComanda_window* f_PiesaComanda_window = nullptr;

namespace {

// An editable combo box, so a band name can be typed as well as picked.
QComboBox* band_name_box(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    return box;
}

QLineEdit* edit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

// The piece pictured between its four edge controls.
QFrame* piece_shape(QWidget* parent)
{
    auto* shape = new QFrame(parent);
    shape->setFrameShape(QFrame::Box);
    shape->setMinimumSize(80, 40);
    return shape;
}

// Lays a 3×3 grid with top above the shape, bottom below it, and left and right beside it; the
// corners stay empty. The argument order top, left, bottom, right matches the numbering 1..4 of
// the band boxes and grinding fields.
void around_shape(QGridLayout* grid, QWidget* top, QWidget* left, QWidget* bottom, QWidget* right, QWidget* shape)
{
    grid->addWidget(top, 0, 1);
    grid->addWidget(left, 1, 0);
    grid->addWidget(shape, 1, 1);
    grid->addWidget(right, 1, 2);
    grid->addWidget(bottom, 2, 1);
}

my_w_string trimmed(const QString& text)
{
    return to_w_string(text.trimmed());
}

// No check here: only bbOkClick reports a text that does not parse.
fractional_double fraction_of(const QLineEdit* e)
{
    return text_to_fractional(trimmed(e->text()).c_str());
}

}  // namespace

Tf_PiesaComanda_window::Tf_PiesaComanda_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_PiesaComanda_window");
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    setFont(f);

    lLungime = new QLabel(this);
    eLungime = edit(this, "eLungime");
    lLatime = new QLabel(this);
    eLatime = edit(this, "eLatime");
    l_label = new QLabel(this);
    e_label = edit(this, "e_label");
    lCustomer = new QLabel(QStringLiteral("Customer"), this);
    eCustomer = edit(this, "eCustomer");

    gbEdgeBanding = new QGroupBox(this);
    cbCant1 = band_name_box(gbEdgeBanding, "cbCant1");
    cbCant2 = band_name_box(gbEdgeBanding, "cbCant2");
    cbCant3 = band_name_box(gbEdgeBanding, "cbCant3");
    cbCant4 = band_name_box(gbEdgeBanding, "cbCant4");
    auto* bands = new QGridLayout(gbEdgeBanding);
    // The drawn shape is a child of the group box and carries no data.
    around_shape(bands, cbCant1, cbCant2, cbCant3, cbCant4, piece_shape(gbEdgeBanding));

    gbGrinding = new QGroupBox(this);
    eEdge1 = edit(gbGrinding, "eEdge1");
    eEdge2 = edit(gbGrinding, "eEdge2");
    eEdge3 = edit(gbGrinding, "eEdge3");
    eEdge4 = edit(gbGrinding, "eEdge4");
    auto* grinding = new QGridLayout(gbGrinding);
    around_shape(grinding, eEdge1, eEdge2, eEdge3, eEdge4, piece_shape(gbGrinding));

    p_bottom = new TPanel(this);
    // OK carries mrOk, so a click ends the dialog with that result unless bbOkClick puts mrNone
    // back.
    bbOk = new TButton(QStringLiteral("OK"), p_bottom, mrOk);
    bbOk->setDefault(true);
    // The caption stays empty until set_captions fills it.
    bbCancel = new TButton(QString(), p_bottom, mrCancel);
    auto* buttons = new QHBoxLayout(p_bottom);
    buttons->addStretch();
    buttons->addWidget(bbOk);
    buttons->addWidget(bbCancel);
    connect(bbOk, &QPushButton::clicked, this, &Tf_PiesaComanda_window::bbOkClick);
    connect(bbCancel, &QPushButton::clicked, this, &Tf_PiesaComanda_window::bbCancelClick);

    auto* fields = new QGridLayout;
    // The pairs become grid rows 0..3 in this order, label in column 0 and field in column 1.
    const std::pair<QLabel*, QWidget*> rows[] = {
        {lLungime, eLungime}, {lLatime, eLatime}, {l_label, e_label}, {lCustomer, eCustomer}};
    int r = 0;
    for (const auto& [label, field] : rows) {
        fields->addWidget(label, r, 0);
        fields->addWidget(field, r, 1);
        ++r;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(gbEdgeBanding);
    layout->addWidget(gbGrinding);
    layout->addWidget(p_bottom);
    // SetFixedSize gives the window its layout's size hint and keeps the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Tf_PiesaComanda_window::set_captions()
{
    const t_ui_texts& t = ui_texts;
    // The Customer label keeps the fixed text from the constructor; every other caption comes from
    // ui_texts.
    setWindowTitle(ui_text(t.piece));
    gbEdgeBanding->setTitle(ui_text(t.edge_bands));
    gbGrinding->setTitle(ui_text(t.grinding));
    l_label->setText(ui_text(t.label));
    lLatime->setText(ui_text(t.width));
    lLungime->setText(ui_text(t.length));
    bbCancel->setText(ui_text(t.cancel));
}

void Tf_PiesaComanda_window::clear_fields()
{
    for (QLineEdit* e : {eLungime, eLatime, eCustomer, e_label})
        e->clear();
    for (QComboBox* box : {cbCant1, cbCant2, cbCant3, cbCant4})
        box->setEditText(QString());
    // The grinding fields start at "0", which their check accepts because zero is allowed there.
    // An empty length or width still fails to parse.
    for (QLineEdit* e : {eEdge1, eEdge2, eEdge3, eEdge4})
        e->setText(QStringLiteral("0"));
}

void Tf_PiesaComanda_window::FormShow()
{
    set_captions();
    clear_fields();
    eLungime->setFocus();
    // Reset so that a refusal left over from an earlier showing does not block closing.
    close_permission = 1;
    // The window takes the height of what it holds (fixed-size layout).
}

void Tf_PiesaComanda_window::refuse(QLineEdit* field, const QString& message)
{
    // Each refused field opens its own message box. Several bad fields therefore give several
    // messages, in the order length, width, edges 1..4, and the focus ends on the last one
    // refused.
    MessageDlg(message, mtError, mbOK);
    close_permission = 0;
    field->setFocus();
}

void Tf_PiesaComanda_window::bbOkClick()
{
    // Set before the checks; any refusal drops it to 0.
    close_permission = 1;
    const t_ui_texts& t = ui_texts;
    const QString not_a_number = ui_text(t.value_must_be_real_or_fraction);
    // Each field is checked every time; a field shows the first rule it
    // breaks.
    const auto check = [&](QLineEdit* field, bool zero_allowed) {
        fractional_double value;
        if (!parse_fractional_text(trimmed(field->text()).c_str(), value)) {
            refuse(field, not_a_number);
            return;
        }
        // The 1e-6 margin decides the boundaries. A width of 0 passes, because 0 is not below
        // -1e-6. A length of 0.0000005 is refused, because it is at or below 1e-6. A text that
        // does not parse gets only the number message.
        if (zero_allowed ? value < -1e-6 : value <= 1e-6)
            refuse(field, zero_allowed ? ui_text(t.value_at_least_zero) : ui_text(t.value_above_zero));
    };
    check(eLungime, false);
    check(eLatime, true);
    for (QLineEdit* e : {eEdge1, eEdge2, eEdge3, eEdge4})
        check(e, true);
    // mrNone replaces the OK button's mrOk, so the modal loop keeps running.
    if (close_permission == 0)
        setModalResult(mrNone);
}

void Tf_PiesaComanda_window::bbCancelClick()
{
    // Cancel always closes, even right after OK refused a value.
    close_permission = 1;
}

void Tf_PiesaComanda_window::FormClose(TCloseAction& action)
{
    // caHide hides the window instead of freeing it, so it can be shown again. caNone keeps it
    // open.
    action = close_permission == 1 ? caHide : caNone;
}

void Tf_PiesaComanda_window::read_part(t_part_fractional_or_true_shape& part) const
{
    // Label and customer are copied as typed apart from trimming, and an empty band box gives an
    // empty name.
    part.length = fraction_of(eLungime);
    part.width = fraction_of(eLatime);
    part.edge_band.top_name = trimmed(cbCant1->currentText());
    part.edge_band.left_name = trimmed(cbCant2->currentText());
    part.edge_band.bottom_name = trimmed(cbCant3->currentText());
    part.edge_band.right_name = trimmed(cbCant4->currentText());
    part.grinding.top_thick = fraction_of(eEdge1);
    part.grinding.left_thick = fraction_of(eEdge2);
    part.grinding.bottom_thick = fraction_of(eEdge3);
    part.grinding.right_thick = fraction_of(eEdge4);
    part.label = trimmed(e_label->text());
    part.customer = trimmed(eCustomer->text());
}
