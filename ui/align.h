#pragma once
// Controls aligned inside their parent, as the windows lay out their
// panels: controls aligned to the top stack down from the parent's top edge
// in the order they were aligned, and at most one control fills the rest.
// Hidden controls take no room. A filling TPanel is asked through its
// can-resize rule before it takes its new size; when the rule refuses, it
// keeps the size it had.
//
// Aligning a control into another parent takes it out of the old parent's
// alignment first, so panels can move between parents at any time.

#include <QObject>
#include <QPointer>
#include <QVector>

class QWidget;

enum class TAlign { alNone, alTop, alClient };

// Puts control into parent (reparenting it when needed) with the alignment,
// and lays the parent out again. alNone only takes it out of the
// alignment of its parent.
void set_align(QWidget* control, QWidget* parent, TAlign align);
// Lays out the controls aligned in parent again (after one was shown,
// hidden or changed its height).
void realign(QWidget* parent);

class t_align_host : public QObject {
public:
    explicit t_align_host(QWidget* host);

    static t_align_host* find(QWidget* host);
    static t_align_host* of(QWidget* host);

    void add(QWidget* control, TAlign align);
    void remove(QWidget* control);
    void realign();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* host_;
    QVector<QPointer<QWidget>> top_;
    QPointer<QWidget> client_;
    bool aligning_ = false;
};
