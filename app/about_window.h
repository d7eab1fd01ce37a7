#pragma once
// The About box: the product and its version, the maker with a web button
// and the support address, the terms of the licence and the libraries the
// program is built with. Ctrl+I shows the versions of the program's parts.

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include "ui/form.h"

class QVBoxLayout;

class Tf_about_window : public TForm {
public:
    explicit Tf_about_window(QWidget* parent = nullptr);

    void apply_language();
    void b_license_agreementClick();
    void b_WebPageClick();
    void b_librariesClick();

    // The five lines Ctrl+I shows.
    static QString version_lines();
    // The text of the libraries box.
    static QString libraries_text();

    QLabel* l_software_name;
    QLabel* lVersion;
    QLabel* l_manufacturer_string;
    QLabel* l_manufacturer_name;
    TButton* b_WebPage;
    QLineEdit* eEmailAddress;
    QLabel* l_made_in_string;
    TButton* b_license_agreement;
    TButton* b_libraries;
    TButton* bb_ok;

protected:
    void FormShow() override;
    void FormKeyDown(TKey& key, TShiftState shift) override;

private:
    // As wide as the wider of the place line and the e-mail address, as
    // high as its controls.
    void fit_to_contents();

    QVBoxLayout* layout_;
};

extern Tf_about_window* f_about_window;
