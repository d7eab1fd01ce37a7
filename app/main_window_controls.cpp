/*
 * Builds the main window's menus, tool buttons, check boxes, option-bar layouts and grids, and
 * gives each its object name through named. A grid made by create_grid sits inside a
 * t_owning_grid_view, so the view owns the grid. A file-wide hash maps each such grid to its view,
 * and grid_widget, give_grid_the_squeeze and add_grid_page use it to reach the widget from the
 * grid pointer. The entry is removed when the view's destroyed signal fires. After that, and for a
 * grid not made here, grid_widget returns null.
 */
#include "app/main_window_controls.h"

#include <QHash>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

#include "ui/wrapping_row_layout.h"

namespace {

// A grid view that owns the grid it shows, so that a window's grids go
// with their views.
class t_owning_grid_view : public TProfGridView {
public:
    // The base view is built on *grid before grid is moved into owned_: base classes are
    // constructed before members, so grid still holds the pointer when it is dereferenced.
    t_owning_grid_view(std::unique_ptr<TProfGrid> grid, QWidget* parent)
        : TProfGridView(*grid, parent), owned_(std::move(grid))
    {
    }
    ~t_owning_grid_view() override
    {
        // The grid tells the view it is going while the view still exists.
        owned_.reset();
    }

private:
    // Owns the grid that the base view shows; the destructor releases it before the base view
    // goes.
    std::unique_ptr<TProfGrid> owned_;
};

// A function-local static, so the hash is built on its first use by any window. Its keys are only
// grids made by create_grid.
QHash<const TProfGrid*, TProfGridView*>& views_of_grids()
{
    static QHash<const TProfGrid*, TProfGridView*> views;
    return views;
}

}  // namespace

TMenuItem* add_top_menu(QMenuBar* bar, const char* name, const QString& caption)
{
    auto* item = named(new TMenuItem(caption, bar), name);
    // A menu item gets its sub-menu with its first sub-item; a top menu
    // shows as a menu even while it is empty (the Runs menu).
    item->Add(new TMenuItem());
    // Delete(0) removes the placeholder added on the line above, so the menu keeps its sub-menu
    // but has no items.
    item->Delete(0);
    bar->addAction(item);
    return item;
}

TMenuItem* add_top_item(QMenuBar* bar, const char* name, const QString& caption)
{
    auto* item = named(new TMenuItem(caption, bar), name);
    bar->addAction(item);
    return item;
}

// The item is created without a QObject parent and is then handed to parent->Add.
TMenuItem* add_sub_item(TMenuItem* parent, const char* name, const QString& caption)
{
    auto* item = named(new TMenuItem(caption), name);
    parent->Add(item);
    return item;
}

TMenuItem* add_item(QMenu* menu, const char* name, const QString& caption)
{
    auto* item = named(new TMenuItem(caption, menu), name);
    menu->addAction(item);
    return item;
}

QToolButton* add_tool_button(QToolBar* bar, const char* name, const QString& caption, QStyle::StandardPixmap icon)
{
    auto* button = named(new QToolButton(bar), name);
    button->setText(caption);
    button->setIcon(bar->style()->standardIcon(icon));
    // The button takes the bar's tool button style as it is at the time it is added.
    button->setToolButtonStyle(bar->toolButtonStyle());
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

void attach_drop_down(QToolButton* button, QMenu* menu, QToolButton::ToolButtonPopupMode mode)
{
    button->setMenu(menu);
    button->setPopupMode(mode);
}

QCheckBox* add_check_box(QWidget* bar, const char* name, const QString& caption)
{
    return named(new QCheckBox(caption, bar), name);
}

void lay_out_option_bar(QWidget* bar)
{
    auto* layout = new t_wrapping_row_layout(bar);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(6);
    // Only children that exist at the time of the call are laid out, so the controls must be
    // created on the bar first. qobject_cast drops children that are not widgets, such as actions,
    // and child windows are skipped.
    for (QObject* child : bar->children())
        if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow())
            layout->addWidget(control);
}

void fill_with(QWidget* host, QWidget* child)
{
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(child);
}

TProfGrid* create_grid(QWidget* parent, const char* name)
{
    auto grid = std::make_unique<TProfGrid>();
    TProfGrid* raw = grid.get();
    auto* view = named(new t_owning_grid_view(std::move(grid), parent), name);
    // The raw pointer goes back to the caller while the view keeps ownership, so callers must not
    // delete it.
    views_of_grids().insert(raw, view);
    // The lambda has no context object, so it stays connected for the view's whole life. Removing
    // the entry on destroyed keeps pointers to deleted grids out of the hash.
    QObject::connect(view, &QObject::destroyed, [raw] { views_of_grids().remove(raw); });
    return raw;
}

TProfGridView* grid_widget(TProfGrid* grid)
{
    return views_of_grids().value(grid, nullptr);
}

void give_grid_the_squeeze(TProfGrid* grid)
{
    // grid_widget is null for a grid not made by create_grid, so only such grids may be passed
    // here. A minimum height of 1 lets the layout shrink the view almost to nothing.
    grid_widget(grid)->setMinimumHeight(1);
}

TProfGrid* add_grid_page(TPageControl* pages, TTabSheet*& page, const char* page_name, const QString& caption,
                         const char* grid_name)
{
    // page is an out-parameter that receives the new tab. The grid's view is the only widget in
    // the page's layout.
    page = named(new TTabSheet(pages, caption), page_name);
    TProfGrid* grid = create_grid(page, grid_name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(grid_widget(grid));
    return grid;
}
