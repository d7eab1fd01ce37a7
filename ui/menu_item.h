#pragma once
// A menu item as the windows use it: a command (Qt's triggered signal is its
// click event) that may carry a tag, hold sub-items, and take part in a
// radio group.
//
// Radio items of one parent with the same group index exclude each other:
// checking one, by a click or by setChecked, unchecks the others. With auto
// check a click checks a radio item (a checked one stays checked) and
// toggles any other item; without it a click leaves the mark alone. A click
// updates the mark before the click handlers run.

#include <QAction>
#include <QMenu>
#include <memory>

class TMenuItem : public QAction {
public:
    explicit TMenuItem(const QString& caption = QString(), QObject* parent = nullptr);
    ~TMenuItem() override;

    int Tag = 0;

    bool RadioItem() const { return radio_item_; }
    void setRadioItem(bool on);
    int GroupIndex() const { return group_index_; }
    void setGroupIndex(int index) { group_index_ = index; }
    bool AutoCheck() const { return auto_check_; }
    void setAutoCheck(bool on);

    // Sets the check mark; a radio item that becomes checked unchecks its
    // group. Qt's own setChecked skips that rule.
    void set_checked(bool checked);

    // Sub-items, in menu order. The item owns the items added to it.
    // Entries of the sub-menu that are not menu items (separators) count,
    // and Items gives null for them.
    int Count() const;
    TMenuItem* Items(int index) const;
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Delete(int index);
    void Clear();
    TMenuItem* parent_item() const { return parent_item_; }
    // The sub-menu that shows the sub-items (created by the first Add).
    QMenu* sub_menu() const { return menu_.get(); }

private:
    void ensure_menu();
    void uncheck_group();
    void on_triggered(bool checked);

    bool radio_item_ = false;
    bool auto_check_ = false;
    int group_index_ = 0;
    TMenuItem* parent_item_ = nullptr;
    std::unique_ptr<QMenu> menu_;
};
