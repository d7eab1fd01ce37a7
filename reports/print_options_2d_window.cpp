/*
 * Builds the 2D print options window in code and moves options between app_settings.show_results
 * and its controls. The constructor lays out every widget and imports the registry options into
 * the shared settings. FormShow sets the translated texts and fills the controls from the
 * settings, and bbOkClick writes the controls back. Sheets per page and magnification exclude each
 * other: a change to either up-down sets the magnification text to 100%, and cbScaleChange puts
 * both counts back to 1. The font is edited in FontDialog1 and reaches the settings only on OK.
 */
#include "reports/print_options_2d_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <cstdio>

#include "platform/registry.h"
#include "reports/print_options_2d_import.h"
#include "reports/print_options_2d_rules.h"
#include "storage/app_settings.h"
#include "ui/cad_font_conversion.h"
#include "ui/ui_text.h"
#include "views/percent_text.h"

Tf_print_options_2d_window* f_print_options_2d_window = nullptr;

namespace {

TUpDown* new_up_down(QWidget* parent, const char* name, int min, int max, const QRect& place)
{
    auto* up_down = new TUpDown(parent);
    up_down->setObjectName(QString::fromLatin1(name));
    up_down->setRange(min, max);
    // The start position is the lower bound unless that is 0, then 1. Sheet counts (1..9) start at
    // 1, and margins (0..50) start at 1 too. FormShow replaces it with the stored value.
    up_down->setPosition(min == 0 ? 1 : min);
    up_down->setGeometry(place);
    return up_down;
}

QLabel* new_label(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

QFrame* new_shape(QWidget* parent, const QRect& place, const char* color)
{
    auto* shape = new QFrame(parent);
    shape->setGeometry(place);
    shape->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(QLatin1String(color)));
    return shape;
}

}  // namespace

QString magnification_text(double magnification)
{
    // The C library's own number format, which is the one the combo's text
    // is read back with.
    char text[64];
    // %g gives six significant digits: 150 shows as "150", 0.5 as "0.5" and 1234567 as
    // "1.23457e+06".
    std::snprintf(text, sizeof text, "%g", magnification);
    return QString::fromLatin1(text);
}

Tf_print_options_2d_window::Tf_print_options_2d_window(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("f_print_options_2d_window"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    // Every child below is placed at fixed pixel coordinates, which only fit this fixed client
    // size.
    setFixedSize(292, 468);

    bbFont = new QPushButton(this);
    bbFont->setObjectName(QStringLiteral("bbFont"));
    bbFont->setGeometry(8, 8, 276, 30);
    connect(bbFont, &QPushButton::clicked, this, [this] { bbFontClick(); });

    cbFillWastes = new QCheckBox(this);
    cbFillWastes->setObjectName(QStringLiteral("cbFillWastes"));
    cbFillWastes->setGeometry(8, 46, 276, 20);

    lColiPerPage = new_label(this, "lColiPerPage", QString(), QRect(8, 72, 276, 16));
    lHorizontal = new_label(this, "lHorizontal", QStringLiteral("Horizontal"), QRect(8, 90, 120, 16));
    udHorizontal = new_up_down(this, "udHorizontal", min_sheets_per_page, max_sheets_per_page, QRect(8, 108, 120, 24));
    lVertical = new_label(this, "lVertical", QStringLiteral("Vertical"), QRect(150, 90, 120, 16));
    udVertical = new_up_down(this, "udVertical", min_sheets_per_page, max_sheets_per_page, QRect(150, 108, 120, 24));
    for (TUpDown* up_down : {udHorizontal, udVertical}) {
        // Typing and the arrows both end here; the edit's handler is the
        // one that runs for either.
        connect(up_down, &QSpinBox::valueChanged, this, [this] { eHorizontalChange(); });
    }

    lMagnify = new_label(this, "lMagnify", QString(), QRect(8, 140, 276, 16));
    cbScale = new QComboBox(this);
    cbScale->setObjectName(QStringLiteral("cbScale"));
    cbScale->setEditable(true);
    // The list holds 19 entries, from "100%" to "1000%" in steps of 50.
    for (int percent = 100; percent <= 1000; percent += 50)
        cbScale->addItem(QString::number(percent) + QStringLiteral("%"));
    cbScale->setToolTip(QStringLiteral("Magnify"));
    cbScale->setGeometry(8, 158, 120, 24);
    cbScale->setEnabled(false);
    // activated is emitted only on a user's choice. The setCurrentText calls in eHorizontalChange
    // and FormShow therefore do not run cbScaleChange and reset the sheet counts.
    connect(cbScale, &QComboBox::activated, this, [this] { cbScaleChange(); });

    cbPrintOnlyUsablePart = new QCheckBox(this);
    cbPrintOnlyUsablePart->setObjectName(QStringLiteral("cbPrintOnlyUsablePart"));
    cbPrintOnlyUsablePart->setGeometry(8, 190, 276, 20);

    gbStickerMargins = new QGroupBox(this);
    gbStickerMargins->setObjectName(QStringLiteral("gbStickerMargins"));
    gbStickerMargins->setGeometry(8, 216, 276, 200);
    // The page and its printable area, with a margin field on each side.
    new_shape(gbStickerMargins, QRect(78, 44, 120, 112), "white");
    new_shape(gbStickerMargins, QRect(96, 62, 84, 76), "#e8e8e8");
    // The three grey bars, the last one shorter, stand for lines of print inside the grey
    // printable area.
    new_shape(gbStickerMargins, QRect(104, 74, 68, 4), "gray");
    new_shape(gbStickerMargins, QRect(104, 86, 68, 4), "gray");
    new_shape(gbStickerMargins, QRect(104, 98, 48, 4), "gray");
    // Each entry names the member that its new up-down is stored into, so one loop can build all
    // four margin fields and set the window's fields.
    const struct {
        TUpDown* Tf_print_options_2d_window::*member;
        const char* name;
        QRect place;
    } margins[] = {
        {&Tf_print_options_2d_window::udTopPrinterMargin, "udTopPrinterMargin", QRect(106, 18, 52, 22)},
        {&Tf_print_options_2d_window::udLeftPrinterMargin, "udLeftPrinterMargin", QRect(6, 88, 52, 22)},
        {&Tf_print_options_2d_window::udRightPrinterMargin, "udRightPrinterMargin", QRect(202, 88, 52, 22)},
        {&Tf_print_options_2d_window::udBottomPrinterMargin, "udBottomPrinterMargin", QRect(106, 162, 52, 22)},
    };
    for (const auto& margin : margins) {
        TUpDown* up_down = new_up_down(gbStickerMargins, margin.name, min_print_margin_percent,
                                       max_print_margin_percent, margin.place);
        this->*margin.member = up_down;
        // The percent sign sits just right of its field. For the top field at x 106 and width 52,
        // right() is 157, so the label goes at 160, 21.
        new_label(gbStickerMargins, "", QStringLiteral("%"),
                  QRect(margin.place.right() + 3, margin.place.top() + 3, 14, 16));
        connect(up_down, &QSpinBox::valueChanged, this, [this] { udTopPrinterMarginClick(); });
    }

    p_bottom = new QWidget(this);
    p_bottom->setObjectName(QStringLiteral("p_bottom"));
    p_bottom->setGeometry(0, 424, 292, 44);
    auto* buttons = new QHBoxLayout(p_bottom);
    bbOk = new TButton(QStringLiteral("OK"), p_bottom, mrOk);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    // As the default button, OK is the one the Enter key presses.
    bbOk->setDefault(true);
    connect(bbOk, &QPushButton::clicked, this, [this] { bbOkClick(); });
    bbCancel = new TButton(QString(), p_bottom, mrCancel);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    bbCancel->Cancel = true;
    buttons->addWidget(bbOk);
    buttons->addStretch();
    buttons->addWidget(bbCancel);

    // Registry values are imported into the shared settings each time the window is built, before
    // FormShow reads them. Where present, they override the settings file's values, and the result
    // is clamped.
    t_registry registry;
    t_settings_show_results& settings = app_settings.show_results;
    import_print_options_2d(registry, settings.print_options, settings.font_print);
}

void Tf_print_options_2d_window::FormShow()
{
    // Texts are set on each show, so they follow the current interface language rather than the
    // one at construction.
    setWindowTitle(ui_text(ui_texts.options));
    cbFillWastes->setText(ui_text(ui_texts.draw_waste_hatched));
    cbPrintOnlyUsablePart->setText(ui_text(ui_texts.print_utilized_area_only));
    gbStickerMargins->setTitle(ui_text(ui_texts.margins) + QStringLiteral(" [1% ... 50%]"));
    lColiPerPage->setText(ui_text(ui_texts.sheets_per_page));
    lMagnify->setText(ui_text(ui_texts.magnification));
    bbCancel->setText(ui_text(ui_texts.cancel));

    const t_settings_show_results& settings = app_settings.show_results;
    const t_print_options& options = settings.print_options;
    udTopPrinterMargin->setPosition(options.print_margins.top_percent);
    udLeftPrinterMargin->setPosition(options.print_margins.left_percent);
    udBottomPrinterMargin->setPosition(options.print_margins.bottom_percent);
    udRightPrinterMargin->setPosition(options.print_margins.right_percent);
    cbFillWastes->setChecked(options.fill_wastes != 0);
    udHorizontal->setPosition(options.sheets_per_page_horizontal);
    udVertical->setPosition(options.sheets_per_page_vertical);
    cbScale->setCurrentText(magnification_text(options.print_magnification));
    cbPrintOnlyUsablePart->setChecked(options.print_only_usable_part != 0);
    // The dialog font is reloaded from the settings on each show, so a font chosen in an earlier
    // showing that was then cancelled is dropped.
    set_tfont_from_cad_font(FontDialog1.Font, settings.font_print);

    bbFont->setText(FontDialog1.Font.family() + QStringLiteral(", ") + QString::number(FontDialog1.Font.pointSize()) +
                    QStringLiteral(" ..."));
}

void Tf_print_options_2d_window::bbFontClick()
{
    if (!FontDialog1.Execute())
        return;
    // The button takes the chosen font itself as a preview; the settings change only in bbOkClick.
    bbFont->setFont(FontDialog1.Font);
    bbFont->setText(FontDialog1.Font.family() + QStringLiteral(", ") + QString::number(FontDialog1.Font.pointSize()));
}

void Tf_print_options_2d_window::eHorizontalChange()
{
    // Setting a sheet count means the page is divided, so magnification goes back to 100%.
    cbScale->setCurrentText(QStringLiteral("100%"));
}

void Tf_print_options_2d_window::udHorizontalClick()
{
    eHorizontalChange();
}

void Tf_print_options_2d_window::cbScaleChange()
{
    // Choosing a magnification means one sheet per page, across and down.
    udHorizontal->setPosition(1);
    udVertical->setPosition(1);
}

void Tf_print_options_2d_window::bbOkClick()
{
    t_settings_show_results& settings = app_settings.show_results;
    t_print_options& options = settings.print_options;
    options.print_margins.top_percent = udTopPrinterMargin->Position();
    options.print_margins.left_percent = udLeftPrinterMargin->Position();
    options.print_margins.bottom_percent = udBottomPrinterMargin->Position();
    options.print_margins.right_percent = udRightPrinterMargin->Position();
    options.fill_wastes = cbFillWastes->isChecked() ? 1 : 0;
    options.sheets_per_page_horizontal = udHorizontal->Position();
    options.sheets_per_page_vertical = udVertical->Position();
    // The parsed value is stored without a check here; printable_magnification maps a value below
    // 0.01 or a non-finite one to 100.
    options.print_magnification = parse_percent_text(cbScale->currentText());
    options.print_only_usable_part = cbPrintOnlyUsablePart->isChecked() ? 1 : 0;
    // Only here does the dialog's font reach the settings, so a font picked and then cancelled
    // with the window never does.
    set_cad_font_from_tfont(settings.font_print, FontDialog1.Font);
}
