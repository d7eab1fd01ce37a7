#pragma once
// The interface settings window as Interface > Settings drives it: the
// caller fills it from the display and layout settings, gives it the name
// of the logo file it found in the working folder, shows it modally and,
// on OK, reads the settings back and, when logo_file_name is not empty,
// writes iLogo's picture under that name.
//
// Showing loads the picture of the name it was given (an empty name empties
// the picture) and then clears the name, so that after the window closes
// logo_file_name names a picture only when Browse chose a new one in this
// showing: "logo.bmp", "logo.jpg", "logo.jpeg" or "logo.png" by the chosen
// file's extension.
//
// Reading turns a line thickness that is not a positive whole number into
// 1; the texts are read trimmed. The fonts are chosen on their buttons
// through the font dialog and reach the settings only on read_settings.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QString>

#include "ui/file_dialogs.h"
#include "ui/font_dialog.h"
#include "ui/form.h"
#include "ui/image_control.h"
#include "ui/page_control.h"
#include "storage/cad_font.h"
#include "storage/settings_show_results.h"
#include "storage/settings_ui.h"

class Tf_interface_settings_window : public TForm {
    Q_OBJECT
public:
    explicit Tf_interface_settings_window(QWidget* parent = nullptr);

    void show_settings(const t_settings_show_results& display, const t_settings_UI& layout);
    void read_settings(t_settings_show_results& display, t_settings_UI& layout);
    void apply_ui_texts();

    void bb_graphic_fontClick();
    void bb_grid_fontClick();
    void bBrowseClick();
    void eLineThicknessChange();
    void eCustomTextOnEachDemandPieceExit();

    // A bare file name in the working folder; empty for no new logo.
    QString logo_file_name;
    // The fonts as chosen in the window, read back on OK.
    t_cad_font graphic_font;
    t_cad_font grid_font;

    TPageControl* pc_settings;
    TTabSheet* ts_graphics_2d;
    TTabSheet* ts_font;
    TTabSheet* tsOthers;
    TTabSheet* tsCompanyInfo;

    QCheckBox* cbHorizontalLabelsAlways;
    QCheckBox* cbShowCustomTextOnEachDemandPiece;
    QLineEdit* eCustomTextOnEachDemandPiece;
    QLabel* lLineThickness;
    QLineEdit* eLineThickness;
    QGroupBox* gbShowCant;
    QRadioButton* rbShowEdgeBandName;
    QRadioButton* rbShowColorBand;
    QCheckBox* cbDisplayTheSizeForSmallWaste;

    QLabel* l_font_graphic;
    QPushButton* bb_graphic_font;
    QLabel* l_font_grids;
    QPushButton* bb_grid_font;

    QCheckBox* cb_stats_index_col;
    QCheckBox* cbGroupPartsAfterLoadingFromFile;
    QCheckBox* cbShowEdgeBandSettingsInANewWindow;
    QCheckBox* cbShowTrimMarginSettingsInANewWindow;
    QCheckBox* cbShowGrindingSettingsInANewWindow;
    QCheckBox* cbSetTheSameEdgeBandForAllEdges;
    QCheckBox* cbSetTheSameTrimForAllEdges;
    QCheckBox* cbSetTheSameGrindingForAllEdges;

    QLabel* lName;
    QLineEdit* eCompanyName;
    QLabel* lAddress;
    QLineEdit* eAddress1;
    QLineEdit* eAddress2;
    QLabel* lCity;
    QLineEdit* eCity;
    QLabel* lZip;
    QLineEdit* eZip;
    QLabel* lEmail;
    QLineEdit* eEmail;
    QLabel* lPhone;
    QLineEdit* ePhone;
    QLabel* lLogo;
    // The logo as the window shows it, scaled down to fit 145 x 145.
    TImage* iLogo;
    QPushButton* bBrowse;

    TButton* bOK;
    TButton* bCancel;

    TFontDialog FontDialog1;
    TOpenDialog opdLogo;

protected:
    void FormShow() override;
    void FormClose(TCloseAction& action) override;

private:
    // Loads a picture file into iLogo; raises t_picture_error when it
    // cannot, leaving the picture as it was.
    void load_logo(const QString& path);
    bool choose_font(t_cad_font& font, QPushButton* button);
};

extern Tf_interface_settings_window* f_interface_settings_window;
