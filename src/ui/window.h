#pragma once

#include "ui/rectangle.h"

#include <QGraphicsView>
#include <QImage>
#include <QPointer>

class QGraphicsScene;

namespace ui {

class Control;

// The game's window: one view on one scene whose root control (the form) covers the client area.
// Fixed size, caption, minimise and close buttons only, black background, no scroll bars.
// Draws through the raster engine, and through OpenGL once the first frame shows if the machine has a
// hardware OpenGL context (a software renderer is slower than raster). ZORVEK_RENDERER=raster|opengl
// forces either; the offscreen platform always draws raster.
// The window owns the scene, and the scene owns the root control and everything below it.
class Window : public QGraphicsView {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Control* root() const { return m_root; }

    // Client area in pixels; the window keeps this size and stays centred on its screen, its title
    // bar on the screen. A size larger than availableClientSize() is cut down to it.
    QSize clientSize() const { return m_clientSize; }
    void setClientSize(int width, int height);
    // The largest client area the window's screen shows whole: its available area less the window's
    // frame. Invalid where no screen is seen (offscreen and minimal platforms): nothing is cut there.
    QSize availableClientSize() const;
    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    bool usesOpenGL() const { return m_openGL; }

    // A rectangle drawn opaque over most of the window (a level's far layer): the black background is
    // filled only where it does not cover. Null for none; forgotten when the rectangle goes.
    void setBackgroundCover(Rectangle* cover) { m_cover = cover; }
    // The level's parallax layers (rectangles) and the pictures drawn among them (images), in the order
    // they are drawn, back to front. Each layer leaves undrawn the rows that the wholly opaque rows of
    // the layers in front of it cover, and the rows that the pictures in front of it cover together
    // across the whole window. Forgotten when they go.
    void setLayers(const QList<Control*>& backToFront);

    // The whole client area drawn offscreen, scaled to the given size.
    QImage renderToImage(const QSize& size) const;
    // The same into a picture the caller keeps, to draw frame after frame without allocating.
    void renderInto(QImage& target) const;

signals:
    void keyDown(int key, QChar keyChar, Qt::KeyboardModifiers modifiers);
    void keyUp(int key, QChar keyChar, Qt::KeyboardModifiers modifiers);
    // After each paint of the view: one frame drawn.
    void painted();
    void closing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    // Tab belongs to the game, not to focus changes.
    bool focusNextPrevChild(bool next) override;

private:
    // After the first frame: moves drawing to OpenGL when that is the better choice.
    void chooseRenderer();
    void centreOnScreen();
    void fitSceneToClient();
    // Before a frame: tells each layer what the layers in front of it cover; after it, forgets.
    void hideCoveredLayerRows(const QPainter* painter);
    void showAllLayerRows();

    QGraphicsScene* m_scene;
    Control* m_root;
    QPointer<Rectangle> m_cover;
    QList<QPointer<Control>> m_layers;
    QSize m_clientSize{1336, 736};
    bool m_openGL = false;
    mutable bool m_offscreen = false; // drawing for renderInto: not a frame on screen
};

// Whether the window should draw through OpenGL: forced, or a hardware context (false on the offscreen
// platform).
bool openGLAvailable();

// How the renderer is chosen: forced by ZORVEK_RENDERER or the platform, or found by probing a context.
enum class RendererChoice { Raster, OpenGL, Probe };
RendererChoice rendererChoice();
// A GL_RENDERER text that names a renderer drawing on the CPU (llvmpipe, softpipe, swrast...).
bool isSoftwareRenderer(const QString& renderer);
// Whether the device folder (/dev on Linux) holds a graphics device: a DRM node or an NVIDIA one.
// Without one, OpenGL can only be drawn on the CPU: no context is made to ask, which would keep the
// software renderer's libraries (tens of megabytes) loaded for nothing.
bool hasGraphicsDevice(const QString& devices);

} // namespace ui
