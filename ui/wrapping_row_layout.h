#pragma once
// A row of controls laid left to right at their own widths, going on in a
// new row below when the next control would pass the right edge. The
// option bars use it: their check boxes are as wide as their captions, and
// a language with long captions must neither push them over each other nor
// cut them off when the panel is narrow.

#include <QLayout>
#include <QList>

class t_wrapping_row_layout : public QLayout {
public:
    explicit t_wrapping_row_layout(QWidget* parent = nullptr);
    ~t_wrapping_row_layout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in rect (or only measures, when apply is false) and
    // returns the height they take.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
};
