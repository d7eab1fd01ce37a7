#pragma once
// The two small windows that choose the sections of a statistics report,
// for printing and for saving: one check box per section, kept in the
// per-user store between runs of the program (read when the window is
// made, written when it is destroyed at the end of the program).

#include <QString>
#include <vector>

#include "ui/form.h"

class QCheckBox;
class QWidget;

class t_print_statistics_options_window : public TForm {
    Q_OBJECT
public:
    // One section of the report: its box, its value in the store and the
    // UI text of its box.
    struct t_section {
        QCheckBox* box = nullptr;
        const char* registry_name = "";
        QString (*text)() = nullptr;
    };

    ~t_print_statistics_options_window() override;

    // The sections in the report's print order (not the screen order).
    const std::vector<t_section>& sections() const { return sections_; }
    int checked_count() const;

    void bbCancelClick();

    QWidget* p_bottom = nullptr;
    TButton* bbOk = nullptr;
    TButton* bbCancel = nullptr;

protected:
    explicit t_print_statistics_options_window(QWidget* parent);
    // Lays the boxes out from top to bottom in screen order, the buttons
    // below them; every box checked.
    void build(std::vector<t_section> print_order, const std::vector<QCheckBox*>& screen_order);
    void load_registry_settings();
    void FormShow() override;
    void FormDestroy();
    virtual QString caption_text() const = 0;

private:
    std::vector<t_section> sections_;
    std::vector<bool> snapshot_;
};

class TfPrintStatisticsOptions2D : public t_print_statistics_options_window {
    Q_OBJECT
public:
    explicit TfPrintStatisticsOptions2D(QWidget* parent = nullptr);

    QCheckBox* cbUtilizedParts2D;
    QCheckBox* cbUtilizedStock2D;
    QCheckBox* cbGarbageWaste2D;
    QCheckBox* cbReusedWaste2D;
    QCheckBox* cbMaterialStatistics2D;
    QCheckBox* cbTaieturi2D;
    QCheckBox* cbMiscel2D;
    QCheckBox* cb_summary;

protected:
    QString caption_text() const override;
};

class TfPrintStatisticsOptions1D : public t_print_statistics_options_window {
    Q_OBJECT
public:
    explicit TfPrintStatisticsOptions1D(QWidget* parent = nullptr);

    QCheckBox* cb_results;
    QCheckBox* cbUtilizedParts1D;
    QCheckBox* cbUtilizedStock1D;
    QCheckBox* cbGarbageWaste1D;
    QCheckBox* cbReusedWaste1D;
    QCheckBox* cbMaterialStatistics1D;
    QCheckBox* cbMiscel1D;

protected:
    QString caption_text() const override;
};

extern TfPrintStatisticsOptions2D* fPrintStatisticsOptions2D;
extern TfPrintStatisticsOptions1D* fPrintStatisticsOptions1D;
