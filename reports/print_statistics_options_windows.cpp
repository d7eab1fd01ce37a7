/*
 * Builds the two statistics-section windows on one base class. Each subclass creates its named
 * boxes, passes build() the sections in print order together with the order they appear on screen,
 * then reads the stored choices. The base keeps that section list, lays out the boxes and buttons,
 * and sets the caption and box texts on each show, not at construction. On each show it records
 * the box states so Cancel can restore them. When destroyed, it writes every box back to the
 * per-user store. build() has to run before load_registry_settings(), FormShow() or
 * bbCancelClick(), since each of them walks sections_.
 */
#include "reports/print_statistics_options_windows.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <exception>

#include "platform/registry.h"
#include "storage/project_files.h"
#include "ui/ui_text.h"

TfPrintStatisticsOptions2D* fPrintStatisticsOptions2D = nullptr;
TfPrintStatisticsOptions1D* fPrintStatisticsOptions1D = nullptr;

t_print_statistics_options_window::t_print_statistics_options_window(QWidget* parent) : TForm(parent)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
}

t_print_statistics_options_window::~t_print_statistics_options_window()
{
    // The boxes are child widgets, deleted only by the QWidget destructor that runs after this
    // body, so they can still be read here.
    FormDestroy();
}

void t_print_statistics_options_window::build(std::vector<t_section> print_order,
                                              const std::vector<QCheckBox*>& screen_order)
{
    // sections_ keeps the print order that sections() hands out; the screen order below only
    // decides where each box sits in the layout.
    sections_ = std::move(print_order);
    auto* layout = new QVBoxLayout(this);
    // No bottom margin, as p_bottom with its fixed height closes the window.
    layout->setContentsMargins(8, 8, 8, 0);
    // Exactly the boxes and the buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Every box starts checked, so a section with no stored value is printed.
    for (QCheckBox* box : screen_order) {
        box->setChecked(true);
        layout->addWidget(box);
    }
    p_bottom = new QWidget(this);
    p_bottom->setObjectName(QStringLiteral("p_bottom"));
    p_bottom->setFixedHeight(41);
    auto* buttons = new QHBoxLayout(p_bottom);
    bbOk = new TButton(QStringLiteral("OK"), p_bottom, mrOk);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    bbOk->setDefault(true);
    bbCancel = new TButton(QString(), p_bottom, mrCancel);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    bbCancel->Cancel = true;
    // Cancel puts back the states recorded at the last show; what the button's modal result then
    // does is left to TButton.
    connect(bbCancel, &QPushButton::clicked, this, [this] { bbCancelClick(); });
    buttons->addWidget(bbOk);
    buttons->addStretch();
    buttons->addWidget(bbCancel);
    layout->addWidget(p_bottom);
    // Sized like sections_ so that FormShow and bbCancelClick can index both vectors with the same
    // i; all true to match the boxes just checked.
    snapshot_.assign(sections_.size(), true);
}

// Counts over sections_, not over screen order; with no box checked it returns 0. Example: in the
// 1D window with only results and materials checked it returns 2.
int t_print_statistics_options_window::checked_count() const
{
    int count = 0;
    for (const t_section& section : sections_)
        count += section.box->isChecked() ? 1 : 0;
    return count;
}

// Reads one value per section. A value missing from the store leaves that box as build set it,
// checked.
void t_print_statistics_options_window::load_registry_settings()
{
    try {
        t_registry registry;
        // When the program key is missing or cannot be opened read-only, nothing is read and every
        // box stays checked.
        if (!registry.key_exists(program_registry_key) || !registry.open_key_read_only(program_registry_key))
            return;
        for (const t_section& section : sections_)
            if (registry.value_exists(section.registry_name))
                section.box->setChecked(registry.read_bool(section.registry_name));
    } catch (const std::exception&) {
        // A value of another type ends the reading; the boxes read so far
        // keep what was stored.
    }
}

// Writes every box, checked or not, so an unchecked section is stored as false rather than left
// out.
void t_print_statistics_options_window::FormDestroy()
{
    try {
        t_registry registry;
        // When the key cannot be opened, nothing is written.
        if (!registry.open_key(program_registry_key, true))
            return;
        for (const t_section& section : sections_)
            registry.write_bool(section.registry_name, section.box->isChecked());
        registry.close_key();
    } catch (const std::exception&) {
        // The stored values stay as they were.
    }
}

void t_print_statistics_options_window::FormShow()
{
    // The caption comes from the subclass: save/print for 2D, print alone for 1D.
    setWindowTitle(caption_text());
    for (const t_section& section : sections_)
        section.box->setText(section.text());
    bbCancel->setText(ui_text(ui_texts.cancel));
    // The new texts change the boxes' widths; with the layout's fixed size constraint the window
    // is resized to fit them.
    adjustSize();
    // Taken after the texts are set and after any earlier OK, so Cancel returns to the state this
    // show began with. Example: a box checked here, unchecked by the user, is checked again by
    // Cancel.
    for (std::size_t i = 0; i < sections_.size(); ++i)
        snapshot_[i] = sections_[i].box->isChecked();
}

void t_print_statistics_options_window::bbCancelClick()
{
    for (std::size_t i = 0; i < sections_.size(); ++i)
        sections_[i].box->setChecked(snapshot_[i]);
}

namespace {

// The box gets no text here; FormShow sets it from the section's text function.
QCheckBox* named_box(QWidget* parent, const char* name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

TfPrintStatisticsOptions2D::TfPrintStatisticsOptions2D(QWidget* parent) : t_print_statistics_options_window(parent)
{
    setObjectName(QStringLiteral("fPrintStatisticsOptions2D"));
    cbUtilizedParts2D = named_box(this, "cbUtilizedParts2D");
    cbUtilizedStock2D = named_box(this, "cbUtilizedStock2D");
    cbGarbageWaste2D = named_box(this, "cbGarbageWaste2D");
    cbReusedWaste2D = named_box(this, "cbReusedWaste2D");
    cbMaterialStatistics2D = named_box(this, "cbMaterialStatistics2D");
    cbTaieturi2D = named_box(this, "cbTaieturi2D");
    cbMiscel2D = named_box(this, "cbMiscel2D");
    cb_summary = named_box(this, "cb_summary");
    // Print order and screen order differ here: on screen reused waste comes before disposed
    // waste, and cuts and the summary come before materials. The store names are fixed strings;
    // changing one loses the choice stored under the old name.
    build({{cbUtilizedParts2D, "PrintStatisticsUtilizedParts2D", [] { return ui_text(ui_texts.utilized_parts); }},
           {cbUtilizedStock2D, "PrintStatisticsUtilizedStock2D", [] { return ui_text(ui_texts.utilized_sheets); }},
           {cbGarbageWaste2D, "PrintStatisticsGarbageWaste2D", [] { return ui_text(ui_texts.disposed_waste); }},
           {cbReusedWaste2D, "PrintStatisticsReusedWaste2D", [] { return ui_text(ui_texts.reused_waste); }},
           {cbMaterialStatistics2D, "PrintStatisticsMaterials2D",
            [] { return ui_text(ui_texts.statistics_per_material); }},
           {cbTaieturi2D, "PrintStatisticsCuts2D", [] { return ui_text(ui_texts.cuts); }},
           {cbMiscel2D, "PrintStatisticsMiscellaneous2D", [] { return ui_text(ui_texts.other_statistics); }},
           {cb_summary, "PrintStatisticsDiagram2D", [] { return ui_text(ui_texts.summary); }}},
          {cbUtilizedParts2D, cbUtilizedStock2D, cbReusedWaste2D, cbGarbageWaste2D, cbTaieturi2D, cb_summary,
           cbMaterialStatistics2D, cbMiscel2D});
    // Must follow build, as sections_ is empty until then.
    load_registry_settings();
}

QString TfPrintStatisticsOptions2D::caption_text() const
{
    return ui_text(ui_texts.save) + QStringLiteral("/") + ui_text(ui_texts.print);
}

TfPrintStatisticsOptions1D::TfPrintStatisticsOptions1D(QWidget* parent) : t_print_statistics_options_window(parent)
{
    setObjectName(QStringLiteral("fPrintStatisticsOptions1D"));
    cb_results = named_box(this, "cb_results");
    cbUtilizedParts1D = named_box(this, "cbUtilizedParts1D");
    cbUtilizedStock1D = named_box(this, "cbUtilizedStock1D");
    cbGarbageWaste1D = named_box(this, "cbGarbageWaste1D");
    cbReusedWaste1D = named_box(this, "cbReusedWaste1D");
    cbMaterialStatistics1D = named_box(this, "cbMaterialStatistics1D");
    cbMiscel1D = named_box(this, "cbMiscel1D");
    // Here the screen order is the same as the print order.
    build({{cb_results, "PrintResults1D", [] { return ui_text(ui_texts.results); }},
           {cbUtilizedParts1D, "PrintStatisticsUtilizedParts1D", [] { return ui_text(ui_texts.utilized_parts); }},
           {cbUtilizedStock1D, "PrintStatisticsUtilizedStock1D", [] { return ui_text(ui_texts.utilized_bars); }},
           {cbGarbageWaste1D, "PrintStatisticsGarbageWaste1D", [] { return ui_text(ui_texts.disposed_waste); }},
           {cbReusedWaste1D, "PrintStatisticsReusedWaste1D", [] { return ui_text(ui_texts.reused_waste); }},
           {cbMaterialStatistics1D, "PrintStatisticsMaterials1D",
            [] { return ui_text(ui_texts.statistics_per_material); }},
           {cbMiscel1D, "PrintStatisticsMiscellaneous1D", [] { return ui_text(ui_texts.other_statistics); }}},
          {cb_results, cbUtilizedParts1D, cbUtilizedStock1D, cbGarbageWaste1D, cbReusedWaste1D,
           cbMaterialStatistics1D, cbMiscel1D});
    // Must follow build, as sections_ is empty until then.
    load_registry_settings();
}

QString TfPrintStatisticsOptions1D::caption_text() const
{
    return ui_text(ui_texts.print);
}
