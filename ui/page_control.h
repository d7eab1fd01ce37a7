#pragma once
// A page control whose pages keep their place while their tabs are hidden
// and shown again. Hiding the tab of the active page makes the next shown
// tab active.

#include <QTabWidget>

class TPageControl;

class TTabSheet : public QWidget {
public:
    // Appends the page to the page control.
    TTabSheet(TPageControl* page_control, const QString& caption);

    TPageControl* PageControl() const { return page_control_; }
    QString Caption() const;
    void setCaption(const QString& caption);
    bool TabVisible() const;
    void setTabVisible(bool visible);
    int PageIndex() const;

private:
    TPageControl* page_control_;
};

class TPageControl : public QTabWidget {
public:
    explicit TPageControl(QWidget* parent = nullptr) : QTabWidget(parent) {}

    int PageCount() const { return count(); }
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const;
    void setActivePage(TTabSheet* page);
};
