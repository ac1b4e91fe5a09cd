/*
 * Wraps a single-selection QListWidget as a control. Indexes go straight to the widget's rows, and
 * its signals are relayed as changed() and itemClicked().
 */
#include "ui/listbox.h"

#include <QListWidget>

namespace ui {

ListBox::ListBox(Control* parent) : WidgetControl(parent), m_list(new QListWidget) {
    setSize(QSizeF(200, 150));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    setWidget(m_list);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { emit changed(); });
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit itemClicked(m_list->row(item)); });
}

void ListBox::clear() {
    m_list->clear();
}

void ListBox::addItem(const QString& text) {
    m_list->addItem(text);
}

int ListBox::count() const {
    return m_list->count();
}

QString ListBox::itemText(int index) const {
    const QListWidgetItem* item = m_list->item(index);
    // An index outside the list finds no item and gives an empty string, which is what
    // selectedText returns for -1.
    return item ? item->text() : QString();
}

int ListBox::itemIndex() const {
    return m_list->currentRow();
}

void ListBox::setItemIndex(int index) {
    // Any out-of-range index becomes -1, which clears the current row.
    m_list->setCurrentRow(index >= 0 && index < count() ? index : -1);
}

QString ListBox::selectedText() const {
    return itemText(itemIndex());
}

} // namespace ui
