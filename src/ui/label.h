#pragma once

#include "ui/control.h"

#include <QColor>
#include <QFont>
#include <QStaticText>

namespace ui {

enum class TextAlign { Leading, Center, Trailing };

// A text in its bounds. Font size is in pixels. Defaults: 120 x 17, size 12, black, leading and
// vertically centred, word wrap on, transparent to the mouse.
// Colour path "TextSettings.FontColor" (also "FontColor"), float path "TextSettings.Font.Size".
class Label : public Control {
    Q_OBJECT
public:
    explicit Label(Control* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    QString fontFamily() const { return m_font.family(); }
    void setFontFamily(const QString& family);
    double fontSize() const { return m_fontSize; }
    void setFontSize(double pixels);
    bool bold() const { return m_font.bold(); }
    void setBold(bool on);
    bool italic() const { return m_font.italic(); }
    void setItalic(bool on);
    bool strikeOut() const { return m_font.strikeOut(); }
    void setStrikeOut(bool on);
    QFont font() const { return m_font; }

    QColor fontColor() const { return m_color; }
    void setFontColor(const QColor& color);
    TextAlign horzAlign() const { return m_horz; }
    void setHorzAlign(TextAlign align);
    TextAlign vertAlign() const { return m_vert; }
    void setVertAlign(TextAlign align);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);

    bool floatProperty(const QString& path, double& value) const override;
    bool setFloatProperty(const QString& path, double value) override;
    bool colorProperty(const QString& path, QColor& value) const override;
    bool setColorProperty(const QString& path, const QColor& value) override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void sizeChanged() override { m_dirty = true; }
    // Where the text lands: for subclasses that draw a frame around it.
    void paintText(QPainter* painter);

private:
    void changed();
    void prepare();

    QString m_text;
    QFont m_font;
    QStaticText m_static;
    QPointF m_origin;
    QColor m_color = Qt::black;
    double m_fontSize = 12.0;
    TextAlign m_horz = TextAlign::Leading;
    TextAlign m_vert = TextAlign::Center;
    bool m_wordWrap = true;
    bool m_dirty = true;
};

} // namespace ui
