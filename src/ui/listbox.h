#pragma once

#include "ui/widgetcontrol.h"

class QListWidget;

namespace ui {

// A list of texts, one of which may be selected. Item indexes count from 0; -1 means none.
class ListBox : public WidgetControl {
    Q_OBJECT
public:
    explicit ListBox(Control* parent = nullptr);

    void clear();
    void addItem(const QString& text);
    int count() const;
    QString itemText(int index) const;
    int itemIndex() const;
    // An index outside the list selects nothing.
    void setItemIndex(int index);
    // The selected item's text; empty when nothing is selected.
    QString selectedText() const;

signals:
    // The selection changed, by the player (click, arrow keys) or by code.
    void changed();
    // The player clicked an item.
    void itemClicked(int index);

private:
    QListWidget* m_list;
};

} // namespace ui
