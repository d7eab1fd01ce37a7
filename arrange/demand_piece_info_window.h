#pragma once
// The insert-piece dialog: the size, label, customer, edge-band names and
// grinding of a new piece that the sheet's "Insert piece" command lays into
// a waste. OK checks the numbers and keeps the window open while one of them
// is refused; Cancel always closes.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cstdint>

#include "core/job/part_fractional_or_true_shape.h"
#include "ui/form.h"
#include "ui/panel.h"

class Tf_PiesaComanda_window : public TForm {
    Q_OBJECT
public:
    explicit Tf_PiesaComanda_window(QWidget* parent = nullptr);

    void bbOkClick();
    void bbCancelClick();
    void set_captions();
    void clear_fields();
    // The fields into the part, texts trimmed; nothing else of it changes.
    void read_part(t_part_fractional_or_true_shape& part) const;

    QLabel* lLungime;
    QLineEdit* eLungime;
    QLabel* lLatime;
    QLineEdit* eLatime;
    QLabel* l_label;
    QLineEdit* e_label;
    QLabel* lCustomer;
    QLineEdit* eCustomer;
    QGroupBox* gbEdgeBanding;
    QComboBox* cbCant1;  // top
    QComboBox* cbCant2;  // left
    QComboBox* cbCant3;  // bottom
    QComboBox* cbCant4;  // right
    QGroupBox* gbGrinding;
    QLineEdit* eEdge1;  // top
    QLineEdit* eEdge2;  // left
    QLineEdit* eEdge3;  // bottom
    QLineEdit* eEdge4;  // right
    TPanel* p_bottom;
    TButton* bbOk;
    TButton* bbCancel;

    // 1 lets the window close, 0 keeps it open.
    uint8_t close_permission = 1;

    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    // Shows the message for a refused field and gives it the focus.
    void refuse(QLineEdit* field, const QString& message);
};

extern Tf_PiesaComanda_window* f_PiesaComanda_window;
