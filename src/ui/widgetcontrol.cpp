#include "ui/widgetcontrol.h"

#include <QGraphicsProxyWidget>
#include <QWidget>

namespace ui {

namespace {

// Dark blue fields with light text, so that the widgets read like the rest of the screens.
const char* const kStyle = "* { background-color: #12304f; color: white; border: 1px solid #5c8fc4;"
                           " border-radius: 4px; padding: 1px 4px; selection-background-color: #2d5f9d; }"
                           // Drop-down lists open under their box, not over it.
                           " QComboBox { combobox-popup: 0; }";

} // namespace

WidgetControl::WidgetControl(Control* parent) : Control(parent) {}

void WidgetControl::setWidget(QWidget* widget) {
    widget->setMinimumSize(1, 1);
    // Only what the widget draws itself shows: no window background around it.
    widget->setAttribute(Qt::WA_TranslucentBackground);
    widget->setStyleSheet(QString::fromLatin1(kStyle));
    m_widget = widget;
    m_proxy = new QGraphicsProxyWidget();
    m_proxy->setWidget(widget);
    // A child like any other: it joins the explicit order and becomes a graphics child.
    addChild(m_proxy);
    sizeChanged();
}

void WidgetControl::sizeChanged() {
    if (!m_proxy)
        return;
    m_proxy->setMinimumSize(0, 0);
    m_proxy->setGeometry(QRectF(QPointF(0, 0), size()));
}

void WidgetControl::takeFocus() {
    if (!m_proxy)
        return;
    m_proxy->setFocus(Qt::OtherFocusReason);
    m_widget->setFocus(Qt::OtherFocusReason);
}

bool WidgetControl::hasWidgetFocus() const {
    return m_proxy && m_proxy->hasFocus();
}

void WidgetControl::setFontSize(int pixels) {
    QFont f = m_widget->font();
    f.setPixelSize(std::max(1, pixels));
    m_widget->setFont(f);
}

void WidgetControl::setStyleSheet(const QString& sheet) {
    m_widget->setStyleSheet(sheet);
}

} // namespace ui
