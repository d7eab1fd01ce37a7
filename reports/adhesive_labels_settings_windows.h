#pragma once
// The two label settings windows: the demand-labels window for the layout
// of part, result-piece and sticker labels, and the inventory-labels window
// for stock labels. Both read their stored values when they are made; only
// the inventory window writes its own back when it is destroyed.

#include "reports/adhesive_labels_settings_window.h"

class Tf_adhesive_labels_parts_settings_window : public t_adhesive_labels_settings_window {
    Q_OBJECT
public:
    explicit Tf_adhesive_labels_parts_settings_window(QWidget* parent = nullptr);

    void load_registry_settings();

    QCheckBox* cbDemandLabel;
    QCheckBox* cbClientName;
    QCheckBox* cbCant;
    QLabel* lPreviewDemandLabel;
    QLabel* l_preview_customer;
    QLabel* lPreviewCant;

protected:
    QString caption_word() const override;
    void apply_line_texts() override;
};

class Tf_adhesive_labels_stock_settings_window : public t_adhesive_labels_settings_window {
    Q_OBJECT
public:
    explicit Tf_adhesive_labels_stock_settings_window(QWidget* parent = nullptr);
    ~Tf_adhesive_labels_stock_settings_window() override;

    void load_registry_settings();
    void save_registry_settings() const;

    QCheckBox* cbInventoryLabel;
    QLabel* lPreviewInventoryLabel;

protected:
    QString caption_word() const override;
    void apply_line_texts() override;

private:
    std::vector<t_stored_value> stored_values() const;
};

extern Tf_adhesive_labels_parts_settings_window* f_adhesive_labels_parts_settings_window;
extern Tf_adhesive_labels_stock_settings_window* f_adhesive_labels_stock_settings_window;
