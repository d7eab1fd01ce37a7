#pragma once
// Small builders that the main window's construction uses to make its
// controls: each control gets its design name as object name, so tests and
// the window-state code can find it by that name.

#include <QBoxLayout>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "ui/application.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"

template <typename Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A top-level menu of the menu bar.
TMenuItem* add_top_menu(QMenuBar* bar, const char* name, const QString& caption);
// A top-level command of the menu bar without a sub-menu.
TMenuItem* add_top_item(QMenuBar* bar, const char* name, const QString& caption);
TMenuItem* add_sub_item(TMenuItem* parent, const char* name, const QString& caption);
// An item of a pop-up menu; the menu owns it.
TMenuItem* add_item(QMenu* menu, const char* name, const QString& caption);

template <typename Handler>
void connect_click(QAction* item, QObject* context, Handler handler)
{
    QObject::connect(item, &QAction::triggered, context, guarded([handler](bool) { handler(); }));
}

QToolButton* add_tool_button(QToolBar* bar, const char* name, const QString& caption, QStyle::StandardPixmap icon);
// The button opens the menu from its arrow, or on any click.
void attach_drop_down(QToolButton* button, QMenu* menu,
                      QToolButton::ToolButtonPopupMode mode = QToolButton::MenuButtonPopup);
QCheckBox* add_check_box(QWidget* bar, const char* name, const QString& caption);
// Lines the children of an option bar up from the left, in creation order;
// those that pass the bar's right edge go on in a row below.
void lay_out_option_bar(QWidget* bar);
// The child fills the host (a layout without margins).
void fill_with(QWidget* host, QWidget* child);

// A grid whose view is a child of parent, named after the grid; the view
// owns the grid.
TProfGrid* create_grid(QWidget* parent, const char* name);
// The view that shows a grid made by create_grid.
TProfGridView* grid_widget(TProfGrid* grid);
// In a panel too low for all it holds, the grid gives up its height (it
// scrolls) before the column boxes above it lose their rows, which a
// language with long captions wraps into several in a narrow panel.
void give_grid_the_squeeze(TProfGrid* grid);
// A tab page holding one grid under a vertical layout.
TProfGrid* add_grid_page(TPageControl* pages, TTabSheet*& page, const char* page_name, const QString& caption,
                         const char* grid_name);
