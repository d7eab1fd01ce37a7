#include "ui/prof_grid_view.h"

#include <QAbstractScrollArea>
#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QLocale>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "ui/combo_box_ex.h"
#include "ui/keys.h"
#include "ui/qt_colors.h"

namespace {

// The editor of a heading: a drop-down list over the header cell that
// says when its list closes, chosen or not.
class t_header_combo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> on_list_closed;

    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (on_list_closed)
            on_list_closed();
    }
};

// The model's cell for a view index.
int col_of(const QModelIndex& index) { return index.column(); }
int row_of(const QModelIndex& index) { return index.row(); }

// Holds back the updates of the views' row headers while rows are hidden or
// sized one by one. A header that updates finds a resized section's place on
// screen after every resize, and finding it walks every section before it
// once the last resize has moved them: a pass over the rows of a large grid
// took time quadratic in the rows (100,000 rows, seconds to minutes). Held
// back, each resize only records the size, and the view lays the rows out
// once afterwards.
class t_row_headers_held {
public:
    explicit t_row_headers_held(std::initializer_list<QTableView*> views)
    {
        for (QTableView* view : views) {
            QHeaderView* header = view->verticalHeader();
            // Updates already held back (by a parent) stay so.
            if (header->updatesEnabled()) {
                header->setUpdatesEnabled(false);
                held_.push_back(header);
            }
        }
    }
    ~t_row_headers_held()
    {
        for (QHeaderView* header : held_)
            header->setUpdatesEnabled(true);
    }
    t_row_headers_held(const t_row_headers_held&) = delete;
    t_row_headers_held& operator=(const t_row_headers_held&) = delete;

private:
    std::vector<QHeaderView*> held_;
};

// A character that a cell draws takes at least this many pixels of a line.
// Zero-width characters (joiners, combining marks) are the exception: a
// text of little else may show less than the cell would hold, but never
// costs more than the cell.
constexpr int narrowest_character_pixels = 1;

}  // namespace

QString grid_cell_shown_text(const QString& text, const QSize& cell, const QFontMetrics& metrics)
{
    // A line more than the height holds whole, for the one cut at the foot,
    // and a character more than the width holds, for the line's break.
    const qsizetype lines = std::max(cell.height(), 0) / std::max(metrics.height(), 1) + 1;
    const qsizetype per_line = std::max(cell.width(), 0) / narrowest_character_pixels + 1;
    qsizetype shown = lines * per_line;
    if (text.size() <= shown)
        return text;
    if (text.at(shown - 1).isHighSurrogate())
        --shown;
    return text.left(shown) + QChar(0x2026);
}

// Draws a cell as the style does, then its picture at the cell's alignment
// and, on the heading of the sorted column, the sort indicator. Makes the
// editor the grid chose for a cell and hands the keys that leave a cell to
// the view.
class t_prof_grid_delegate : public QStyledItemDelegate {
public:
    t_prof_grid_delegate(TProfGrid** grid, TProfGridView* view, QObject* parent)
        : QStyledItemDelegate(parent), grid_(grid), view_(view)
    {
    }

    // As the styled delegate paints, with the text cut to what the cell
    // can show: the style lays out whatever text it is given, and a text of
    // megabytes took many seconds at every repaint.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        // Of a cell taller than the view (a multi-line cell of many lines)
        // only the lines down to the view's foot can show.
        QSize area = shown.rect.size();
        if (const auto* view = qobject_cast<const QAbstractScrollArea*>(option.widget))
            area.setHeight(std::clamp(view->viewport()->height() - shown.rect.top(), 0, area.height()));
        const QString cut = grid_cell_shown_text(shown.text, area, shown.fontMetrics);
        if (cut.size() != shown.text.size()) {
            shown.text = cut;
            // The whole text filled the cell from its top; the cut one
            // fills only what shows, and centred it would stand lower.
            if (area.height() < shown.rect.height())
                shown.displayAlignment = (shown.displayAlignment & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
        }
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, widget);
        const TProfGrid* grid = *grid_;
        if (!grid || !index.isValid())
            return;
        const TProfGridCell& cell = grid->cell(col_of(index), row_of(index));
        const QRect r = option.rect;
        if (!cell.picture.isNull()) {
            const QSize size = cell.picture.size();
            // A picture made as wide as its column fills it from the edge.
            int x = r.left() + std::clamp(r.width() - size.width(), 0, 2);
            if (cell.picture_alignment == taCenter)
                x = r.left() + (r.width() - size.width()) / 2;
            else if (cell.picture_alignment == taRightJustify)
                x = r.right() - 2 - size.width();
            const int y = r.top() + (r.height() - size.height()) / 2;
            painter->drawImage(x, y, cell.picture);
        }
        if (shows_sort_indicator(*grid, col_of(index), row_of(index)))
            draw_sort_indicator(*painter, r, grid->sorted_ascending(), grid->SortIndicatorColor());
        if (grid->is_data_row(row_of(index)) && grid->column(col_of(index)).has_button)
            draw_button(*painter, option, grid->text(col_of(index), row_of(index)));
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        TProfGrid* grid = *grid_;
        if (!grid || !grid->begin_edit(col_of(index), row_of(index)))
            return nullptr;
        QComboBox* control = grid->edit_control();
        if (!control) {
            QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
            view_->editor_opened(editor);
            return editor;
        }
        auto* editor = new QComboBox(parent);
        view_->editor_opened(editor);
        for (int i = 0; i < control->count(); ++i)
            editor->addItem(control->itemIcon(i), control->itemText(i));
        editor->setIconSize(control->iconSize());
        // A list of names also takes a new name; a list of pictures only
        // its items, whose index is the value.
        const bool pictures = dynamic_cast<TComboBoxEx*>(control) != nullptr;
        editor->setEditable(!pictures);
        if (!pictures && editor->completer())
            editor->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        editor->setProperty("kw_pictures", pictures);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        TProfGrid* grid = *grid_;
        auto* combo = qobject_cast<QComboBox*>(editor);
        if (!grid || !combo || !grid->edit_control()) {
            if (auto* line = qobject_cast<QLineEdit*>(editor); line && grid)
                line->setText(grid->editor_text());
            else
                QStyledItemDelegate::setEditorData(editor, index);
            return;
        }
        combo->setCurrentIndex(grid->edit_control()->currentIndex());
        if (combo->isEditable())
            combo->setEditText(grid->editor_text());
    }

    // The view stores the text itself when the editor closes.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* editor = qobject_cast<QWidget*>(object);
            if (editor && view_->editor_key(editor, *static_cast<QKeyEvent*>(event)))
                return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    static bool shows_sort_indicator(const TProfGrid& grid, int col, int row)
    {
        const int sorted = grid.sorted_column();
        const int last_header = grid.FixedRows() - 1;
        if (sorted < 0 || row > last_header)
            return false;
        const QRect range = grid.merged_range(col, row);
        if (range.isNull())
            return col == sorted && row == last_header;
        return range.left() == sorted && range.right() == sorted && range.bottom() >= last_header;
    }

    // The edit button over the whole cell, captioned with the cell's text.
    static void draw_button(QPainter& painter, const QStyleOptionViewItem& cell_option, const QString& caption)
    {
        QStyleOptionButton button;
        button.rect = cell_option.rect.adjusted(0, 0, -1, -1);
        button.text = grid_cell_shown_text(caption, button.rect.size(), cell_option.fontMetrics);
        // A centred caption cut short would show the middle of what was
        // kept: a caption too long for any button shows its start.
        if (button.text.size() != caption.size())
            button.text = cell_option.fontMetrics.elidedText(button.text, Qt::ElideRight, button.rect.width());
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        button.palette = cell_option.palette;
        button.fontMetrics = cell_option.fontMetrics;
        const QWidget* widget = cell_option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_PushButton, &button, &painter, widget);
    }

    static void draw_sort_indicator(QPainter& painter, const QRect& cell, bool ascending, TColor color)
    {
        const int size = std::max(4, std::min(cell.height() / 3, 8));
        const int x = cell.right() - 4 - size;
        const int y = cell.top() + (cell.height() - size / 2) / 2;
        QPolygon triangle;
        if (ascending)
            triangle << QPoint(x, y + size / 2) << QPoint(x + size, y + size / 2) << QPoint(x + size / 2, y);
        else
            triangle << QPoint(x, y) << QPoint(x + size, y) << QPoint(x + size / 2, y + size / 2);
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(to_qcolor(color));
        painter.drawPolygon(triangle);
        painter.restore();
    }

    TProfGrid** grid_;
    TProfGridView* view_;
};

#include "ui/qt_colors.h"

// The grid as Qt's item views see it: every row and every absolute column.
class t_prof_grid_item_model : public QAbstractTableModel {
public:
    explicit t_prof_grid_item_model(TProfGrid* grid) : grid_(grid) {}

    void forget_grid()
    {
        beginResetModel();
        grid_ = nullptr;
        endResetModel();
    }
    void reset()
    {
        beginResetModel();
        endResetModel();
    }
    void cells_changed(int col1, int row1, int col2, int row2)
    {
        emit dataChanged(index(row1, col1), index(row2, col2));
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() || !grid_ ? 0 : grid_->RowCount();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() || !grid_ ? 0 : grid_->ColCount();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!grid_ || !index.isValid())
            return QVariant();
        const int col = index.column();
        const int row = index.row();
        const TProfGridCell& cell = grid_->cell(col, row);
        const bool fixed = row < grid_->FixedRows() || col < grid_->FixedCols();
        switch (role) {
        case Qt::DisplayRole:
            // A number cell shows as a plain number of the user's locale.
            if (cell.value.typeId() == QMetaType::Double) {
                QLocale locale;
                locale.setNumberOptions(QLocale::OmitGroupSeparator);
                return locale.toString(cell.value.toDouble(), 'g', QLocale::FloatingPointShortest);
            }
            return grid_->text(col, row);
        case Qt::EditRole:
            return grid_->text(col, row);
        case Qt::CheckStateRole:
            if (cell.has_check_box)
                return cell.checked ? Qt::Checked : Qt::Unchecked;
            return QVariant();
        case Qt::BackgroundRole:
            if (cell.color != clDefault)
                return to_qcolor(cell.color);
            if (fixed)
                return QApplication::palette().button();
            return QVariant();
        case Qt::ForegroundRole:
            if (cell.font_color != clDefault)
                return to_qcolor(cell.font_color);
            return QVariant();
        case Qt::FontRole: {
            QFont font = grid_->Font();
            font.setBold(cell.bold || (fixed && row < grid_->FixedRows()));
            font.setItalic(cell.italic);
            return font;
        }
        case Qt::ToolTipRole:
            return cell.hint.isEmpty() ? QVariant() : QVariant(cell.hint);
        case Qt::TextAlignmentRole:
            if (row < grid_->FixedRows())
                return int(cell.has_check_box ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            if (grid_->column(col).format == TColumnFormat::number)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return QVariant();
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!grid_ || !index.isValid())
            return Qt::NoItemFlags;
        const int col = index.column();
        const int row = index.row();
        // Header check boxes (all rows on or off, rotation for all) take
        // clicks as data cells' boxes do.
        if (row < grid_->FixedRows())
            return Qt::ItemIsEnabled | (grid_->has_check_box(col, row) ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
        const TProfGridColumn& column = grid_->column(col);
        // The check boxes of a fixed column (the rows' enabled boxes beside
        // their numbers) stay clickable.
        const bool checkable = grid_->has_check_box(col, row) && !column.read_only;
        if (col < grid_->FixedCols())
            return Qt::ItemIsEnabled | (checkable ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (checkable)
            flags |= Qt::ItemIsUserCheckable;
        if (grid_->Editable() && !column.read_only && column.format != TColumnFormat::check_box)
            flags |= Qt::ItemIsEditable;
        return flags;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!grid_ || !index.isValid())
            return false;
        if (role == Qt::CheckStateRole) {
            grid_->toggle_check_box_by_user(index.column(), index.row());
            return true;
        }
        if (role == Qt::EditRole)
            return grid_->set_value_by_user(index.column(), index.row(), QVariant(value.toString()));
        return false;
    }

private:
    TProfGrid* grid_;
};

TProfGridView::TProfGridView(TProfGrid& grid, QWidget* parent)
    : QTableView(parent),
      grid_(&grid),
      model_(std::make_unique<t_prof_grid_item_model>(&grid)),
      fixed_rows_view_(new QTableView(this))
{
    setModel(model_.get());
    setItemDelegate(new t_prof_grid_delegate(&grid_, this, this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The grid's widths hold, however narrow (a 25 pixel button column).
    horizontalHeader()->setMinimumSectionSize(0);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);

    QTableView* strip = fixed_rows_view_;
    strip->setModel(model_.get());
    strip->setItemDelegate(new t_prof_grid_delegate(&grid_, this, strip));
    strip->horizontalHeader()->hide();
    strip->horizontalHeader()->setMinimumSectionSize(0);
    strip->verticalHeader()->hide();
    strip->setFocusPolicy(Qt::NoFocus);
    strip->setSelectionMode(QAbstractItemView::NoSelection);
    strip->setEditTriggers(QAbstractItemView::NoEditTriggers);
    strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->setFrameShape(QFrame::NoFrame);
    strip->setHorizontalScrollMode(horizontalScrollMode());
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, strip->horizontalScrollBar(), &QScrollBar::setValue);
    // On the press: a double click brings one press, so it sorts once.
    connect(strip, &QTableView::pressed, this, [this](const QModelIndex& index) {
        if (!grid_ || !index.isValid())
            return;
        if (grid_->HeaderRowEditing() && open_header_editor(index.column(), index.row()))
            return;
        grid_->sort_by_header_click(index.column());
    });

    // The strip's header follows the grid's widths, and the edges dragged
    // in the strip (see eventFilter) end there too.
    strip->viewport()->setMouseTracking(true);
    strip->viewport()->installEventFilter(this);
    connect(strip->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int width) {
        if (grid_ && !following_grid_ && col < grid_->ColCount() && grid_->column(col).width != width)
            grid_->set_column_width_by_user(col, width);
    });

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selection_to_grid(); });
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (grid_ && index.isValid())
            grid_->click_button_by_user(index.column(), index.row());
    });

    grid.set_observer(this);
    apply_layout();
}

bool TProfGridView::open_header_editor(int col, int row)
{
    if (!grid_->begin_edit(col, row))
        return false;
    QComboBox* control = grid_->edit_control();
    if (!control) {
        // Headings take a list of choices only.
        grid_->cancel_edit();
        return false;
    }
    auto* list = new t_header_combo(fixed_rows_view_->viewport());
    for (int i = 0; i < control->count(); ++i)
        list->addItem(control->itemIcon(i), control->itemText(i));
    list->setCurrentIndex(control->currentIndex());
    list->setFont(grid_->Font());
    list->setGeometry(fixed_rows_view_->visualRect(model_->index(row, col)));
    const auto still_editing = [this, col, row] {
        return grid_ && grid_->EditorMode() && grid_->edit_col() == col && grid_->edit_row() == row;
    };
    connect(list, &QComboBox::activated, this, [this, list, still_editing](int index) {
        if (still_editing()) {
            grid_->set_editor_text(list->itemText(index));
            grid_->end_edit();
        }
        list->deleteLater();
    });
    // A list closed without a choice leaves the heading as it was; the
    // choice, when one was made, arrives after the list has closed.
    list->on_list_closed = [this, list, still_editing] {
        QTimer::singleShot(0, list, [this, list, still_editing] {
            if (still_editing())
                grid_->cancel_edit();
            list->deleteLater();
        });
    };
    list->show();
    list->showPopup();
    return true;
}

void TProfGridView::selection_to_grid()
{
    if (following_grid_ || !grid_)
        return;
    QRect area;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        area |= QRect(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom()));
    following_grid_ = true;
    grid_->setSelection(area);
    following_grid_ = false;
}

void TProfGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    QTableView::mouseDoubleClickEvent(event);
    if (grid_ && index.isValid())
        grid_->double_click_by_user(index.column(), index.row());
}

void TProfGridView::keyPressEvent(QKeyEvent* event)
{
    const TKey key = virtual_key_of(*event);
    const TShiftState shift = TShiftState::of(event->modifiers());
    // Ctrl with a letter reaches the grid's key handler as the letter.
    if (grid_ && (key != 0) && grid_->key_down(key, shift)) {
        event->accept();
        return;
    }
    // The keys that add rows never begin an edit.
    if (key == VK_INSERT || key == VK_ADD) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

QString TProfGridView::editor_text_of(QWidget* editor) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->currentText();
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line->text();
    return QString();
}

bool TProfGridView::store_editor(QWidget* editor)
{
    if (!grid_ || !grid_->EditorMode())
        return true;
    if (auto* combo = qobject_cast<QComboBox*>(editor); combo && grid_->edit_control()) {
        QComboBox* control = grid_->edit_control();
        control->setCurrentIndex(combo->currentIndex() < control->count() ? combo->currentIndex() : -1);
        if (!combo->property("kw_pictures").toBool())
            grid_->set_editor_text(combo->currentText());
    } else {
        grid_->set_editor_text(editor_text_of(editor));
    }
    storing_ = true;
    const bool closed = grid_->end_edit();
    storing_ = false;
    return closed;
}

void TProfGridView::editor_opened(QWidget* editor)
{
    editor_ = editor;
}

bool TProfGridView::editor_key(QWidget* editor, const QKeyEvent& event)
{
    if (!grid_)
        return false;
    TKey key = virtual_key_of(event);
    const TShiftState shift = TShiftState::of(event.modifiers());
    const bool combo = qobject_cast<QComboBox*>(editor) != nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // The arrows move the caret until it stands at the text's end.
        if (key == VK_LEFT && (line->cursorPosition() > 0 || line->hasSelectedText()))
            return false;
        if (key == VK_RIGHT && (line->cursorPosition() < line->text().size() || line->hasSelectedText()))
            return false;
    }
    switch (key) {
    case VK_TAB:
    case VK_LEFT:
    case VK_RIGHT:
        break;
    case VK_UP:
    case VK_DOWN:
        if (combo)
            return false;  // they choose the combo's items
        break;
    default:
        return false;
    }
    if (!store_editor(editor))
        return true;  // refused: the editor stays with its text
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    grid_->key_down(key, shift);
    return true;
}

void TProfGridView::commitData(QWidget* editor)
{
    if (storing_)
        return;
    refused_ = !store_editor(editor);
}

bool TProfGridView::focusNextPrevChild(bool next)
{
    // A reset hides the focused editor, and a hidden focus widget passes the
    // focus on; the table view would take that for a Tab and leave the
    // cell. The focus stays with the grid instead.
    if (resetting_) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QTableView::focusNextPrevChild(next);
}

void TProfGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (storing_)
        return;
    if (refused_) {
        // The value was refused: the person corrects it where it stands.
        refused_ = false;
        editor->setFocus();
        return;
    }
    editor_ = nullptr;
    if (grid_ && grid_->EditorMode())
        grid_->cancel_edit();  // Escape, or the editor went without a commit
    QTableView::closeEditor(editor, hint == QAbstractItemDelegate::RevertModelCache ? hint
                                                                                     : QAbstractItemDelegate::NoHint);
}

TProfGridView::~TProfGridView()
{
    if (grid_ && grid_->observer() == this)
        grid_->set_observer(nullptr);
}

QModelIndex TProfGridView::index_of(int col, int row) const
{
    return model_->index(row, col);
}

int TProfGridView::fixed_rows_height() const
{
    if (!grid_)
        return 0;
    int height = 0;
    for (int r = 0; r < grid_->FixedRows(); ++r)
        height += fixed_rows_view_->rowHeight(r);
    return height;
}

void TProfGridView::apply_layout()
{
    if (!grid_)
        return;
    const TProfGrid& grid = *grid_;
    setFont(grid.Font());
    fixed_rows_view_->setFont(grid.Font());
    {
        const t_row_headers_held held({this, fixed_rows_view_});
        for (QTableView* view : {static_cast<QTableView*>(this), fixed_rows_view_}) {
            // Every shown row takes the default height here; only the rows of
            // another height are set below.
            view->verticalHeader()->setDefaultSectionSize(grid.DefaultRowHeight());
            view->clearSpans();
            for (int c = 0; c < grid.ColCount(); ++c) {
                view->setColumnHidden(c, !grid.column(c).visible);
                view->setColumnWidth(c, grid.column(c).width);
            }
            for (int r = 0; r < grid.RowCount(); ++r) {
                const bool fixed = r < grid.FixedRows();
                view->setRowHidden(r, view == this ? fixed : !fixed);
                const int height = grid.RowHeight(r);
                if (height != grid.DefaultRowHeight())
                    view->setRowHeight(r, height);
            }
        }
    }
    for (const QRect& range : grid.merged_ranges()) {
        QTableView* view = range.top() < grid.FixedRows() ? fixed_rows_view_ : this;
        view->setSpan(range.top(), range.left(), range.height(), range.width());
    }
    updateGeometries();
}

void TProfGridView::updateGeometries()
{
    QTableView::updateGeometries();
    setViewportMargins(0, fixed_rows_height(), 0, 0);
    place_fixed_rows_view();
}

void TProfGridView::place_fixed_rows_view()
{
    const QRect area = viewport()->geometry();
    const int height = fixed_rows_height();
    fixed_rows_view_->setGeometry(area.left(), area.top() - height, area.width(), height);
    fixed_rows_view_->setVisible(height > 0);
    fixed_rows_view_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

void TProfGridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    place_fixed_rows_view();
}

void TProfGridView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dx != 0)
        fixed_rows_view_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

void TProfGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Leaving a cell with its editor open: the value is checked first, and
    // a refused one keeps the person in the cell with the editor.
    if (!following_grid_ && grid_ && editor_ && grid_->EditorMode() && current != previous &&
        !store_editor(editor_)) {
        following_grid_ = true;
        selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
        following_grid_ = false;
        editor_->setFocus();
        return;
    }
    QTableView::currentChanged(current, previous);
    if (following_grid_ || !grid_ || !current.isValid())
        return;
    if (current.row() == grid_->Row() && current.column() == grid_->Col())
        return;
    if (!grid_->set_current_cell(current.column(), current.row()))
        grid_current_changed();  // refused: back to the grid's cell
}

void TProfGridView::grid_layout_changed()
{
    // The reset releases an open editor (a focused one hands the focus to
    // the grid, see focusNextPrevChild). Inside a commit the grid closes
    // its edit itself; any other edit goes with the widget, as after Escape.
    const bool had_editor = editor_ != nullptr;
    editor_ = nullptr;
    following_grid_ = true;
    resetting_ = true;
    model_->reset();
    apply_layout();
    resetting_ = false;
    following_grid_ = false;
    if (had_editor && !storing_ && grid_ && grid_->EditorMode())
        grid_->cancel_edit();
    grid_current_changed();
}

void TProfGridView::grid_cells_changed(int col1, int row1, int col2, int row2)
{
    model_->cells_changed(col1, row1, col2, row2);
    // A new picture or text may make its row taller or shorter.
    if (!grid_)
        return;
    std::optional<t_row_headers_held> held;
    for (int r = std::max(row1, 0); r <= row2 && r < grid_->RowCount(); ++r) {
        QTableView* view = r < grid_->FixedRows() ? fixed_rows_view_ : this;
        const int height = grid_->RowHeight(r);
        if (view->rowHeight(r) == height)
            continue;
        if (!held)
            held.emplace(std::initializer_list<QTableView*>{this, fixed_rows_view_});
        view->setRowHeight(r, height);
    }
}

void TProfGridView::grid_current_changed()
{
    if (following_grid_ || !grid_ || grid_->Row() < 0 || grid_->Col() < 0)
        return;
    following_grid_ = true;
    const QModelIndex index = index_of(grid_->Col(), grid_->Row());
    setCurrentIndex(index);
    scrollTo(index);
    following_grid_ = false;
}

void TProfGridView::grid_focus_requested()
{
    setFocus(Qt::OtherFocusReason);
}

void TProfGridView::grid_scroll_to(int col, int row)
{
    scrollTo(index_of(col, row));
}

void TProfGridView::grid_editor_closed()
{
    // The program closed the editor (a sort, a move of the current cell):
    // the widget goes with it.
    if (storing_ || !editor_)
        return;
    QWidget* editor = editor_;
    editor_ = nullptr;
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TProfGridView::grid_destroyed()
{
    grid_ = nullptr;
    model_->forget_grid();
}

int TProfGridView::column_edge_at(int x) const
{
    constexpr int reach = 4;
    int found = -1;
    int nearest = reach + 1;
    const QTableView* strip = fixed_rows_view_;
    for (int col = 0; col < grid_->ColCount(); ++col) {
        if (strip->isColumnHidden(col))
            continue;
        const int edge = strip->columnViewportPosition(col) + strip->columnWidth(col);
        const int distance = std::abs(edge - x);
        if (distance <= nearest) {
            nearest = distance;
            found = col;
        }
    }
    return found;
}

void TProfGridView::show_column_width(int col, int width)
{
    following_grid_ = true;
    fixed_rows_view_->setColumnWidth(col, width);
    setColumnWidth(col, width);
    following_grid_ = false;
}

bool TProfGridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != fixed_rows_view_->viewport() || !grid_)
        return QTableView::eventFilter(watched, event);
    QWidget* strip = fixed_rows_view_->viewport();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        const int x = static_cast<int>(mouse->position().x());
        const int col = column_edge_at(x);
        if (col < 0 || col >= grid_->ColCount())
            break;
        // On an edge the press starts a drag; it neither sorts nor opens
        // a heading's list.
        drag_col_ = col;
        drag_start_x_ = x;
        drag_start_width_ = grid_->column(col).width;
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int x = static_cast<int>(mouse->position().x());
        if (drag_col_ >= 0) {
            show_column_width(drag_col_, std::max(0, drag_start_width_ + x - drag_start_x_));
            return true;
        }
        if (column_edge_at(x) >= 0)
            strip->setCursor(Qt::SplitHCursor);
        else
            strip->unsetCursor();
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (drag_col_ < 0)
            break;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int col = drag_col_;
        drag_col_ = -1;
        const int width = std::max(0, drag_start_width_ + static_cast<int>(mouse->position().x()) - drag_start_x_);
        if (col < grid_->ColCount() && width != grid_->column(col).width)
            grid_->set_column_width_by_user(col, width);
        // Whatever the grid kept (its minimum, or a width its handler put
        // back) is what both views show.
        if (grid_ && col < grid_->ColCount())
            show_column_width(col, grid_->column(col).width);
        return true;
    }
    case QEvent::Leave:
        if (drag_col_ < 0)
            strip->unsetCursor();
        break;
    default:
        break;
    }
    return QTableView::eventFilter(watched, event);
}
