/*
 * Draws its text through a QStaticText that is laid out lazily. Each setter that affects the
 * layout calls changed(), which marks the layout dirty and schedules a repaint; paintText lays out
 * again only while dirty. The colour goes to the painter at paint time, so changing it only
 * repaints. The float and colour paths let animations reach the font size and colour.
 */
#include "ui/label.h"

#include "ui/propertypath.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

namespace ui {

using namespace Qt::Literals::StringLiterals;

Label::Label(Control* parent) : Control(parent) {
    setSize(QSizeF(120, 17));
    setHitTest(false);
    // Matches the default m_fontSize of 12.0.
    m_font.setPixelSize(12);
    m_static.setPerformanceHint(QStaticText::AggressiveCaching);
}

void Label::changed() {
    m_dirty = true;
    update();
}

void Label::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    changed();
}

void Label::setFontFamily(const QString& family) {
    if (m_font.family() == family)
        return;
    m_font.setFamily(family);
    changed();
}

// The clamp to at least 1 happens before the comparison, so any size up to 1 counts as unchanged
// once the size is 1.
void Label::setFontSize(double pixels) {
    if (std::max(1.0, pixels) == m_fontSize)
        return;
    m_fontSize = std::max(1.0, pixels);
    // m_fontSize keeps the fraction for smooth animation, while the font gets whole pixels: 12.6
    // gives 13 and 0.3 gives 1.
    m_font.setPixelSize(std::max(1, int(m_fontSize + 0.5)));
    changed();
}

void Label::setBold(bool on) {
    if (m_font.bold() == on)
        return;
    m_font.setBold(on);
    changed();
}

void Label::setItalic(bool on) {
    if (m_font.italic() == on)
        return;
    m_font.setItalic(on);
    changed();
}

void Label::setStrikeOut(bool on) {
    if (m_font.strikeOut() == on)
        return;
    m_font.setStrikeOut(on);
    changed();
}

void Label::setFontColor(const QColor& color) {
    if (color == m_color)
        return;
    m_color = color;
    // The colour plays no part in the layout, so the layout is not marked dirty.
    update();
}

void Label::setHorzAlign(TextAlign align) {
    if (m_horz == align)
        return;
    m_horz = align;
    changed();
}

void Label::setVertAlign(TextAlign align) {
    if (m_vert == align)
        return;
    m_vert = align;
    changed();
}

void Label::setWordWrap(bool on) {
    if (m_wordWrap == on)
        return;
    m_wordWrap = on;
    changed();
}

void Label::prepare() {
    // Lay the text out once per change, not once per frame.
    QTextOption option;
    option.setWrapMode(m_wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    const Qt::Alignment h = m_horz == TextAlign::Leading  ? Qt::AlignLeft
                            : m_horz == TextAlign::Center ? Qt::AlignHCenter
                                                          : Qt::AlignRight;
    // Only the horizontal alignment goes into the text option; the vertical one is applied through
    // m_origin below.
    option.setAlignment(h);
    m_static.setTextFormat(Qt::PlainText);
    m_static.setTextOption(option);
    // Static text breaks lines only at the Unicode line separator.
    QString lignes = m_text;
    lignes.replace(QLatin1Char('\n'), QChar::LineSeparator);
    // A single line that fits takes its own width, so that a strike-out spans the words, not the label.
    const bool seule =
        !lignes.contains(QChar::LineSeparator) && QFontMetricsF(m_font).horizontalAdvance(lignes) <= width();
    // A width of -1 lays the text out without a width limit, so the static text is as wide as the
    // words. Otherwise the label's width bounds the lines and the option's alignment places each
    // line within it.
    m_static.setTextWidth(seule ? -1 : width());
    m_static.setText(lignes);
    m_static.prepare(QTransform(), m_font);
    const double textHeight = m_static.size().height();
    double top = 0;
    // A label 17 high holding text 15 high gets top 1. Taller text gives a negative top and
    // overflows both edges equally.
    if (m_vert == TextAlign::Center)
        top = (height() - textHeight) / 2;
    else if (m_vert == TextAlign::Trailing)
        top = height() - textHeight;
    double left = 0;
    // With no text width there is nothing to align within, so the origin moves instead. At width
    // 120 and text width 40, Center gives left 40 and Trailing gives left 80.
    if (seule && m_horz != TextAlign::Leading) {
        const double reste = width() - m_static.size().width();
        left = m_horz == TextAlign::Center ? reste / 2 : reste;
    }
    m_origin = QPointF(left, top);
    m_dirty = false;
}

void Label::paintText(QPainter* painter) {
    // Empty text skips the layout entirely, so the dirty mark stays until some text is painted.
    if (m_text.isEmpty())
        return;
    if (m_dirty)
        prepare();
    painter->setFont(m_font);
    painter->setPen(m_color);
    painter->drawStaticText(m_origin, m_static);
}

void Label::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    paintText(painter);
}

bool Label::floatProperty(const QString& path, double& value) const {
    if (!pathIs(path, "TextSettings.Font.Size"_L1))
        return Control::floatProperty(path, value);
    // This is the unrounded size, so an animation reads back what it wrote.
    value = m_fontSize;
    return true;
}

bool Label::setFloatProperty(const QString& path, double value) {
    if (!pathIs(path, "TextSettings.Font.Size"_L1))
        return Control::setFloatProperty(path, value);
    setFontSize(value);
    return true;
}

bool Label::colorProperty(const QString& path, QColor& value) const {
    // Other paths return false; colours have no fallback to Control.
    if (!pathIs(path, "TextSettings.FontColor"_L1) && !pathIs(path, "FontColor"_L1))
        return false;
    value = m_color;
    return true;
}

bool Label::setColorProperty(const QString& path, const QColor& value) {
    if (!pathIs(path, "TextSettings.FontColor"_L1) && !pathIs(path, "FontColor"_L1))
        return false;
    setFontColor(value);
    return true;
}

} // namespace ui
