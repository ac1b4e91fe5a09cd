#pragma once

#include "ui/control.h"

class QGraphicsProxyWidget;
class QWidget;

namespace ui {

// A control that shows a Qt widget (text input, list, drop-down list) in the scene. The widget
// always fills the control's bounds; the control owns it through its proxy, which is one of its
// children. Widgets start with the game's dark look; setStyleSheet replaces it.
class WidgetControl : public Control {
    Q_OBJECT
public:
    explicit WidgetControl(Control* parent = nullptr);

    QWidget* widget() const { return m_widget; }
    // Gives the keyboard focus to the widget (and the scene focus to its proxy).
    void takeFocus();
    bool hasWidgetFocus() const;
    // Text size of the widget in pixels.
    void setFontSize(int pixels);
    void setStyleSheet(const QString& sheet);

protected:
    // Subclasses call this once from their constructor; the control takes ownership.
    void setWidget(QWidget* widget);
    void sizeChanged() override;

private:
    QGraphicsProxyWidget* m_proxy = nullptr;
    QWidget* m_widget = nullptr;
};

} // namespace ui
