#pragma once

#include "ui/widgetcontrol.h"

#include <functional>

class QLineEdit;

namespace ui {

// A one-line text input. What the player types (or pastes) can be turned to upper case and limited to
// a set of characters and a length; texts set by code are taken as they are.
class EditBox : public WidgetControl {
    Q_OBJECT
public:
    enum class CharCase { Normal, Upper };
    using CharFilter = std::function<bool(QChar)>;

    explicit EditBox(Control* parent = nullptr);
    ~EditBox() override;

    QString text() const;
    void setText(const QString& text);
    CharCase charCase() const { return m_case; }
    void setCharCase(CharCase charCase) { m_case = charCase; }
    // Characters the player may type; any character when no filter is set.
    void setCharFilter(CharFilter filter) { m_filter = std::move(filter); }
    int maxLength() const;
    void setMaxLength(int length);

    QLineEdit* lineEdit() const { return m_edit; }

signals:
    // A key pressed while the box has the focus: Qt key code and the character it types, if any.
    void keyDown(int key, QChar keyChar);
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Validator;
    friend class Validator;

    QLineEdit* m_edit;
    CharFilter m_filter;
    CharCase m_case = CharCase::Normal;
};

} // namespace ui
