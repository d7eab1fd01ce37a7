/*
 * A Qt window that edits four side texts set around a drawn rectangle, plus a "same for all" box.
 * The text logic lives in values_: each edit or click is passed on to it, and every side control
 * is then repainted from it. A caller constructs the window and calls lay_out once with the four
 * side controls. edit_sides then fills the window, shows it modally and copies the results back
 * only on OK.
 */
#include "dialogs/per_side_dialog.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "ui/application.h"
#include "ui/ok_cancel_panel.h"
#include "ui/silent_setters.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

namespace {

// Each QString is converted to a my_w_string, index for index.
std::array<my_w_string, t_per_side_values::side_count> to_w_strings(const t_side_texts& texts)
{
    std::array<my_w_string, t_per_side_values::side_count> out;
    for (std::size_t i = 0; i < texts.size(); ++i)
        out[i] = to_w_string(texts[i]);
    return out;
}

}  // namespace

// Creates only the labels, the box and the rectangle frame, a fixed 200 x 110 bordered box on the
// base background; the side controls arrive through lay_out.
Tf_per_side_dialog::Tf_per_side_dialog(t_same_for_all_source source, QWidget* parent)
    : TForm(parent), values_(source)
{
    lLength = new QLabel(this);
    lLength->setObjectName("lLength");
    lWidth = new QLabel(this);
    lWidth->setObjectName("lWidth");
    cbSameForAll = new QCheckBox(this);
    cbSameForAll->setObjectName("cbSameForAll");
    shp_piece = new QFrame(this);
    shp_piece->setObjectName("shp_piece");
    shp_piece->setFrameShape(QFrame::Box);
    shp_piece->setLineWidth(2);
    shp_piece->setFixedSize(200, 110);
    shp_piece->setAutoFillBackground(true);
    shp_piece->setBackgroundRole(QPalette::Base);
    connect(cbSameForAll, &QCheckBox::clicked, this, guarded([this](bool checked) { cbSameForAllClick(checked); }));
}

// Grid rows are: 0 the length label, 1 side 0, 2 sides 1 and 3 left and right of the rectangle, 3
// side 2, 4 the box, 5 a 20-pixel gap and 6 the buttons. SetFixedSize makes the window take the
// layout's size.
void Tf_per_side_dialog::lay_out(const std::array<QWidget*, t_per_side_values::side_count>& sides)
{
    sides_ = sides;
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->addWidget(lLength, 0, 1, Qt::AlignHCenter | Qt::AlignBottom);
    grid->addWidget(sides[0], 1, 1, Qt::AlignHCenter);

    // Sides 2 and 4 face each other across the rectangle: side 4 keeps a
    // gap as high as the width label above side 2.
    constexpr int label_gap = 2;
    auto* left = new QVBoxLayout();
    left->setSpacing(label_gap);
    left->addStretch(1);
    left->addWidget(lWidth, 0, Qt::AlignHCenter);
    left->addWidget(sides[1]);
    left->addStretch(1);
    grid->addLayout(left, 2, 0);
    grid->addWidget(shp_piece, 2, 1, Qt::AlignCenter);
    auto* right = new QVBoxLayout();
    right->addStretch(1);
    right->setSpacing(0);
    // For example, a width label 15 pixels high gives side 3 a gap of 17, lining it up with side
    // 1.
    right->addSpacing(lWidth->sizeHint().height() + label_gap);
    right->addWidget(sides[3]);
    right->addStretch(1);
    grid->addLayout(right, 2, 2);

    grid->addWidget(sides[2], 3, 1, Qt::AlignHCenter);
    grid->addWidget(cbSameForAll, 4, 0, 1, 3);
    grid->setRowMinimumHeight(5, 20);
    // The panel sets bbOk and bbCancel, so their names can only be set after this call.
    grid->addWidget(make_ok_cancel_panel(this, bbOk, bbCancel), 6, 0, 1, 3);
    bbOk->setObjectName("bbOk");
    bbCancel->setObjectName("bbCancel");
    // The side controls first, in their order around the rectangle.
    setTabOrder(sides[0], sides[1]);
    setTabOrder(sides[1], sides[2]);
    setTabOrder(sides[2], sides[3]);
    setTabOrder(sides[3], cbSameForAll);
    setTabOrder(cbSameForAll, bbOk);
    setTabOrder(bbOk, bbCancel);
}

void Tf_per_side_dialog::apply_ui_texts()
{
    setWindowTitle(caption());
    cbSameForAll->setText(ui_text(ui_texts.same_for_all));
}

// values_ gets the texts before the same-for-all state. The box is then set without going through
// cbSameForAllClick, so the state just given to values_ is kept.
void Tf_per_side_dialog::fill(const QString& length, const QString& width, const t_side_texts& sides,
                              bool same_for_all)
{
    lLength->setText(length);
    lWidth->setText(width);
    values_.fill(to_w_strings(sides));
    values_.set_same_for_all(same_for_all);
    set_checkbox_silently(cbSameForAll, same_for_all);
    show_values();
}

// sides and same_for_all are changed only when the window closes with OK; on any other result they
// stay as they were.
bool Tf_per_side_dialog::edit_sides(const QString& length, const QString& width, t_side_texts& sides,
                                    bool& same_for_all)
{
    fill(length, width, sides, same_for_all);
    if (ShowModal() != mrOk)
        return false;
    sides = side_texts();
    same_for_all = this->same_for_all();
    return true;
}

t_side_texts Tf_per_side_dialog::side_texts() const
{
    t_side_texts texts;
    for (int side = 0; side < t_per_side_values::side_count; ++side)
        texts[static_cast<std::size_t>(side)] = to_qstring(values_.side(side));
    return texts;
}

// Null when values_ reports no_side, as when no side has been edited yet.
QWidget* Tf_per_side_dialog::last_edited_control() const
{
    const int side = values_.last_edited_control();
    return side == t_per_side_values::no_side ? nullptr : side_control(side);
}

// Every side is repainted, not just this one, because values_ may have changed the others as well.
void Tf_per_side_dialog::side_changed(int side, const QString& text)
{
    values_.side_changed(side, to_w_string(text));
    show_values();
}

void Tf_per_side_dialog::cbSameForAllClick(bool checked)
{
    values_.same_for_all_clicked(checked);
    show_values();
}

void Tf_per_side_dialog::show_values()
{
    for (int side = 0; side < t_per_side_values::side_count; ++side)
        show_side_text(side, to_qstring(values_.side(side)));
}

// The texts are set before the layout is activated, so the window is sized to the real label and
// box texts. Only then are the window placed, the first side focused and values_ told the window
// is shown.
void Tf_per_side_dialog::FormShow()
{
    apply_ui_texts();
    // The layout fits the window to its controls with equal margins on
    // both sides of the rectangle's row.
    if (layout())
        layout()->activate();
    place();
    side_control(0)->setFocus();
    values_.shown();
}
