/*
 * Defines the two concrete label windows, one for parts with Demand value names and one for stock
 * with Inventory value names, and a global pointer to each that starts out null. Each constructor
 * makes its own line boxes and previews and passes every line box in screen order, with the two
 * preview columns in print order, to finish_layout. It then reads the stored values. The parts
 * window only reads its values. The stock window uses the one list from stored_values both to read
 * at creation and to write at destruction, so the names and the controls stay paired the same way
 * in both directions.
 */
#include "reports/adhesive_labels_settings_windows.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "ui/ui_text.h"

Tf_adhesive_labels_parts_settings_window* f_adhesive_labels_parts_settings_window = nullptr;
Tf_adhesive_labels_stock_settings_window* f_adhesive_labels_stock_settings_window = nullptr;

namespace {

using t_labels = t_adhesive_labels_settings;

}  // namespace

// The label margin's minimum and start value is 0 for parts.
Tf_adhesive_labels_parts_settings_window::Tf_adhesive_labels_parts_settings_window(QWidget* parent)
    : t_adhesive_labels_settings_window(parent, 0)
{
    setObjectName(QStringLiteral("f_adhesive_labels_parts_settings_window"));
    // The extra boxes and previews are created before finish_layout, which needs every box and
    // preview already made.
    cbDemandLabel = new_line_box("cbDemandLabel");
    cbClientName = new_line_box("cbClientName");
    cbCant = new_line_box("cbCant");
    lPreviewDemandLabel = new_preview("lPreviewDemandLabel");
    l_preview_customer = new_preview("l_preview_customer");
    lPreviewCant = new_preview("lPreviewCant");
    lPreviewCant->setText(QStringLiteral("ABS       ABS      ABS       ABS"));
    // apply_ui_texts gives the custom message box no text, so these dots stay as its caption.
    cbCustomMessage->setText(QStringLiteral("............."));
    // Eight line boxes in screen order. The previews split into five on the left (company, size,
    // label, edge bands, custom text) and three on the right (date, customer, material), matching
    // the right flags in the first list.
    finish_layout({{cbPieceSize, &t_labels::show_size, lPreviewPieceSize, false},
                   {cbDemandLabel, &t_labels::show_label, lPreviewDemandLabel, false},
                   {cbMaterial, &t_labels::show_material, lPreviewMaterial, true},
                   {cbCompanyName, &t_labels::show_company, lPreviewCompanyName, false},
                   {cbClientName, &t_labels::show_customer, l_preview_customer, true},
                   {cbDate, &t_labels::show_date, lPreviewDate, true},
                   {cbCant, &t_labels::show_edge_band, lPreviewCant, false},
                   {cbCustomMessage, &t_labels::show_custom_text1, lPreviewCustomMessage, false}},
                  {lPreviewCompanyName, lPreviewPieceSize, lPreviewDemandLabel, lPreviewCant, lPreviewCustomMessage},
                  {lPreviewDate, l_preview_customer, lPreviewMaterial});
    // Reading comes after finish_layout, so stored values overwrite the defaults it set and the
    // toggled links are already in place.
    load_registry_settings();
    // Centred on the main window when shown.
    if (parent)
        move(parent->geometry().center() - rect().center());
}

void Tf_adhesive_labels_parts_settings_window::load_registry_settings()
{
    using kind = t_stored_value::kind;
    // Flags come first, then rows, columns and margins, then the four font entries ending with
    // italic, where the font is applied. The distance between rows and the label margin are read
    // last.
    load_registry_values({{kind::flag, "DemandPrintStickerPieceSize", cbPieceSize},
                          {kind::flag, "DemandPrintStickerCompanyName", cbCompanyName},
                          {kind::flag, "DemandPrintStickerDemandLabel", cbDemandLabel},
                          {kind::flag, "DemandPrintStickerCant", cbCant},
                          {kind::flag, "DemandPrintStickerCustomMessage", cbCustomMessage},
                          {kind::flag, "DemandPrintStickerClientName", cbClientName},
                          {kind::number, "DemandPrintStickerRows", nullptr, udRows},
                          {kind::number, "DemandPrintStickerColumns", nullptr, udColumns},
                          {kind::paper_margins, "DemandBottomStickerMargin", nullptr, nullptr,
                           "DemandTopStickerMargin", "DemandLeftStickerMargin", "DemandRightStickerMargin"},
                          {kind::flag, "DemandPrintStickerMaterial", cbMaterial},
                          {kind::flag, "DemandPrintStickerDate", cbDate},
                          {kind::font_size, "DemandStickerFontSize"},
                          {kind::font_name, "DemandStickerFontName"},
                          {kind::font_bold, "DemandStickerFontBold"},
                          {kind::font_italic, "DemandStickerFontItalic"},
                          {kind::number, "DemandStickerDistanceBetweenRows", nullptr, udDistanceBetweenRows},
                          {kind::number, "DemandMarginsOfTheLabel", nullptr, udMarginsOfTheLabel}});
}

QString Tf_adhesive_labels_parts_settings_window::caption_word() const
{
    return ui_text(ui_texts.pieces_upper);
}

void Tf_adhesive_labels_parts_settings_window::apply_line_texts()
{
    cbDemandLabel->setText(ui_text(ui_texts.label));
    cbClientName->setText(ui_text(ui_texts.name_of_your_customer));
    cbCant->setText(ui_text(ui_texts.edge_bands));
    lPreviewDemandLabel->setText(ui_text(ui_texts.label));
    l_preview_customer->setText(ui_text(ui_texts.customer));
}

Tf_adhesive_labels_stock_settings_window::Tf_adhesive_labels_stock_settings_window(QWidget* parent)
    : t_adhesive_labels_settings_window(parent, 1)
{
    setObjectName(QStringLiteral("f_adhesive_labels_stock_settings_window"));
    cbInventoryLabel = new_line_box("cbInventoryLabel");
    lPreviewInventoryLabel = new_preview("lPreviewInventoryLabel");
    cbCustomMessage->setText(QStringLiteral("............"));
    // The 2D line above the 1D one.
    p_2d->move(8, 8);
    p_1d->move(8, 40);
    // Six line boxes in screen order; the left column holds four previews and the right column
    // holds the date and the material, the two boxes flagged right.
    finish_layout({{cbCompanyName, &t_labels::show_company, lPreviewCompanyName, false},
                   {cbPieceSize, &t_labels::show_size, lPreviewPieceSize, false},
                   {cbInventoryLabel, &t_labels::show_label, lPreviewInventoryLabel, false},
                   {cbMaterial, &t_labels::show_material, lPreviewMaterial, true},
                   {cbDate, &t_labels::show_date, lPreviewDate, true},
                   {cbCustomMessage, &t_labels::show_custom_text1, lPreviewCustomMessage, false}},
                  {lPreviewCompanyName, lPreviewInventoryLabel, lPreviewPieceSize, lPreviewCustomMessage},
                  {lPreviewDate, lPreviewMaterial});
    // Its up-down holds its minimum.
    udMarginsOfTheLabel->setPosition(1);
    // The stock list has no label margin entry, so the position set above is neither read nor
    // written through the stored values.
    load_registry_settings();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

Tf_adhesive_labels_stock_settings_window::~Tf_adhesive_labels_stock_settings_window()
{
    // The values are written when the window is destroyed, with the same list that was read at
    // creation.
    save_registry_settings();
}

std::vector<t_adhesive_labels_settings_window::t_stored_value>
Tf_adhesive_labels_stock_settings_window::stored_values() const
{
    using kind = t_stored_value::kind;
    // The list is built on each call because its entries point to this window's controls; both
    // load_registry_settings and save_registry_settings take it from here.
    return {{kind::flag, "InventoryPrintStickerPieceSize", cbPieceSize},
            {kind::flag, "InventoryPrintStickerCompanyName", cbCompanyName},
            {kind::flag, "InventoryPrintStickerInventoryLabel", cbInventoryLabel},
            {kind::flag, "InventoryPrintStickerCustomMessage", cbCustomMessage},
            {kind::flag, "InventoryPrintStickerMaterial", cbMaterial},
            {kind::flag, "InventoryPrintStickerDate", cbDate},
            {kind::number, "InventoryPrintStickerRows", nullptr, udRows},
            {kind::number, "InventoryPrintStickerColumns", nullptr, udColumns},
            {kind::paper_margins, "InventoryBottomStickerMargin", nullptr, nullptr, "InventoryTopStickerMargin",
             "InventoryLeftStickerMargin", "InventoryRightStickerMargin"},
            {kind::font_size, "InventoryStickerFontSize"},
            {kind::font_name, "InventoryStickerFontName"},
            {kind::font_bold, "InventoryStickerFontBold"},
            {kind::font_italic, "InventoryStickerFontItalic"},
            {kind::number, "InventoryStickerDistanceBetweenRows", nullptr, udDistanceBetweenRows}};
}

void Tf_adhesive_labels_stock_settings_window::load_registry_settings()
{
    load_registry_values(stored_values());
}

void Tf_adhesive_labels_stock_settings_window::save_registry_settings() const
{
    save_registry_values(stored_values());
}

QString Tf_adhesive_labels_stock_settings_window::caption_word() const
{
    return ui_text(ui_texts.stock_upper);
}

void Tf_adhesive_labels_stock_settings_window::apply_line_texts()
{
    cbInventoryLabel->setText(ui_text(ui_texts.label));
    lPreviewInventoryLabel->setText(ui_text(ui_texts.label));
}
