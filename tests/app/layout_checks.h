#pragma once
// Reads a shown window as a person would: every visible label, check box,
// radio button, push button and group-box title shows its whole text,
// measured with the font metrics of the control's own font and the
// style's own text rectangle, and lies over no other visible control of
// its parent. The checks know nothing of the window they judge.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <string>
#include <vector>

// Lets every pending layout request and resize run.
inline void settle_layouts()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// How the fault names a control: its object name, else its class and text.
inline std::string layout_control_name(const QWidget* control)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        text = button->text();
    else if (const auto* box = qobject_cast<const QGroupBox*>(control))
        text = box->title();
    QString name = control->objectName();
    if (name.isEmpty() || name.startsWith("qt_"))
        name = QString::fromLatin1(control->metaObject()->className());
    if (!text.isEmpty())
        name += " \"" + text + "\"";
    return name.toStdString();
}

// The controls whose text the checks read.
inline bool is_captioned_control(const QWidget* control)
{
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QCheckBox*>(control) ||
           qobject_cast<const QRadioButton*>(control) || qobject_cast<const QPushButton*>(control) ||
           qobject_cast<const QGroupBox*>(control);
}

// Width and height that the text needs in the font, "&" taken as the
// mnemonic mark where the control draws it so.
inline QSize needed_text_size(const QFont& font, const QString& text, bool mnemonics)
{
    return QFontMetrics(font).size(mnemonics ? int(Qt::TextShowMnemonic) : 0, text);
}

// Empty when the control's whole text shows; else what is cut.
inline std::string cut_text_fault(const QWidget* control)
{
    QStyle* style = control->style();
    QSize need;
    QRect room;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || Qt::mightBeRichText(label->text()) ||
            label->textFormat() == Qt::RichText)
            return {};
        room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        if (label->wordWrap()) {
            // A wrapping label needs the height of its wrapped lines.
            if (label->heightForWidth(label->width()) <= label->height())
                return {};
            return "its wrapped lines need " + std::to_string(label->heightForWidth(label->width())) +
                   " px of height, it has " + std::to_string(label->height());
        }
        need = needed_text_size(label->font(), label->text(), label->buddy() != nullptr);
    } else if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        if (box->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (box->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        need = needed_text_size(box->font(), box->title(), true);
        // The title is drawn unclipped from the label's corner: the box's
        // own edges are what cut it.
        room = QRect(label.topLeft(), QPoint(box->width() - 1, box->height() - 1));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        if (button->text().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<const QPushButton*>(button))
            return {};
        room = style->subElementRect(contents, &option, button);
        need = needed_text_size(button->font(), button->text(), true);
        if (!button->icon().isNull())
            need.rwidth() += button->iconSize().width() + 4;
        if (const auto* push = qobject_cast<const QPushButton*>(button); push && push->menu())
            need.rwidth() += style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    } else {
        return {};
    }
    if (need.width() <= room.width() && need.height() <= room.height())
        return {};
    return "its text needs " + std::to_string(need.width()) + "x" + std::to_string(need.height()) +
           " px, it shows " + std::to_string(std::max(0, room.width())) + "x" +
           std::to_string(std::max(0, room.height()));
}

// Empty when the control lies wholly inside every parent up to the window
// (a scrolled area's content excepted); else the parent that cuts it.
inline std::string cut_by_parent_fault(const QWidget* control, const QWidget* window)
{
    for (const QWidget* child = control; child != window && child->parentWidget(); child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        if (qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()))
            break;
        const QRect placed(control->mapTo(parent, QPoint(0, 0)), control->size());
        if (!parent->rect().contains(placed))
            return "it passes the edge of " + layout_control_name(parent);
    }
    return {};
}

// Every fault of the shown window, one line each; empty when it reads well.
inline std::vector<std::string> layout_faults(QWidget& window)
{
    std::vector<std::string> faults;
    const auto shown = [&window](const QWidget* control) {
        return !control->isWindow() && control->isVisibleTo(&window);
    };
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!shown(control) || !is_captioned_control(control))
            continue;
        if (const std::string fault = cut_text_fault(control); !fault.empty())
            faults.push_back(layout_control_name(control) + ": " + fault);
        if (const std::string fault = cut_by_parent_fault(control, &window); !fault.empty())
            faults.push_back(layout_control_name(control) + ": " + fault);
        const QWidget* parent = control->parentWidget();
        for (QObject* object : parent->children()) {
            auto* sibling = qobject_cast<QWidget*>(object);
            if (!sibling || sibling == control || !shown(sibling) || sibling->geometry().isEmpty())
                continue;
            // A pair of captioned controls is reported once.
            if (is_captioned_control(sibling) && sibling < control)
                continue;
            if (control->geometry().intersects(sibling->geometry()))
                faults.push_back(layout_control_name(control) + " overlaps " + layout_control_name(sibling));
        }
    }
    return faults;
}
