#pragma once

#include "ui/widgetcontrol.h"

#include <QStringList>

class QComboBox;

namespace ui {

// A drop-down list of texts. Item indexes count from 0; -1 means nothing is selected.
// changed() follows every change of the selected item, by the player or by code.
class ComboBox : public WidgetControl {
    Q_OBJECT
public:
    explicit ComboBox(Control* parent = nullptr);

    void setItems(const QStringList& items);
    int count() const;
    QString itemText(int index) const;
    int itemIndex() const;
    // An index outside the list selects nothing.
    void setItemIndex(int index);
    // The selected item's text; empty when nothing is selected.
    QString selectedText() const;
    // Selects the first item with exactly this text; selects nothing and returns false when none has it.
    bool selectText(const QString& text);

signals:
    void changed();

private:
    QComboBox* m_combo;
};

} // namespace ui
