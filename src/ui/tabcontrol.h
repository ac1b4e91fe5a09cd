#pragma once

#include "ui/widgetcontrol.h"

#include <QList>

class QTabBar;

namespace ui {

class Layout;

// Pages under a row of tabs; only the page of the current tab shows. The tab row is a Qt widget,
// the pages are ordinary layouts (children of this control) that hold any controls.
class TabControl : public WidgetControl {
    Q_OBJECT
public:
    explicit TabControl(Control* parent = nullptr);

    // Adds a tab and returns its page, which this control owns.
    Layout* addTab(const QString& title);
    int count() const { return int(m_pages.size()); }
    Layout* page(int index) const { return m_pages.value(index); }
    int tabIndex() const;
    // An index outside the tabs is ignored.
    void setTabIndex(int index);
    // Height of the tab row, in pixels.
    static constexpr double kTabHeight = 28.0;

signals:
    void changed();

protected:
    void sizeChanged() override;

private:
    void showCurrentPage();

    QTabBar* m_bar;
    QList<Layout*> m_pages;
};

} // namespace ui
