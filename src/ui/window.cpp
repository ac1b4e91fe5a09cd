#include "ui/window.h"

#include "ui/layout.h"

#include <QCloseEvent>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>

namespace ui {

bool openGLAvailable() {
    if (qEnvironmentVariable("ZORVEK_RENDERER").compare(QLatin1String("raster"), Qt::CaseInsensitive) == 0)
        return false;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    return surface.isValid() && context.makeCurrent(&surface);
}

Window::Window(QWidget* parent)
    : QGraphicsView(parent), m_scene(new QGraphicsScene(this)), m_root(new Layout) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_openGL = openGLAvailable();
    if (m_openGL) {
        setViewport(new QOpenGLWidget);
        setViewportUpdateMode(FullViewportUpdate);
    } else {
        setViewportUpdateMode(MinimalViewportUpdate);
    }
    // Controls move every frame: an index of their places would be rebuilt each time.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_scene->setBackgroundBrush(Qt::black);
    m_scene->addItem(m_root);
    m_root->setName(QStringLiteral("form"));
    setScene(m_scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundBrush(Qt::black);
    setRenderHint(QPainter::Antialiasing, false);
    setRenderHint(QPainter::SmoothPixmapTransform, false);
    setRenderHint(QPainter::TextAntialiasing, true);
    setOptimizationFlag(DontAdjustForAntialiasing, true);
    setFocusPolicy(Qt::StrongFocus);
    setClientSize(m_clientSize.width(), m_clientSize.height());
}

Window::~Window() {
    // Tear the controls down while the window is still whole: their handlers may reach back to it.
    delete m_scene;
}

void Window::setClientSize(int width, int height) {
    m_clientSize = QSize(std::max(1, width), std::max(1, height));
    if (const QSize available = availableClientSize(); available.isValid())
        m_clientSize = m_clientSize.boundedTo(available);
    setFixedSize(m_clientSize);
    fitSceneToClient();
    centreOnScreen();
}

void Window::fitSceneToClient() {
    const QRectF area(QPointF(0, 0), QSizeF(m_clientSize));
    m_scene->setSceneRect(area);
    setSceneRect(area);
    m_root->setPosition(QPointF(0, 0));
    m_root->setSize(area.size());
}

namespace {

bool withoutScreen() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// Before the window manager has framed the window its frame is unknown: a usual title bar and border.
const QMargins kFrameGuess(4, 32, 4, 4);

} // namespace

QSize Window::availableClientSize() const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen || withoutScreen())
        return {};
    const QRect inner = geometry(), outer = frameGeometry();
    QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                   outer.bottom() - inner.bottom());
    if (frame.isNull())
        frame = kFrameGuess;
    return screen->availableGeometry().size().shrunkBy(frame).expandedTo(QSize(1, 1));
}

void Window::centreOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize outer = frameGeometry().size().expandedTo(m_clientSize);
    QPoint topLeft = available.center() - QPoint(outer.width() / 2, outer.height() / 2);
    // Never above or left of the available area: the title bar stays reachable.
    topLeft.setX(std::max(available.left(), topLeft.x()));
    topLeft.setY(std::max(available.top(), topLeft.y()));
    move(topLeft);
}

void Window::showEvent(QShowEvent* event) {
    QGraphicsView::showEvent(event);
    centreOnScreen();
}

void Window::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    fitSceneToClient();
}

void Window::paintEvent(QPaintEvent* event) {
    QGraphicsView::paintEvent(event);
    if (!m_offscreen)
        emit painted();
}

namespace {

QChar keyCharOf(const QKeyEvent* event) {
    const QString text = event->text();
    return text.isEmpty() ? QChar() : text.front();
}

} // namespace

void Window::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key(), keyCharOf(event), event->modifiers());
    QGraphicsView::keyPressEvent(event);
}

void Window::keyReleaseEvent(QKeyEvent* event) {
    // A held key repeats its key down, never its key up.
    if (!event->isAutoRepeat())
        emit keyUp(event->key(), keyCharOf(event), event->modifiers());
    QGraphicsView::keyReleaseEvent(event);
}

bool Window::focusNextPrevChild(bool) {
    return false;
}

void Window::closeEvent(QCloseEvent* event) {
    emit closing();
    event->accept();
}

QImage Window::renderToImage(const QSize& size) const {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    renderInto(image);
    return image;
}

void Window::renderInto(QImage& target) const {
    if (target.isNull())
        return;
    QPainter painter(&target);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (!m_openGL && target.size() == m_clientSize) {
        // The view's own drawing walks the item tree and skips what lies outside; the scene's render()
        // collects and sorts every item first, which costs several times more with thousands of them.
        const QScopedValueRollback quiet(m_offscreen, true);
        viewport()->render(&painter);
        return;
    }
    m_scene->render(&painter, QRectF(target.rect()), m_scene->sceneRect(), Qt::IgnoreAspectRatio);
}

} // namespace ui
