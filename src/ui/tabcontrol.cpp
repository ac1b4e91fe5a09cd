/*
 * Keeps a QTabBar as the control's widget and a list of Layout pages that parallels the tabs,
 * index for index. Adding a tab or changing the current one leaves only the matching page visible.
 * sizeChanged keeps the bar to the tab row and lays every page out below it.
 */
#include "ui/tabcontrol.h"

#include "ui/layout.h"

#include <QTabBar>

namespace ui {

TabControl::TabControl(Control* parent) : WidgetControl(parent), m_bar(new QTabBar) {
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    setWidget(m_bar);
    setStyleSheet(QStringLiteral(
        "QTabBar::tab { background: #12304f; color: white; border: 1px solid #5c8fc4; padding: 3px 12px; }"
        "QTabBar::tab:selected { background: #2d5f9d; }"));
    setSize(QSizeF(300, 200));
    // Fires both for clicks and for setTabIndex. Page visibility is updated before changed is
    // emitted, so listeners already see the new page shown.
    connect(m_bar, &QTabBar::currentChanged, this, [this] {
        showCurrentPage();
        emit changed();
    });
}

Layout* TabControl::addTab(const QString& title) {
    auto* page = new Layout(this);
    page->setObjectName(title);
    m_pages.append(page);
    m_bar->addTab(title);
    // Gives the new page its position and size now, because it was not in the list at the last
    // resize.
    sizeChanged();
    // Hides the new page unless its tab is the current one.
    showCurrentPage();
    return page;
}

int TabControl::tabIndex() const {
    return m_bar->currentIndex();
}

void TabControl::setTabIndex(int index) {
    if (index >= 0 && index < count())
        m_bar->setCurrentIndex(index);
}

void TabControl::sizeChanged() {
    WidgetControl::sizeChanged();
    // The widget fills the control; only the tab row belongs to it, the pages lie below.
    if (widget())
        widget()->setFixedHeight(int(kTabHeight));
    for (Layout* page : std::as_const(m_pages)) {
        page->setPosition(QPointF(0, kTabHeight));
        // The page height is clamped at zero. For example, a 300x200 control gives 300x172 pages,
        // and a control 20 high gives pages 0 high.
        page->setSize(QSizeF(width(), std::max(0.0, height() - kTabHeight)));
    }
}

void TabControl::showCurrentPage() {
    for (int i = 0; i < count(); ++i)
        m_pages[i]->setVisible(i == tabIndex());
}

} // namespace ui
