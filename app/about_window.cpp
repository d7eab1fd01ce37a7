#include "app/about_window.h"

#include <QVBoxLayout>

#include "app/product_identity.h"
#include "engine/cutting_engine.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/font_metrics.h"
#include "ui/text_conversion.h"
#include "storage/app_settings.h"
#include "translations/ui_texts.h"

// The global instance pointer, null until assigned.
Tf_about_window* f_about_window = nullptr;

namespace {

// Gap in pixels added between the groups of the column: product, maker, place line, licence
// button, libraries button and OK.
constexpr int extra_top_margin = 15;
constexpr int side_margin = 12;

// Makes a label owned by parent, its font the one it starts with made bold.
QLabel* bold_label(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

Tf_about_window::Tf_about_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_about_window");
    setKeyPreview(true);
    layout_ = new QVBoxLayout(this);
    // fit_to_contents reads these margins back: with side_margin 12 the window comes out 24 px
    // wider than its widest measured text.
    layout_->setContentsMargins(side_margin, 8, side_margin, 10);
    layout_->setSpacing(3);

    l_software_name = bold_label(QString::fromUtf8(product_name), this);
    lVersion = new QLabel(QString::fromUtf8(product_version), this);
    // The language-dependent captions start empty here and are filled by apply_language.
    l_manufacturer_string = new QLabel(this);
    l_manufacturer_name = bold_label(QString::fromUtf8(maker_name), this);
    b_WebPage = new TButton(QString::fromUtf8(maker_web_address), this);
    eEmailAddress = new QLineEdit(QString::fromUtf8(maker_support_email), this);
    // Read-only, so the address can be selected and copied but not changed.
    eEmailAddress->setReadOnly(true);
    l_made_in_string = bold_label(QString(), this);
    b_license_agreement = new TButton(QString(), this);
    b_libraries = new TButton(QStringLiteral("External libraries ..."), this);
    bb_ok = new TButton(QStringLiteral("OK"), this, mrOk);
    bb_ok->setDefault(true);

    layout_->addWidget(l_software_name);
    layout_->addWidget(lVersion);
    layout_->addSpacing(extra_top_margin);
    layout_->addWidget(l_manufacturer_string);
    layout_->addWidget(l_manufacturer_name);
    layout_->addWidget(b_WebPage);
    layout_->addWidget(eEmailAddress);
    layout_->addSpacing(extra_top_margin);
    layout_->addWidget(l_made_in_string);
    layout_->addSpacing(extra_top_margin);
    layout_->addWidget(b_license_agreement);
    layout_->addSpacing(extra_top_margin);
    layout_->addWidget(b_libraries);
    layout_->addSpacing(extra_top_margin);
    layout_->addWidget(bb_ok);

    connect(b_license_agreement, &QPushButton::clicked, this, guarded([this] { b_license_agreementClick(); }));
    connect(b_WebPage, &QPushButton::clicked, this, guarded([this] { b_WebPageClick(); }));
    connect(b_libraries, &QPushButton::clicked, this, guarded([this] { b_librariesClick(); }));

    // Captions must come before sizing: fit_to_contents measures l_made_in_string's text, which is
    // empty until apply_language sets it.
    apply_language();
    fit_to_contents();
}

void Tf_about_window::apply_language()
{
    // Rereads ui_texts on each call, so calling it again after a language switch updates every
    // translated caption.
    setWindowTitle(qstring_from_utf8(ui_texts.about));
    l_manufacturer_string->setText(qstring_from_utf8(ui_texts.manufacturer));
    l_made_in_string->setText(qstring_from_utf8(ui_texts.place_line));
    b_license_agreement->setText(qstring_from_utf8(ui_texts.terms_of_the_license) + QStringLiteral("..."));
}

void Tf_about_window::fit_to_contents()
{
    const QMargins margins = layout_->contentsMargins();
    // Only two texts set the width: the place line in its bold font and the e-mail address in the
    // window's font. For example, widths 310 and 260 give 310 + 12 + 12 = 334. The height is what
    // the layout asks for, and setFixedSize stops resizing.
    const int widest = std::max(text_width(l_made_in_string->font(), l_made_in_string->text()),
                                text_width(font(), eEmailAddress->text()));
    const int client_width = widest + margins.left() + margins.right();
    const int client_height = layout_->sizeHint().height();
    setFixedSize(client_width, client_height);
}

void Tf_about_window::FormShow()
{
    // Repeated on each show because the language can change while the window exists, and the size
    // has to follow the new texts.
    apply_language();
    fit_to_contents();
    // Moves the window so that its centre matches the parent's centre; with no parent it stays
    // where it is.
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
}

void Tf_about_window::FormKeyDown(TKey& key, TShiftState shift)
{
    if (key == 'I' && shift.ctrl) {
        ShowMessage(version_lines());
        key = 0;
    }
}

QString Tf_about_window::version_lines()
{
    // With no cutting engine, the three engine versions are empty strings, so those lines end
    // right after their label.
    const char* engine_version = cutting_engine ? cutting_engine->version() : "";
    const char* version_2d = cutting_engine ? cutting_engine->version_2d_engine() : "";
    const char* version_1d = cutting_engine ? cutting_engine->version_1d_engine() : "";
    // Five lines joined with '\n'; the settings version comes from app_settings, and the last line
    // is fixed text.
    return QStringLiteral("Cutting engine ") + QString::fromUtf8(engine_version) + '\n' +
           QStringLiteral("Cutting settings ") + QString::fromUtf8(app_settings.version()) + '\n' +
           QString::fromUtf8(rectangular_optimiser_label) + ' ' + QString::fromUtf8(version_2d) + '\n' +
           QString::fromUtf8(linear_optimiser_label) + ' ' + QString::fromUtf8(version_1d) + '\n' +
           QStringLiteral("XLSX 1.2.2");
}

QString Tf_about_window::libraries_text()
{
    return QStringLiteral("pugixml - MIT license\n"
                          "libxlsxwriter - FreeBSD license\n"
                          "minizip - FreeBSD license\n"
                          "duktape - MIT license\n"
                          "md5 - Public domain");
}

void Tf_about_window::b_license_agreementClick()
{
    MessageDlg(qstring_from_utf8(ui_texts.usage_terms), mtInformation, mbOK);
}

void Tf_about_window::b_WebPageClick()
{
    // Opens the same address the button shows as its caption.
    open_web_page(QString::fromUtf8(maker_web_address));
}

void Tf_about_window::b_librariesClick()
{
    MessageDlg(libraries_text(), mtInformation, mbOK);
}
