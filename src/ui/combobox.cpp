#include "ui/combobox.h"

#include <QComboBox>

namespace ui {

ComboBox::ComboBox(Control* parent) : WidgetControl(parent), m_combo(new QComboBox) {
    setSize(QSizeF(160, 26));
    setWidget(m_combo);
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this] { emit changed(); });
}

void ComboBox::setItems(const QStringList& items) {
    m_combo->clear();
    m_combo->addItems(items);
}

int ComboBox::count() const {
    return m_combo->count();
}

QString ComboBox::itemText(int index) const {
    return m_combo->itemText(index);
}

int ComboBox::itemIndex() const {
    return m_combo->currentIndex();
}

void ComboBox::setItemIndex(int index) {
    m_combo->setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

QString ComboBox::selectedText() const {
    return itemIndex() >= 0 ? m_combo->currentText() : QString();
}

bool ComboBox::selectText(const QString& text) {
    const int index = m_combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    setItemIndex(index);
    return index >= 0;
}

} // namespace ui
