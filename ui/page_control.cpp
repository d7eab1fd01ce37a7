/*
 * Tab sheets add themselves to their page control when built, then read and set their tab's
 * caption and visibility through it. Each call looks up the page's current index, so the answers
 * stay right after pages are inserted or moved.
 */
#include "ui/page_control.h"

TTabSheet::TTabSheet(TPageControl* page_control, const QString& caption)
    : QWidget(page_control), page_control_(page_control)
{
    page_control_->addTab(this, caption);
}

QString TTabSheet::Caption() const
{
    return page_control_->tabText(PageIndex());
}

void TTabSheet::setCaption(const QString& caption)
{
    page_control_->setTabText(PageIndex(), caption);
}

bool TTabSheet::TabVisible() const
{
    return page_control_->isTabVisible(PageIndex());
}

void TTabSheet::setTabVisible(bool visible)
{
    page_control_->setTabVisible(PageIndex(), visible);
}

int TTabSheet::PageIndex() const
{
    return page_control_->indexOf(this);
}

TTabSheet* TPageControl::Pages(int index) const
{
    // The cast is right only while every page was added as a TTabSheet.
    return static_cast<TTabSheet*>(widget(index));
}

TTabSheet* TPageControl::ActivePage() const
{
    return static_cast<TTabSheet*>(currentWidget());
}

void TPageControl::setActivePage(TTabSheet* page)
{
    setCurrentWidget(page);
}
