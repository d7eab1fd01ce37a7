/*
 * Builds the interface settings dialog with four tab pages and moves settings between its controls
 * and the show-results and UI settings records. show_settings fills every control; read_settings
 * writes them back, trimming the texts and reading the pen thickness through the rule helpers.
 * Chosen fonts live in graphic_font and grid_font until read_settings copies them out. Browse
 * loads and shows a logo at once and keeps its stored name in logo_file_name. FormShow loads a
 * logo of that name from the working folder and then clears the name.
 */
#include "dialogs/interface_settings_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/base/text_to_fractional.h"
#include "dialogs/interface_settings_rules.h"
#include "ui/application.h"
#include "ui/cad_font_conversion.h"
#include "ui/ok_cancel_panel.h"
#include "ui/picture.h"
#include "ui/silent_setters.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "storage/project_files.h"

Tf_interface_settings_window* f_interface_settings_window = nullptr;

namespace {

// Pixel side of the square logo picture.
constexpr int logo_side = 145;
// Pixels by which the custom text edit is indented under its check box.
constexpr int custom_text_indent = 20;

// The font buttons' caption: the name, a comma and the point size.
QString font_caption(const t_cad_font& font)
{
    return to_qstring(font.name) + QStringLiteral(", ") + QString::number(font.size);
}

// Every text read back into the settings goes through this trim of blanks and control characters.
my_w_string trimmed_text(const QLineEdit* edit)
{
    return my_w_string(trim_blanks_and_controls(edit->text().toStdU16String()).c_str());
}

// Stores a check state as 1 or 0.
void set_flag(std::uint8_t& flag, const QAbstractButton* box)
{
    flag = box->isChecked() ? 1 : 0;
}

// A logo is printed on white labels: transparent parts become white
// rather than the black an opaque copy would give them.
QImage on_white(const QImage& picture)
{
    // Opaque images are returned as they are; others are painted onto a white RGB32 copy.
    if (!picture.hasAlphaChannel())
        return picture;
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

// Creates a check box on the page and appends it to the page's column.
QCheckBox* check_box(QWidget* page, QVBoxLayout* column)
{
    auto* box = new QCheckBox(page);
    column->addWidget(box);
    return box;
}

}  // namespace

Tf_interface_settings_window::Tf_interface_settings_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_interface_settings_window");
    auto* layout = new QVBoxLayout(this);
    pc_settings = new TPageControl(this);
    layout->addWidget(pc_settings, 1);

    // Graphic (2D)
    ts_graphics_2d = new TTabSheet(pc_settings, QString());
    auto* graphics = new QVBoxLayout(ts_graphics_2d);
    cbHorizontalLabelsAlways = check_box(ts_graphics_2d, graphics);
    cbShowCustomTextOnEachDemandPiece = check_box(ts_graphics_2d, graphics);
    eCustomTextOnEachDemandPiece = new QLineEdit(ts_graphics_2d);
    auto* indented = new QHBoxLayout();
    indented->addSpacing(custom_text_indent);
    indented->addWidget(eCustomTextOnEachDemandPiece);
    graphics->addLayout(indented);
    auto* thickness = new QHBoxLayout();
    lLineThickness = new QLabel(ts_graphics_2d);
    eLineThickness = new QLineEdit(QStringLiteral("1"), ts_graphics_2d);
    // Digits only, the empty text included, so no sign or decimal point can be typed;
    // eLineThicknessChange turns an empty or zero text into "1".
    eLineThickness->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), eLineThickness));
    eLineThickness->setFixedWidth(60);
    thickness->addWidget(lLineThickness);
    thickness->addWidget(eLineThickness);
    thickness->addStretch(1);
    graphics->addLayout(thickness);
    // The two radio buttons share this group box as parent, so Qt keeps at most one of them
    // checked.
    gbShowCant = new QGroupBox(ts_graphics_2d);
    auto* band_display = new QHBoxLayout(gbShowCant);
    rbShowEdgeBandName = new QRadioButton(gbShowCant);
    rbShowColorBand = new QRadioButton(gbShowCant);
    band_display->addWidget(rbShowEdgeBandName);
    band_display->addWidget(rbShowColorBand);
    band_display->addStretch(1);
    graphics->addWidget(gbShowCant);
    cbDisplayTheSizeForSmallWaste = check_box(ts_graphics_2d, graphics);
    graphics->addStretch(1);

    // Font
    ts_font = new TTabSheet(pc_settings, QString());
    auto* fonts = new QGridLayout(ts_font);
    l_font_graphic = new QLabel(ts_font);
    bb_graphic_font = new QPushButton(ts_font);
    l_font_grids = new QLabel(ts_font);
    bb_grid_font = new QPushButton(ts_font);
    fonts->addWidget(l_font_graphic, 0, 0);
    fonts->addWidget(bb_graphic_font, 0, 1);
    fonts->addWidget(l_font_grids, 1, 0);
    fonts->addWidget(bb_grid_font, 1, 1);
    fonts->setColumnStretch(1, 1);
    fonts->setRowStretch(2, 1);

    // Others
    tsOthers = new TTabSheet(pc_settings, QString());
    auto* others = new QVBoxLayout(tsOthers);
    cb_stats_index_col = check_box(tsOthers, others);
    cbGroupPartsAfterLoadingFromFile = check_box(tsOthers, others);
    cbShowEdgeBandSettingsInANewWindow = check_box(tsOthers, others);
    cbShowTrimMarginSettingsInANewWindow = check_box(tsOthers, others);
    cbShowGrindingSettingsInANewWindow = check_box(tsOthers, others);
    cbSetTheSameEdgeBandForAllEdges = check_box(tsOthers, others);
    cbSetTheSameTrimForAllEdges = check_box(tsOthers, others);
    cbSetTheSameGrindingForAllEdges = check_box(tsOthers, others);
    others->addStretch(1);

    // Your company
    tsCompanyInfo = new TTabSheet(pc_settings, QString());
    auto* company = new QGridLayout(tsCompanyInfo);
    int row = 0;
    // Puts a label and its edit on the current grid row and moves on to the next row.
    auto add_row = [&](QLabel*& label, QLineEdit*& edit) {
        label = new QLabel(tsCompanyInfo);
        edit = new QLineEdit(tsCompanyInfo);
        company->addWidget(label, row, 0);
        company->addWidget(edit, row, 1);
        ++row;
    };
    add_row(lName, eCompanyName);
    add_row(lAddress, eAddress1);
    // The second address line has no label and sits in the edit column.
    eAddress2 = new QLineEdit(tsCompanyInfo);
    company->addWidget(eAddress2, row++, 1);
    add_row(lCity, eCity);
    add_row(lZip, eZip);
    add_row(lEmail, eEmail);
    add_row(lPhone, ePhone);
    lLogo = new QLabel(tsCompanyInfo);
    // The frame shows the picture's room even while there is no picture.
    auto* logo_frame = new QFrame(tsCompanyInfo);
    logo_frame->setFrameShape(QFrame::StyledPanel);
    logo_frame->setFrameShadow(QFrame::Sunken);
    auto* framed = new QVBoxLayout(logo_frame);
    framed->setContentsMargins(1, 1, 1, 1);
    iLogo = new TImage(logo_frame);
    iLogo->setObjectName("iLogo");
    iLogo->setProportional(true);
    iLogo->setFixedSize(logo_side, logo_side);
    framed->addWidget(iLogo);
    bBrowse = new QPushButton(tsCompanyInfo);
    auto* logo_column = new QVBoxLayout();
    logo_column->addWidget(logo_frame, 0, Qt::AlignLeft);
    logo_column->addWidget(bBrowse, 0, Qt::AlignLeft);
    company->addWidget(lLogo, row, 0, Qt::AlignTop);
    company->addLayout(logo_column, row, 1, Qt::AlignLeft);
    company->setColumnStretch(1, 1);
    // The empty row below the logo takes the spare height, so the rows stay at the top.
    company->setRowStretch(row + 1, 1);

    layout->addWidget(make_ok_cancel_panel(this, bOK, bCancel));

    // The filter offers the same four extensions that logo_file_name_for_extension accepts.
    opdLogo.Filter = QStringLiteral("Bitmaps (*.bmp)|*.bmp|Portable Network Graphics (*.png)|*.png|"
                                    "JPEG Image File (*.jpg; *.jpeg)|*.jpg; *.jpeg");

    connect(bb_graphic_font, &QPushButton::clicked, this, guarded([this] { bb_graphic_fontClick(); }));
    connect(bb_grid_font, &QPushButton::clicked, this, guarded([this] { bb_grid_fontClick(); }));
    connect(bBrowse, &QPushButton::clicked, this, guarded([this] { bBrowseClick(); }));
    connect(eLineThickness, &QLineEdit::textChanged, this, guarded([this] { eLineThicknessChange(); }));
    // The exit is detected through the application's focus changes, so it fires whichever widget
    // takes the focus; connecting with this as context ends the connection when the window is
    // destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old_focus, QWidget*) {
        if (old_focus == eCustomTextOnEachDemandPiece)
            eCustomTextOnEachDemandPieceExit();
    });

    apply_ui_texts();
}

void Tf_interface_settings_window::apply_ui_texts()
{
    setWindowTitle(ui_text(ui_texts.interface_settings));
    ts_graphics_2d->setCaption(ui_text(ui_texts.graphic) + QStringLiteral(" (2D)"));
    ts_font->setCaption(QStringLiteral("Font"));
    tsOthers->setCaption(ui_text(ui_texts.others));
    tsCompanyInfo->setCaption(ui_text(ui_texts.your_company));

    cbHorizontalLabelsAlways->setText(ui_text(ui_texts.show_horizontal_labels_always));
    cbShowCustomTextOnEachDemandPiece->setText(ui_text(ui_texts.show_custom_text_on_pieces));
    lLineThickness->setText(ui_text(ui_texts.thickness_of_pen));
    gbShowCant->setTitle(ui_text(ui_texts.how_edge_bands_shown));
    rbShowEdgeBandName->setText(ui_text(ui_texts.name));
    rbShowColorBand->setText(ui_text(ui_texts.color));
    cbDisplayTheSizeForSmallWaste->setText(ui_text(ui_texts.show_waste_size_on_small_pieces));

    l_font_graphic->setText(ui_text(ui_texts.graphic));
    l_font_grids->setText(ui_text(ui_texts.tables));

    cb_stats_index_col->setText(ui_text(ui_texts.index) + QStringLiteral(" (") + ui_text(ui_texts.statistics) +
                                QStringLiteral(")"));
    cbGroupPartsAfterLoadingFromFile->setText(ui_text(ui_texts.group_parts_when_loading));
    cbShowEdgeBandSettingsInANewWindow->setText(ui_text(ui_texts.show_edge_band_settings_hint));
    cbShowEdgeBandSettingsInANewWindow->setToolTip(ui_text(ui_texts.new_window_edge_band_hint));
    cbShowTrimMarginSettingsInANewWindow->setText(ui_text(ui_texts.show_defect_settings_hint));
    cbShowTrimMarginSettingsInANewWindow->setToolTip(ui_text(ui_texts.new_window_trim_hint));
    cbShowGrindingSettingsInANewWindow->setText(ui_text(ui_texts.show_grinding_settings_hint));
    cbShowGrindingSettingsInANewWindow->setToolTip(ui_text(ui_texts.new_window_grinding_hint));
    cbSetTheSameEdgeBandForAllEdges->setText(ui_text(ui_texts.same_edge_band_all_sides));
    cbSetTheSameEdgeBandForAllEdges->setToolTip(ui_text(ui_texts.same_band_all_edges_hint));
    cbSetTheSameTrimForAllEdges->setText(ui_text(ui_texts.same_defect_cut_all_edges));
    cbSetTheSameTrimForAllEdges->setToolTip(ui_text(ui_texts.same_trim_all_edges_hint));
    cbSetTheSameGrindingForAllEdges->setText(ui_text(ui_texts.same_grinding_all_edges));
    cbSetTheSameGrindingForAllEdges->setToolTip(ui_text(ui_texts.same_grinding_all_edges_hint));

    lName->setText(ui_text(ui_texts.company_name));
    lAddress->setText(ui_text(ui_texts.address));
    lCity->setText(ui_text(ui_texts.city));
    lZip->setText(ui_text(ui_texts.postal_code));
    lEmail->setText(QStringLiteral("Email"));
    lPhone->setText(ui_text(ui_texts.phone));
    lLogo->setText(ui_text(ui_texts.logo));
    bBrowse->setText(ui_text(ui_texts.browse));
    bCancel->setText(ui_text(ui_texts.cancel));
}

void Tf_interface_settings_window::show_settings(const t_settings_show_results& display, const t_settings_UI& layout)
{
    const t_show_info_solution_2d& info = display.show_info_2d;
    cbHorizontalLabelsAlways->setChecked(info.horizontal_labels_always != 0);
    cbShowCustomTextOnEachDemandPiece->setChecked(info.show_custom_text_for_parts != 0);
    eCustomTextOnEachDemandPiece->setText(to_qstring(info.custom_text_for_parts));
    eLineThickness->setText(QString::number(info.line_thickness_cuts));
    // Both buttons are set, so for any value of show_edge_band_as_line exactly one of them is
    // checked.
    rbShowColorBand->setChecked(info.show_edge_band_as_line != 0);
    rbShowEdgeBandName->setChecked(info.show_edge_band_as_line == 0);
    cbDisplayTheSizeForSmallWaste->setChecked(info.display_the_size_for_small_waste != 0);

    // Working copies: the font dialogs change only these, and read_settings copies them back.
    graphic_font.assign(display.font);
    grid_font.assign(layout.font_grid);
    bb_graphic_font->setText(font_caption(graphic_font));
    bb_grid_font->setText(font_caption(grid_font));

    set_checkbox_silently(cb_stats_index_col, layout.columns.statistics_index_column != 0);
    cbGroupPartsAfterLoadingFromFile->setChecked(layout.group_parts_after_loading_from_file != 0);
    cbShowEdgeBandSettingsInANewWindow->setChecked(layout.show_edge_band_setting_in_new_window != 0);
    cbShowTrimMarginSettingsInANewWindow->setChecked(layout.show_trim_setting_in_new_window != 0);
    cbShowGrindingSettingsInANewWindow->setChecked(layout.show_grinding_setting_in_new_window != 0);
    cbSetTheSameEdgeBandForAllEdges->setChecked(layout.same_edge_bands_for_all_edges != 0);
    cbSetTheSameTrimForAllEdges->setChecked(layout.same_trim_for_all_edges != 0);
    cbSetTheSameGrindingForAllEdges->setChecked(layout.same_grinding_for_all_edges != 0);

    const t_company& company = display.my_company;
    eCompanyName->setText(to_qstring(company.name));
    eAddress1->setText(to_qstring(company.address_line1));
    eAddress2->setText(to_qstring(company.address_line2));
    eCity->setText(to_qstring(company.city));
    eZip->setText(to_qstring(company.zip));
    eEmail->setText(to_qstring(company.email));
    ePhone->setText(to_qstring(company.phone));
}

void Tf_interface_settings_window::read_settings(t_settings_show_results& display, t_settings_UI& layout)
{
    t_show_info_solution_2d& info = display.show_info_2d;
    set_flag(info.horizontal_labels_always, cbHorizontalLabelsAlways);
    set_flag(info.show_custom_text_for_parts, cbShowCustomTextOnEachDemandPiece);
    info.custom_text_for_parts = trimmed_text(eCustomTextOnEachDemandPiece);
    // Read through the rule, so an empty or zero text is stored as 1.
    info.line_thickness_cuts = line_thickness_of_text(eLineThickness->text().toStdU16String());
    // Only the colour button is read; the name button is always its complement.
    set_flag(info.show_edge_band_as_line, rbShowColorBand);
    set_flag(info.display_the_size_for_small_waste, cbDisplayTheSizeForSmallWaste);

    display.font.assign(graphic_font);
    layout.font_grid.assign(grid_font);

    set_flag(layout.columns.statistics_index_column, cb_stats_index_col);
    set_flag(layout.group_parts_after_loading_from_file, cbGroupPartsAfterLoadingFromFile);
    set_flag(layout.show_edge_band_setting_in_new_window, cbShowEdgeBandSettingsInANewWindow);
    set_flag(layout.show_trim_setting_in_new_window, cbShowTrimMarginSettingsInANewWindow);
    set_flag(layout.show_grinding_setting_in_new_window, cbShowGrindingSettingsInANewWindow);
    set_flag(layout.same_edge_bands_for_all_edges, cbSetTheSameEdgeBandForAllEdges);
    set_flag(layout.same_trim_for_all_edges, cbSetTheSameTrimForAllEdges);
    set_flag(layout.same_grinding_for_all_edges, cbSetTheSameGrindingForAllEdges);

    t_company& company = display.my_company;
    company.name = trimmed_text(eCompanyName);
    company.address_line1 = trimmed_text(eAddress1);
    company.address_line2 = trimmed_text(eAddress2);
    company.city = trimmed_text(eCity);
    company.zip = trimmed_text(eZip);
    company.email = trimmed_text(eEmail);
    company.phone = trimmed_text(ePhone);
}

void Tf_interface_settings_window::FormShow()
{
    apply_ui_texts();
    // Each showing opens on the first page.
    pc_settings->setCurrentIndex(0);
    // A picture chosen in an earlier, cancelled showing was never stored:
    // it is not shown again.
    iLogo->set_picture(QImage());
    if (!logo_file_name.isEmpty()) {
        // A logo that fails to load is reported but does not stop the window from showing; the
        // name is cleared either way.
        try {
            load_logo(to_qstring(project_files.working_dir) + logo_file_name);
        } catch (...) {
            show_current_exception();
        }
    }
    logo_file_name.clear();
}

void Tf_interface_settings_window::FormClose(TCloseAction& action)
{
    (void)action;
    // Applies the thickness correction once more as the window closes.
    eLineThicknessChange();
}

void Tf_interface_settings_window::load_logo(const QString& path)
{
    TPicture picture;
    picture.load_from_file(path);
    iLogo->set_picture(on_white(picture.image()));
}

bool Tf_interface_settings_window::choose_font(t_cad_font& font, QPushButton* button)
{
    // The dialog opens on the current font. Cancelling returns false and leaves the font and the
    // caption unchanged.
    set_tfont_from_cad_font(FontDialog1.Font, font);
    if (!FontDialog1.Execute())
        return false;
    set_cad_font_from_tfont(font, FontDialog1.Font);
    button->setText(font_caption(font));
    return true;
}

void Tf_interface_settings_window::bb_graphic_fontClick()
{
    choose_font(graphic_font, bb_graphic_font);
}

void Tf_interface_settings_window::bb_grid_fontClick()
{
    choose_font(grid_font, bb_grid_font);
}

void Tf_interface_settings_window::bBrowseClick()
{
    if (!opdLogo.Execute())
        return;
    // The picture is shown even for an unknown extension, but only a known one replaces
    // logo_file_name. For example, "Logo.PNG" gives "logo.png", while an unknown extension leaves
    // the previous name in place.
    load_logo(opdLogo.FileName);
    // QFileInfo::suffix is the text after the last dot, so "a.b.jpg" gives "jpg".
    const std::string name = logo_file_name_for_extension(QFileInfo(opdLogo.FileName).suffix().toStdString());
    if (!name.empty())
        logo_file_name = QString::fromStdString(name);
}

void Tf_interface_settings_window::eLineThicknessChange()
{
    const QString corrected =
        QString::fromStdU16String(corrected_line_thickness_text(eLineThickness->text().toStdU16String()));
    // setText emits textChanged and so calls this handler again; comparing first means that second
    // call finds the text already corrected and stops.
    if (corrected != eLineThickness->text())
        eLineThickness->setText(corrected);
}

void Tf_interface_settings_window::eCustomTextOnEachDemandPieceExit()
{
    const QString trimmed = to_qstring(trimmed_text(eCustomTextOnEachDemandPiece));
    // Only a changed text is set back, so an already trimmed text is left untouched.
    if (trimmed != eCustomTextOnEachDemandPiece->text())
        eCustomTextOnEachDemandPiece->setText(trimmed);
}
