#pragma once

#include "ui/propertytarget.h"

#include <QGraphicsObject>
#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

namespace ui {

class EffectStack;

// How a control places itself inside its parent when the parent lays out its children.
// Top, Bottom, Left and Right take a strip of the free area in child order; Client fills what is left;
// Contents fills the whole parent; the centre kinds keep the control's size on the centred axes;
// Scale follows the parent's size changes proportionally; Fit keeps the aspect ratio inside the free area.
enum class Align {
    None,
    Top,
    Bottom,
    Left,
    Right,
    Client,
    Contents,
    Center,
    HorzCenter,
    VertCenter,
    Horizontal,
    Vertical,
    Scale,
    Fit
};

// A retained-mode control on a QGraphicsScene.
// Geometry is in the parent's coordinates and unscaled: the control covers (x, y, width, height) before its
// own scale (about its top-left) and rotation (degrees, about its centre) apply.
// Children (child controls, animations, effects, any QObject) are QObject children kept in one explicit
// order, which is also the drawing order of the child controls: later children are drawn on top.
// A control is owned by its QObject parent (or, at the top, by the scene); child controls also take it as
// their graphics parent.
class Control : public QGraphicsObject, public PropertyTarget {
    Q_OBJECT
public:
    explicit Control(Control* parent = nullptr);
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Data the game keeps on its controls. The name is also the QObject objectName.
    QString name() const { return objectName(); }
    void setName(const QString& name) { setObjectName(name); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    QString tagString() const { return m_tagString; }
    void setTagString(const QString& text) { m_tagString = text; }
    float tagFloat() const { return m_tagFloat; }
    void setTagFloat(float value) { m_tagFloat = value; }
    QString hint() const { return m_hint; }
    void setHint(const QString& hint) { m_hint = hint; }

    // Geometry (parent coordinates, unscaled).
    double x() const { return pos().x(); }
    double y() const { return pos().y(); }
    void setX(double x) { setPosition(QPointF(x, pos().y())); }
    void setY(double y) { setPosition(QPointF(pos().x(), y)); }
    QPointF position() const { return pos(); }
    void setPosition(const QPointF& position);
    double width() const { return m_size.width(); }
    double height() const { return m_size.height(); }
    QSizeF size() const { return m_size; }
    void setWidth(double width) { setSize(QSizeF(width, m_size.height())); }
    void setHeight(double height) { setSize(QSizeF(m_size.width(), height)); }
    void setSize(const QSizeF& size);
    QRectF boundsRect() const { return QRectF(pos(), m_size); }
    QRectF localRect() const { return QRectF(QPointF(0, 0), m_size); }

    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    double rotationAngle() const { return m_rotation; }
    void setRotationAngle(double degrees);

    // Opacity 0..1, multiplied into the children's.
    double opacity() const { return QGraphicsItem::opacity(); }
    void setOpacity(double opacity) { QGraphicsItem::setOpacity(opacity); }

    // The control's own visibility flag: a visible child of a hidden parent still reports true.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    // Whether the control receives the mouse (clicks, enter and leave); its children decide for themselves.
    bool hitTest() const { return m_hitTest; }
    void setHitTest(bool on);

    Align align() const { return m_align; }
    void setAlign(Align align);
    QMarginsF margins() const { return m_margins; }
    void setMargins(const QMarginsF& margins);
    QMarginsF padding() const { return m_padding; }
    void setPadding(const QMarginsF& padding);

    // Children in their explicit order.
    int childCount() const { return int(m_children.size()); }
    QObject* child(int index) const { return m_children.value(index); }
    const QList<QObject*>& childObjects() const { return m_children; }
    const QList<Control*>& childControls() const { return m_controls; }
    // Appends (or moves to the end); takes ownership.
    void addChild(QObject* child);
    // Inserts at a position of the explicit order (clamped); takes ownership.
    void insertChild(int index, QObject* child);
    // Detaches a child without deleting it; the caller owns it afterwards.
    void removeChild(QObject* child);
    // Last (drawn on top) or first in the parent's order.
    void bringToFront();
    void sendToBack();
    Control* parentControl() const;
    // Depth-first, in child order; nullptr when no control below has that name.
    Control* findControl(const QString& name) const;

    // Batch changes: layout of the children waits for the last endUpdate.
    void beginUpdate();
    void endUpdate();

    // Lays the aligned children out again.
    void realign();

    // Effect children call this when they are added, removed, switched or changed.
    void effectsChanged();

    bool floatProperty(const QString& path, double& value) const override;
    bool setFloatProperty(const QString& path, double value) override;

    QRectF boundingRect() const override { return localRect(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void clicked();
    void mouseEnter();
    void mouseLeave();
    void resized();

protected:
    void childEvent(QChildEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    // Called after the size changed, before the children are laid out again.
    virtual void sizeChanged() {}
    // Containers that place their unaligned children themselves (flow layouts) return true and place them
    // in arrangeChildren, which runs after the aligned children took their places, with the area left.
    virtual bool arrangesChildren() const { return false; }
    virtual void arrangeChildren(const QRectF& /*free*/) {}

private:
    void attachChild(QObject* child);
    void detachChild(QObject* child);
    void moveChild(QObject* child, int index);
    void restack();
    void updateTransform();
    void parentLayoutChanged();
    void setAlignedGeometry(const QPointF& position, const QSizeF& size);
    bool isLaidOutByParent() const;

    QString m_tagString;
    QString m_hint;
    QList<QObject*> m_children;
    QList<Control*> m_controls;
    QSizeF m_size;
    QSizeF m_alignBase;
    QMarginsF m_margins;
    QMarginsF m_padding;
    EffectStack* m_effectStack = nullptr; // owned by the graphics item once installed
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    double m_rotation = 0.0;
    double m_nextZ = 0.0;
    double m_minZ = 0.0;
    float m_tagFloat = 0.0f;
    int m_tag = 0;
    int m_updateDepth = 0;
    Align m_align = Align::None;
    bool m_visible = true;
    bool m_hitTest = true;
    bool m_pressed = false;
    bool m_realignPending = false;
    bool m_inRealign = false;
};

} // namespace ui
