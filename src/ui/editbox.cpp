/*
 * Wraps a QLineEdit in a WidgetControl and attaches a validator that reads the box's case and
 * filter settings on every edit, so changing them affects later typing without reinstalling
 * anything. Key presses reach the box through an event filter and are re-emitted as keyDown. Text
 * changes are re-emitted as changed. The destructor detaches the filter and validator before the
 * line edit goes.
 */
#include "ui/editbox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace ui {

// Turns typed text to upper case and refuses characters outside the filter.
class EditBox::Validator : public QValidator {
public:
    explicit Validator(EditBox* box) : QValidator(box), m_box(box) {}

    // The input is upper-cased in place before filtering, so the filter sees upper-case
    // characters. One refused character rejects the whole edit: pasting "ab1" with a letters-only
    // filter is refused entirely.
    State validate(QString& input, int&) const override {
        if (m_box->m_case == CharCase::Upper)
            input = input.toUpper();
        if (m_box->m_filter) {
            for (QChar c : std::as_const(input))
                if (!m_box->m_filter(c))
                    return Invalid;
        }
        return Acceptable;
    }

private:
    EditBox* m_box;
};

EditBox::EditBox(Control* parent) : WidgetControl(parent), m_edit(new QLineEdit) {
    setSize(QSizeF(200, 30));
    m_edit->setValidator(new Validator(this));
    m_edit->installEventFilter(this);
    setWidget(m_edit);
    connect(m_edit, &QLineEdit::textChanged, this, [this] { emit changed(); });
}

EditBox::~EditBox() {
    // The line edit may outlive the filter's owner for a moment while the proxy goes down.
    m_edit->removeEventFilter(this);
    m_edit->setValidator(nullptr);
}

QString EditBox::text() const {
    return m_edit->text();
}

void EditBox::setText(const QString& text) {
    m_edit->setText(text);
}

int EditBox::maxLength() const {
    return m_edit->maxLength();
}

void EditBox::setMaxLength(int length) {
    m_edit->setMaxLength(length);
}

bool EditBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys such as arrows or Shift carry no text, so a null QChar is sent for them.
        emit keyDown(key->key(), key->text().isEmpty() ? QChar() : key->text().front());
    }
    // The press is only observed here and is then handed on to the base class.
    return WidgetControl::eventFilter(watched, event);
}

} // namespace ui
