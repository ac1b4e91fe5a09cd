/*
 * Implements the base control: geometry whose scale and rotation are folded into one graphics
 * transform, an explicit child order mirrored in z-values, and layout requests sent up to the
 * parent. childEvent routes every QObject child through attachChild and detachChild. These keep
 * m_children (all children) and m_controls (controls only, in the same relative order) in step,
 * link or unlink the graphics parent, and ask for a realign or an effect update. Setters return
 * early on unchanged values. When the parent lays this control out, they call parentLayoutChanged,
 * which does nothing while the parent is inside its own realign. Animations read and write
 * properties by path.
 */
#include "ui/control.h"

#include "ui/effect.h"
#include "ui/effectstack.h"
#include "ui/propertypath.h"

#include <QChildEvent>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QTransform>

namespace ui {

Control::Control(Control* parent) : QGraphicsObject(nullptr), m_size(50, 50) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    // Set the QObject parent here, not in the base constructor: the parent's childEvent can then see a
    // Control and make it a graphics child too.
    if (parent)
        setParent(parent);
}

Control::~Control() {
    // Leave the parent's lists while this is still a Control: by the time the parent hears of the removal
    // this object is only a QObject and could no longer be told apart from any other child.
    if (Control* parent = parentControl()) {
        // Removing this control from both lists here means the later detachChild finds nothing in
        // m_children and returns at once.
        parent->m_children.removeOne(this);
        parent->m_controls.removeOne(this);
        // The parent lays out again only if this control was aligned or the parent places its
        // children itself.
        if (m_align != Align::None || parent->arrangesChildren())
            parent->realign();
    }
}

void Control::setPosition(const QPointF& position) {
    if (position == pos())
        return;
    setPos(position);
    if (isLaidOutByParent())
        parentLayoutChanged();
}

void Control::setSize(const QSizeF& size) {
    // Negative sizes become 0, so (-5, 20) is stored as (0, 20).
    const QSizeF clamped(std::max(0.0, size.width()), std::max(0.0, size.height()));
    if (clamped == m_size)
        return;
    // This must come before m_size changes, because boundingRect is derived from m_size.
    prepareGeometryChange();
    m_size = clamped;
    // The rotation centre depends on the size, so the transform must be rebuilt.
    updateTransform();
    sizeChanged();
    realign();
    if (isLaidOutByParent())
        parentLayoutChanged();
    emit resized();
}

// Unlike setSize, this never calls parentLayoutChanged, so placing a child this way sets off no
// new realign of its parent. The position is applied even when the size is unchanged.
void Control::setAlignedGeometry(const QPointF& position, const QSizeF& size) {
    setPos(position);
    const QSizeF clamped(std::max(0.0, size.width()), std::max(0.0, size.height()));
    if (clamped == m_size)
        return;
    prepareGeometryChange();
    m_size = clamped;
    updateTransform();
    sizeChanged();
    realign();
    emit resized();
}

void Control::setScaleX(double scale) {
    if (scale == m_scaleX)
        return;
    m_scaleX = scale;
    // Scale changes the footprint the parent sees, so a parent that lays this control out is told.
    // A rotation change below does not tell the parent.
    updateTransform();
    if (isLaidOutByParent())
        parentLayoutChanged();
}

void Control::setScaleY(double scale) {
    if (scale == m_scaleY)
        return;
    m_scaleY = scale;
    updateTransform();
    if (isLaidOutByParent())
        parentLayoutChanged();
}

void Control::setRotationAngle(double degrees) {
    if (degrees == m_rotation)
        return;
    m_rotation = degrees;
    updateTransform();
}

void Control::updateTransform() {
    // Scale about the top-left corner, then turn about the centre of the scaled box.
    QTransform t = QTransform::fromScale(m_scaleX, m_scaleY);
    if (m_rotation != 0.0) {
        // Example: size 100x40 with scale (2, 1) gives the centre (100, 20). Points are scaled,
        // shifted by (-100, -20), rotated, then shifted back.
        const double cx = m_size.width() * m_scaleX * 0.5;
        const double cy = m_size.height() * m_scaleY * 0.5;
        t *= QTransform::fromTranslate(-cx, -cy);
        QTransform r;
        r.rotate(m_rotation);
        t *= r;
        t *= QTransform::fromTranslate(cx, cy);
    }
    setTransform(t);
}

void Control::setVisible(bool visible) {
    if (visible == m_visible)
        return;
    // This flag is kept apart from QGraphicsItem visibility, which also reflects hidden ancestors.
    m_visible = visible;
    QGraphicsItem::setVisible(visible);
    // A flip tells the parent when this control is aligned or placed by the parent.
    if (m_align != Align::None || isLaidOutByParent())
        parentLayoutChanged();
}

// There is no early return: switching off drops both mouse buttons and hover, so clicks and
// enter/leave stop.
void Control::setHitTest(bool on) {
    m_hitTest = on;
    setAcceptedMouseButtons(on ? Qt::LeftButton : Qt::NoButton);
    setAcceptHoverEvents(on);
}

void Control::setAlign(Align align) {
    if (align == m_align)
        return;
    m_align = align;
    // Any change is sent to the parent, including a change back to None.
    parentLayoutChanged();
}

void Control::setMargins(const QMarginsF& margins) {
    m_margins = margins;
    // Margins only matter to a parent when the control is aligned.
    if (m_align != Align::None)
        parentLayoutChanged();
}

void Control::setPadding(const QMarginsF& padding) {
    m_padding = padding;
    realign();
}

bool Control::isLaidOutByParent() const {
    // A control with None or Scale is placed by the parent only when the parent arranges its
    // children itself.
    if (m_align != Align::None && m_align != Align::Scale)
        return true;
    const Control* parent = parentControl();
    return parent && parent->arrangesChildren();
}

void Control::parentLayoutChanged() {
    // The m_inRealign guard stops a child moved during its parent's realign from starting that
    // realign again.
    if (Control* parent = parentControl(); parent && !parent->m_inRealign)
        parent->realign();
}

Control* Control::parentControl() const {
    return qobject_cast<Control*>(QObject::parent());
}

void Control::addChild(QObject* child) {
    if (!child || child == this)
        return;
    // A child that is already here is moved to the end instead of being reparented.
    if (child->parent() == this)
        moveChild(child, childCount() - 1);
    else
        child->setParent(this);
}

void Control::insertChild(int index, QObject* child) {
    if (!child || child == this)
        return;
    // A new child is first appended by childEvent and then moved to the requested index.
    if (child->parent() != this)
        child->setParent(this);
    moveChild(child, index);
}

void Control::removeChild(QObject* child) {
    // Clearing the parent raises the removal childEvent, which runs detachChild. The object is not
    // deleted.
    if (child && child->parent() == this)
        child->setParent(nullptr);
}

void Control::bringToFront() {
    if (Control* parent = parentControl())
        parent->moveChild(this, parent->childCount() - 1);
}

void Control::sendToBack() {
    if (Control* parent = parentControl())
        parent->moveChild(this, 0);
}

Control* Control::findControl(const QString& name) const {
    // Each child is tested before its own subtree, and a whole subtree is searched before the next
    // sibling.
    for (Control* c : m_controls) {
        if (c->name() == name)
            return c;
        if (Control* found = c->findControl(name))
            return found;
    }
    return nullptr;
}

void Control::moveChild(QObject* child, int index) {
    const int from = int(m_children.indexOf(child));
    if (from < 0)
        return;
    // Example: index 99 with 4 children becomes 3, and index -2 becomes 0.
    index = std::clamp(index, 0, childCount() - 1);
    if (from == index)
        return;
    m_children.move(from, index);
    if (auto* c = qobject_cast<Control*>(child)) {
        m_controls.removeOne(c);
        // Keep m_controls in the same relative order as m_children.
        int at = 0;
        // Example: children [A, anim, B, C] with C moved to index 1 becomes [A, C, anim, B]. One
        // control (A) lies before index 1, so m_controls becomes [A, C, B].
        for (int i = 0; i < index; ++i)
            if (qobject_cast<Control*>(m_children[i]))
                ++at;
        m_controls.insert(at, c);
    }
    // The ends get a fresh z above the highest or below the lowest without touching the siblings.
    // A middle position needs every sibling renumbered.
    if (index == childCount() - 1) {
        if (auto* item = qobject_cast<QGraphicsObject*>(child))
            item->setZValue(m_nextZ++);
    } else if (index == 0) {
        if (auto* item = qobject_cast<QGraphicsObject*>(child))
            item->setZValue(--m_minZ);
    } else {
        restack();
    }
    if (qobject_cast<Control*>(child))
        realign();
    if (qobject_cast<Effect*>(child))
        effectsChanged();
}

void Control::restack() {
    // Renumbers from 0 in child order and resets both counters, so later moves to the front or
    // back continue from there.
    double z = 0.0;
    for (QObject* o : std::as_const(m_children))
        if (auto* item = qobject_cast<QGraphicsObject*>(o))
            item->setZValue(z++);
    m_minZ = 0.0;
    m_nextZ = z;
}

void Control::childEvent(QChildEvent* event) {
    if (event->added())
        attachChild(event->child());
    else if (event->removed())
        detachChild(event->child());
    QGraphicsObject::childEvent(event);
}

void Control::attachChild(QObject* child) {
    // Repeated add events for the same object are ignored.
    if (m_children.contains(child))
        return;
    m_children.append(child);
    // An object still inside its QObject constructor is no control yet; controls set their parent from
    // their own constructor, so they are always recognised here.
    if (auto* item = dynamic_cast<QGraphicsObject*>(child)) {
        item->setParentItem(this);
        // A new child is drawn above all of its existing siblings.
        item->setZValue(m_nextZ++);
    }
    if (auto* c = dynamic_cast<Control*>(child)) {
        m_controls.append(c);
        if (c->align() != Align::None || arrangesChildren())
            realign();
    }
    if (dynamic_cast<Effect*>(child))
        effectsChanged();
}

void Control::detachChild(QObject* child) {
    if (!m_children.removeOne(child))
        return;
    // A child being destroyed is only a QObject by now: the casts fail and nothing else is touched.
    auto* c = dynamic_cast<Control*>(child);
    if (c)
        m_controls.removeOne(c);
    // Only a graphics link this control made is undone.
    if (auto* item = dynamic_cast<QGraphicsObject*>(child); item && item->parentItem() == this) {
        item->setParentItem(nullptr);
        // The item leaves the scene too, so a detached but living item is no longer drawn there.
        if (item->scene())
            item->scene()->removeItem(item);
    }
    if (c && (c->align() != Align::None || arrangesChildren()))
        realign();
    // Only a control that has had effects can lose one; skip the scan for the many that never had any.
    if (m_effectStack)
        effectsChanged();
}

void Control::beginUpdate() {
    ++m_updateDepth;
}

void Control::endUpdate() {
    // An unmatched endUpdate is ignored. A pending realign runs once, when the depth returns to 0.
    if (m_updateDepth == 0)
        return;
    if (--m_updateDepth == 0 && m_realignPending)
        realign();
}

void Control::effectsChanged() {
    bool anyEnabled = false;
    for (QObject* o : std::as_const(m_children)) {
        if (auto* e = dynamic_cast<Effect*>(o); e && e->enabled()) {
            anyEnabled = true;
            break;
        }
    }
    // With no enabled effect, the stack is kept but disabled, so enabling an effect again reuses
    // it.
    if (!anyEnabled) {
        if (m_effectStack)
            m_effectStack->setEnabled(false);
        return;
    }
    if (!m_effectStack) {
        // The stack is created the first time an effect is enabled.
        m_effectStack = new EffectStack(this);
        setGraphicsEffect(m_effectStack);
    }
    m_effectStack->setEnabled(true);
    m_effectStack->effectsChanged();
}

bool Control::floatProperty(const QString& path, double& value) const {
    // A path that is not recognised returns false and leaves value untouched.
    switch (controlProperty(path)) {
    case ControlProperty::PositionX:
        value = x();
        return true;
    case ControlProperty::PositionY:
        value = y();
        return true;
    case ControlProperty::Opacity:
        value = opacity();
        return true;
    case ControlProperty::RotationAngle:
        value = m_rotation;
        return true;
    case ControlProperty::ScaleX:
        value = m_scaleX;
        return true;
    case ControlProperty::ScaleY:
        value = m_scaleY;
        return true;
    case ControlProperty::Width:
        value = width();
        return true;
    case ControlProperty::Height:
        value = height();
        return true;
    case ControlProperty::Unknown:
        break;
    }
    return false;
}

bool Control::setFloatProperty(const QString& path, double value) {
    switch (controlProperty(path)) {
    // Writes go through the normal setters, so clamping and layout notices still apply.
    case ControlProperty::PositionX:
        setX(value);
        return true;
    case ControlProperty::PositionY:
        setY(value);
        return true;
    case ControlProperty::Opacity:
        setOpacity(value);
        return true;
    case ControlProperty::RotationAngle:
        setRotationAngle(value);
        return true;
    case ControlProperty::ScaleX:
        setScaleX(value);
        return true;
    case ControlProperty::ScaleY:
        setScaleY(value);
        return true;
    case ControlProperty::Width:
        setWidth(value);
        return true;
    case ControlProperty::Height:
        setHeight(value);
        return true;
    case ControlProperty::Unknown:
        break;
    }
    return false;
}

// The base control draws nothing.
void Control::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

void Control::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Only an accepted press brings the release event to this item, so only a left press is
    // accepted.
    m_pressed = event->button() == Qt::LeftButton;
    event->setAccepted(m_pressed);
}

void Control::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    // A click counts only if the left release lands inside the control's own rectangle. Dragging
    // out before release cancels it.
    const bool click = m_pressed && event->button() == Qt::LeftButton && localRect().contains(event->pos());
    m_pressed = false;
    if (click)
        emit clicked();
}

void Control::hoverEnterEvent(QGraphicsSceneHoverEvent*) {
    emit mouseEnter();
}

void Control::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    emit mouseLeave();
}

} // namespace ui
