#include "ui/window.h"

#include "ui/image.h"
#include "ui/layout.h"
#include "ui/rectangle.h"

#include <QCloseEvent>
#include <QDir>
#include <QGraphicsEffect>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSurfaceFormat>

#include <cmath>

namespace ui {

bool isSoftwareRenderer(const QString& renderer) {
    static const char* const software[] = {"llvmpipe", "softpipe", "swrast", "software", "swiftshader"};
    for (const char* name : software)
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    return false;
}

bool hasGraphicsDevice(const QString& devices) {
    const QDir dev(devices);
    return !QDir(dev.filePath(QStringLiteral("dri")))
                .entryList({QStringLiteral("renderD*"), QStringLiteral("card*")},
                           QDir::System | QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)
                .isEmpty() ||
           !dev.entryList({QStringLiteral("nvidia[0-9]*")}, QDir::System | QDir::Files).isEmpty();
}

RendererChoice rendererChoice() {
    const QString forced = qEnvironmentVariable("ZORVEK_RENDERER");
    if (forced.compare(QLatin1String("raster"), Qt::CaseInsensitive) == 0)
        return RendererChoice::Raster;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return RendererChoice::Raster;
    if (forced.compare(QLatin1String("opengl"), Qt::CaseInsensitive) == 0)
        return RendererChoice::OpenGL;
#ifdef Q_OS_LINUX
    if (!hasGraphicsDevice(QStringLiteral("/dev")))
        return RendererChoice::Raster;
#endif
    return RendererChoice::Probe;
}

bool openGLAvailable() {
    switch (rendererChoice()) {
    case RendererChoice::Raster:
        return false;
    case RendererChoice::OpenGL:
        return true;
    case RendererChoice::Probe:
        break;
    }
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const bool hardware = renderer && !isSoftwareRenderer(QString::fromLatin1(renderer));
    context.doneCurrent();
    return hardware;
}

namespace {

// The raster surface the view draws on. Pictures ask its size many times a frame, and a widget looks
// its screen up first on each of them.
class RasterSurface : public QWidget {
protected:
    int metric(PaintDeviceMetric metric) const override {
        if (metric == PdmWidth)
            return width();
        if (metric == PdmHeight)
            return height();
        return QWidget::metric(metric);
    }
};

} // namespace

Window::Window(QWidget* parent)
    : QGraphicsView(parent), m_scene(new QGraphicsScene(this)), m_root(new Layout) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setViewportUpdateMode(MinimalViewportUpdate);
    // The first frame is drawn by the raster engine at once; whether OpenGL would do better is found
    // out after it, so that start-up never waits for a context made only to be asked.
    if (rendererChoice() != RendererChoice::Raster) {
        auto* once = new QMetaObject::Connection;
        *once = connect(this, &Window::painted, this, [this, once] {
            disconnect(*once);
            delete once;
            QMetaObject::invokeMethod(this, &Window::chooseRenderer, Qt::QueuedConnection);
        });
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
    setViewport(new RasterSurface);
    // The view fills its background black itself: no fill of the widget's own before it.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setRenderHint(QPainter::Antialiasing, false);
    setRenderHint(QPainter::SmoothPixmapTransform, false);
    setRenderHint(QPainter::TextAntialiasing, true);
    setOptimizationFlag(DontAdjustForAntialiasing, true);
    setFocusPolicy(Qt::StrongFocus);
    setClientSize(m_clientSize.width(), m_clientSize.height());
}

void Window::chooseRenderer() {
    if (m_openGL || !openGLAvailable())
        return;
    m_openGL = true;
    // Frames go out at the display's pace: each swap waits for the vertical blank, so nothing tears.
    auto* surface = new QOpenGLWidget;
    QSurfaceFormat format = surface->format();
    format.setSwapInterval(1);
    surface->setFormat(format);
    setViewport(surface);
    setViewportUpdateMode(FullViewportUpdate);
    update();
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

namespace {

// Whether the item's pixels reach the window as it paints them: nothing above it draws it elsewhere
// first or turns its pixels into something else (an effect, a clip, a cache), and it is only moved
// and scaled.
bool drawnAsItIs(const QGraphicsItem* item) {
    if (item->cacheMode() != QGraphicsItem::NoCache || item->sceneTransform().type() > QTransform::TxScale)
        return false;
    for (; item; item = item->parentItem()) {
        if ((item->graphicsEffect() && item->graphicsEffect()->isEnabled()) ||
            (item->flags() & QGraphicsItem::ItemClipsChildrenToShape))
            return false;
    }
    return true;
}

// Whether the item paints its own pixels unchanged: shown, not faded and drawn as it is.
bool paintsFully(const QGraphicsItem* item) {
    return item && item->isVisible() && item->effectiveOpacity() >= 1.0 && drawnAsItIs(item);
}

// Where the cover surely paints every pixel, in whole scene pixels.
QRect surelyCovered(const Rectangle* cover) {
    if (!paintsFully(cover))
        return QRect();
    // One pixel in from each edge: the picture's edges round to whole pixels.
    const QRectF area = cover->mapRectToScene(cover->opaqueRect()).adjusted(1, 1, -1, -1);
    if (area.isEmpty())
        return QRect();
    const QPoint topLeft(int(std::ceil(area.left())), int(std::ceil(area.top())));
    const QPoint bottomRight(int(std::floor(area.right())) - 1, int(std::floor(area.bottom())) - 1);
    return QRect(topLeft, bottomRight);
}

} // namespace

void Window::setLayers(const QList<Control*>& backToFront) {
    m_layers.clear();
    for (Control* layer : backToFront)
        m_layers.append(layer);
}

namespace {

// The rows of `area` that it fills across the whole of [0, width).
QRegion wholeRows(const QRegion& area, int width) {
    QRegion rows;
    int top = 0, bottom = -1, reached = 0; // the band being read, and how far its spans reach unbroken
    for (const QRect& r : area) {
        if (r.top() != top || r.bottom() != bottom) {
            top = r.top(), bottom = r.bottom(), reached = 0;
        }
        if (r.left() <= reached)
            reached = std::max(reached, r.right() + 1);
        if (reached >= width)
            rows += QRect(0, top, width, bottom - top + 1);
    }
    return rows;
}

} // namespace

void Window::hideCoveredLayerRows(const QPainter* painter) {
    // From the front back: each layer is told what those in front of it cover, then adds its own.
    const QTransform view = painter->worldTransform();
    const int width = painter->device()->width();
    QRegion layers, pictures;
    for (auto it = m_layers.crbegin(); it != m_layers.crend(); ++it) {
        Control* item = *it;
        if (!item || item->scene() != m_scene || !drawnAsItIs(item))
            continue;
        const QTransform device = item->sceneTransform() * view;
        if (auto* layer = qobject_cast<Rectangle*>(item)) {
            layer->setHiddenArea(layers + wholeRows(pictures, width), device);
            if (paintsFully(layer))
                layers += layer->tiledOpaqueArea(painter, device);
        } else if (auto* picture = qobject_cast<Image*>(item); picture && paintsFully(picture)) {
            pictures += picture->opaqueArea(painter, device);
        }
    }
}

void Window::showAllLayerRows() {
    for (Control* item : std::as_const(m_layers))
        if (auto* layer = qobject_cast<Rectangle*>(item))
            layer->setHiddenArea(QRegion(), QTransform());
}

void Window::drawBackground(QPainter* painter, const QRectF& rect) {
    hideCoveredLayerRows(painter);
    const QRect covered = surelyCovered(m_cover);
    if (covered.isEmpty() || painter->worldTransform().type() > QTransform::TxTranslate) {
        QGraphicsView::drawBackground(painter, rect);
        return;
    }
    const QRegion left = QRegion(rect.toAlignedRect()) - covered;
    for (const QRect& r : left)
        painter->fillRect(r, backgroundBrush());
}

void Window::paintEvent(QPaintEvent* event) {
    QGraphicsView::paintEvent(event);
    showAllLayerRows();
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
