/*
 * Checks the ui controls and window through GoogleTest: child order, reparenting, alignment and
 * flow layout, property paths, transforms, visibility and opacity, image wrap modes, rectangle and
 * label drawing, clicks, keys, effect reruns, gradient copies, background covers and renderer and
 * device detection. Most tests build a TestScene, add controls under its root, render it to a
 * QImage and compare pixels with fixed colours or with an image drawn directly through QPainter.
 * The helpers build overlapping squares and list child names in order. Table rows stream their
 * step or parameters into each expectation, so a failure names its row.
 */
#include "testscene.h"
#include "ui/effect.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/rectangle.h"
#include "ui/window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ui;

namespace {

// Every square made here covers scene points 10 to 50 on both axes when its parent sits at the
// origin, so test points such as (20, 20) and (30, 30) fall inside all of them and only stacking
// order decides what shows.
Rectangle* square(Control* parent, const QString& name, QColor color) {
    auto* r = new Rectangle(parent);
    r->setName(name);
    r->setFillColor(color);
    r->setSize(QSizeF(40, 40));
    r->setPosition(QPointF(10, 10));
    return r;
}

// Lists the objectName of each child object in order, including plain QObjects that are not
// controls, so it shows the whole child order rather than only the controls.
QStringList names(const Control* c) {
    QStringList out;
    for (QObject* o : c->childObjects())
        out << o->objectName();
    return out;
}

} // namespace

// Drawing order and mouse order both follow the explicit child order.
TEST(UiControl, ChildOrderDrivesDrawingAndHitOrder) {
    // Each row names a step, the child order expected after it and the colour expected at (30,
    // 30), which must be that of the last child.
    struct Case {
        const char* step;
        QStringList order;
        QRgb drawn;
    };
    TestScene t;
    auto* red = square(t.root, "red", Qt::red);
    auto* green = square(t.root, "green", Qt::green);
    auto* blue = square(t.root, "blue", Qt::blue);
    // Rows apply cumulatively, each starting from the previous order. For example "blue to back"
    // turns red, green, blue into blue, red, green, and inserting red at index 2 then gives blue,
    // green, red. The last row inserts blue at index 1, where it already is, so the order must
    // stay the same.
    const Case cases[] = {
        {"as made", {"red", "green", "blue"}, qRgb(0, 0, 255)},
        {"red to front", {"green", "blue", "red"}, qRgb(255, 0, 0)},
        {"red to back", {"red", "green", "blue"}, qRgb(0, 0, 255)},
        {"blue to back", {"blue", "red", "green"}, qRgb(0, 255, 0)},
        {"red inserted last", {"blue", "green", "red"}, qRgb(255, 0, 0)},
        {"green inserted first", {"green", "blue", "red"}, qRgb(255, 0, 0)},
        {"blue inserted between", {"green", "blue", "red"}, qRgb(255, 0, 0)},
    };
    // "as made" matches no branch, so the first row checks the creation order alone.
    for (const Case& c : cases) {
        const QString step = c.step;
        if (step == "red to front")
            red->bringToFront();
        else if (step == "red to back")
            red->sendToBack();
        else if (step == "blue to back")
            blue->sendToBack();
        else if (step == "red inserted last")
            t.root->insertChild(2, red);
        else if (step == "green inserted first")
            t.root->insertChild(0, green);
        else if (step == "blue inserted between")
            t.root->insertChild(1, blue);
        EXPECT_EQ(names(t.root), c.order) << c.step;
        // The topmost square is the one drawn last, so the pixel must be the colour of the last
        // name in the order.
        EXPECT_EQ(t.render().pixel(30, 30), c.drawn) << c.step;
        // itemAt returns the topmost item under the point, so this checks that hit order matches
        // the order of the child list.
        EXPECT_EQ(t.scene.itemAt(QPointF(30, 30), QTransform())->toGraphicsObject()->objectName(),
                  c.order.last())
            << c.step;
    }
}

// Animations are plain QObject children: they take their place in the order and follow setParent.
TEST(UiControl, NonControlChildrenKeepTheirPlaceAndMove) {
    TestScene t;
    auto* a = new Layout(t.root);
    auto* b = new Layout(t.root);
    a->setName("a");
    b->setName("b");
    // A plain QObject parented to a control counts among its child objects but not among
    // childControls, as the next two checks show.
    auto* anim = new QObject(a);
    anim->setObjectName("anim");
    auto* img = new Image(a);
    img->setName("img");
    EXPECT_EQ(names(a), (QStringList{"anim", "img"}));
    EXPECT_EQ(a->childControls(), (QList<Control*>{img}));

    // setParent on both children moves them together and keeps anim ahead of img in b's order.
    anim->setParent(b);
    img->setParent(b);
    EXPECT_EQ(a->childCount(), 0);
    EXPECT_EQ(names(b), (QStringList{"anim", "img"}));
    // Reparenting a control through QObject::setParent also moves its graphics item and control
    // parent, so scene and object trees stay in step.
    EXPECT_EQ(img->parentItem(), b);
    EXPECT_EQ(img->parentControl(), b);
    EXPECT_EQ(t.root->findControl("img"), img);

    // removeChild takes img out of the scene and out of findControl's reach, while anim stays
    // behind in b.
    b->removeChild(img);
    EXPECT_EQ(names(b), QStringList{"anim"});
    EXPECT_EQ(img->scene(), nullptr);
    EXPECT_EQ(t.root->findControl("img"), nullptr);
    // Adding img back under root puts it in the scene again.
    t.root->addChild(img);
    EXPECT_EQ(img->scene(), &t.scene);

    // QPointer goes null when anim is destroyed, which shows that deleting b takes its QObject
    // children with it.
    QPointer<QObject> watch(anim);
    // img was moved to root before this point, so it survives; root is left with a and img in that
    // order.
    delete b;
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(names(t.root), (QStringList{"a", "img"}));
    EXPECT_EQ(t.root->childControls(), (QList<Control*>{a, img}));
    EXPECT_EQ(t.root->findControl("b"), nullptr);
}

// Aligned children follow their parent's size; scale counts in the space a child takes.
TEST(UiControl, AlignmentFollowsParentResize) {
    // Each row gives an alignment, margins and a scale for a 20 x 20 child, and its expected
    // boundsRect at two parent sizes. boundsRect holds position and unscaled size.
    struct Case {
        Align align;
        QMarginsF margins;
        double scale;
        QRectF at200x100;
        QRectF at300x200;
    };
    // Scale counts in the space taken: Client at scale 2 in 200 x 100 gets 100 x 50, since 100 * 2
    // = 200. Top at 0.5 gets width 400. Center at scale 2 takes 40 x 40, so it sits at ((200 - 40)
    // / 2, (100 - 40) / 2) = (80, 30). Margins (5, 10, 5, 10) give 200 - 10 = 190 by 100 - 20 =
    // 80.
    const Case cases[] = {
        {Align::Client, {}, 1.0, {0, 0, 200, 100}, {0, 0, 300, 200}},
        {Align::Client, {}, 2.0, {0, 0, 100, 50}, {0, 0, 150, 100}},
        {Align::Client, {5, 10, 5, 10}, 1.0, {5, 10, 190, 80}, {5, 10, 290, 180}},
        {Align::Top, {}, 1.0, {0, 0, 200, 20}, {0, 0, 300, 20}},
        {Align::Top, {}, 0.5, {0, 0, 400, 20}, {0, 0, 600, 20}},
        {Align::Bottom, {}, 1.0, {0, 80, 200, 20}, {0, 180, 300, 20}},
        {Align::Center, {}, 1.0, {90, 40, 20, 20}, {140, 90, 20, 20}},
        {Align::Center, {}, 2.0, {80, 30, 20, 20}, {130, 80, 20, 20}},
        {Align::VertCenter, {}, 1.0, {0, 40, 200, 20}, {0, 90, 300, 20}},
        {Align::Right, {}, 1.0, {180, 0, 20, 100}, {280, 0, 20, 200}},
    };
    for (const Case& c : cases) {
        // A new scene per row keeps one row's alignment from affecting the next.
        TestScene t(QSizeF(200, 100));
        auto* child = new Layout(t.root);
        child->setSize(QSizeF(20, 20));
        child->setScaleX(c.scale);
        child->setScaleY(c.scale);
        child->setMargins(c.margins);
        // The first expectation is checked directly after setAlign, so alignment takes effect
        // without any further call.
        child->setAlign(c.align);
        EXPECT_EQ(child->boundsRect(), c.at200x100) << int(c.align) << " scale " << c.scale;
        // Growing the root must place the aligned child again at the new size.
        t.root->setSize(QSizeF(300, 200));
        EXPECT_EQ(child->boundsRect(), c.at300x200) << int(c.align) << " scale " << c.scale;
    }
}

TEST(UiControl, TopStripsStackAndClientTakesTheRest) {
    TestScene t(QSizeF(200, 100));
    // Children are created and aligned between beginUpdate and endUpdate, and positions are
    // checked only after endUpdate.
    t.root->beginUpdate();
    auto* top1 = new Layout(t.root);
    auto* top2 = new Layout(t.root);
    auto* client = new Layout(t.root);
    top1->setHeight(10);
    top2->setHeight(15);
    top1->setAlign(Align::Top);
    top2->setAlign(Align::Top);
    client->setAlign(Align::Client);
    t.root->endUpdate();
    // Top strips stack in child order: top1 takes y 0 to 10 and top2 takes 10 to 25. Client gets
    // the remaining 100 - 25 = 75.
    EXPECT_EQ(top2->boundsRect(), QRectF(0, 10, 200, 15));
    EXPECT_EQ(client->boundsRect(), QRectF(0, 25, 200, 75));
    // A hidden strip takes no room: top2 moves to y 0 and client grows to 100 - 15 = 85.
    top1->setVisible(false);
    EXPECT_EQ(client->boundsRect(), QRectF(0, 15, 200, 85));
}

TEST(UiControl, FlowLayoutWrapsCentredRows) {
    TestScene t(QSizeF(420, 210));
    auto* flow = new FlowLayout(t.root);
    flow->setSize(QSizeF(420, 210));
    flow->setJustify(FlowJustify::Center);
    flow->setGaps(10, 10);
    QList<Control*> buttons;
    for (int i = 0; i < 5; ++i) {
        buttons << new Rectangle(flow);
        buttons.last()->setSize(QSizeF(80, 30));
    }
    auto positions = [&] {
        QList<QPointF> out;
        for (Control* b : buttons)
            out << b->position();
        return out;
    };
    // Four 80-wide buttons and three 10 gaps use 350 of 420, so the row starts at (420 - 350) / 2
    // = 35. A fifth would need 440, so it wraps to y 30 + 10 = 40, centred alone at (420 - 80) / 2
    // = 170.
    EXPECT_EQ(positions(), (QList<QPointF>{{35, 0}, {125, 0}, {215, 0}, {305, 0}, {170, 40}}));
    buttons[1]->setVisible(false);
    // A hidden button leaves the flow and keeps its last position (125, 0). The four visible ones
    // fill one centred row again.
    EXPECT_EQ(positions(), (QList<QPointF>{{35, 0}, {125, 0}, {125, 0}, {215, 0}, {305, 0}}));
    // A row of widths 170, 80, 80 and 80 with three gaps needs 440 of 420, so the last button
    // wraps back to the second row at (170, 40).
    buttons[0]->setWidth(170);
    EXPECT_EQ(positions()[4], QPointF(170, 40));
}

TEST(UiControl, LayoutPaintHandlerDraws) {
    TestScene t(QSizeF(20, 20));
    auto* weather = new Layout(t.root);
    weather->setSize(QSizeF(20, 20));
    // An empty Layout draws nothing over the black background.
    EXPECT_EQ(t.render().pixel(5, 5), qRgb(0, 0, 0));
    // The handler gets the painter and the control's bounds, and what it paints shows in the next
    // render.
    weather->setPaintHandler([](QPainter* p, const QRectF& bounds) { p->fillRect(bounds, Qt::cyan); });
    EXPECT_EQ(t.render().pixel(5, 5), qRgb(0, 255, 255));
}

TEST(UiControl, PropertyPathsIgnoreCase) {
    Rectangle r;
    r.setSize(QSizeF(10, 10));
    // Later rows override earlier ones for the same value: Width 40 then Size.Width 41, and
    // size.height 50 then height 51. That is why the final bounds are 41 x 51 at (12, 13).
    const std::pair<const char*, double> paths[] = {
        {"Position.X", 12}, {"position.y", 13}, {"OPACITY", 0.5},        {"rotationangle", 30},
        {"Scale.x", 2},     {"scale.Y", 3},     {"Width", 40},           {"size.height", 50},
        {"Size.Width", 41}, {"height", 51},     {"stroke.thickness", 4}, {"XRadius", 6},
    };
    for (const auto& [path, value] : paths) {
        ASSERT_TRUE(r.setFloatProperty(path, value)) << path;
        double read = -1;
        // Reading back with the path in upper case checks that lookup ignores case on both set and
        // get.
        ASSERT_TRUE(r.floatProperty(QString(path).toUpper(), read)) << path;
        EXPECT_DOUBLE_EQ(read, value) << path;
    }
    EXPECT_EQ(r.boundsRect(), QRectF(12, 13, 41, 51));
    double v = 0;
    // An unknown member of a known group fails, and so does a property the control does not have.
    EXPECT_FALSE(r.floatProperty("Position.Z", v));
    EXPECT_FALSE(r.setFloatProperty("BlockCount", 1));
    EXPECT_TRUE(r.setColorProperty("fill.color", Qt::red));
    EXPECT_EQ(r.fillColor(), QColor(Qt::red));
    QColor c;
    // A Rectangle has no text colour path, while a Label accepts the same path in any case.
    EXPECT_FALSE(r.colorProperty("TextSettings.FontColor", c));

    Label label;
    EXPECT_TRUE(label.setColorProperty("textsettings.fontcolor", Qt::white));
    EXPECT_EQ(label.fontColor(), QColor(Qt::white));
    Image image;
    EXPECT_TRUE(image.setPixmapProperty("bitmap", solidPixmap(3, 2, Qt::red)));
    EXPECT_EQ(image.bitmap().size(), QSize(3, 2));
    // Image accepts "bitmap" but not a fill bitmap path, which is reported as failure.
    EXPECT_FALSE(image.setPixmapProperty("Fill.Bitmap.Bitmap", QPixmap()));
}

TEST(UiControl, ScaleFromTopLeftAndRotationAboutCentre) {
    TestScene t;
    auto* r = square(t.root, "r", Qt::red);
    r->setPosition(QPointF(10, 10));
    r->setSize(QSizeF(20, 10));
    r->setScaleX(2);
    r->setScaleY(2);
    // Scaling grows from the top-left corner: 20 x 10 at (10, 10) becomes 40 x 20 with the same
    // corner.
    EXPECT_EQ(r->sceneBoundingRect(), QRectF(10, 10, 40, 20));
    r->setRotationAngle(90);
    // The scaled box turns about its own centre (30, 20).
    const QRectF turned = r->sceneBoundingRect();
    // The 40 x 20 box turned a quarter about (30, 20) becomes 20 x 40, spanning x 20 to 40 and y 0
    // to 40. A tolerance absorbs rounding from the rotation.
    EXPECT_NEAR(turned.left(), 20, 1e-9);
    EXPECT_NEAR(turned.top(), 0, 1e-9);
    EXPECT_NEAR(turned.width(), 20, 1e-9);
    EXPECT_NEAR(turned.height(), 40, 1e-9);
}

TEST(UiControl, VisibilityIsTheControlsOwnAndOpacityIsInherited) {
    TestScene t;
    auto* parent = square(t.root, "p", Qt::red);
    // The child at (0, 0) in its parent lands on scene 10 to 50, the same area as the parent.
    auto* child = square(parent, "c", Qt::white);
    child->setPosition(QPointF(0, 0));
    parent->setVisible(false);
    // Hiding the parent leaves the child's own visible flag true, yet the render shows black: a
    // hidden parent's children are not drawn.
    EXPECT_TRUE(child->isVisible());
    EXPECT_EQ(t.render().pixel(20, 20), qRgb(0, 0, 0));
    parent->setVisible(true);
    parent->setOpacity(0.5);
    // Each control draws at its own opacity times its parents': half white over half red over black.
    const QRgb p = t.render().pixel(20, 20);
    // Red at 0.5 over black gives about 128 red. White at the inherited 0.5 over that gives 0.5 *
    // 255 + 0.5 * 128 ≈ 191 red and 128 green.
    EXPECT_NEAR(qRed(p), 191, 2);
    EXPECT_NEAR(qGreen(p), 128, 2);
}

// A 64 x 49 frame in a 96 x 49 image is centred at its natural size.
TEST(UiControl, FitCentresAFrameKeepingItsAspect) {
    struct Case {
        WrapMode mode;
        QSize bitmap;
        QRectF target;
    };
    // Fit scales by the smaller ratio and centres. For 32 x 98, min(96 / 32, 49 / 98) = 0.5 gives
    // 16 x 49 at x (96 - 16) / 2 = 40. For 192 x 49 the ratio 0.5 gives 96 x 24.5 at y (49 - 24.5)
    // / 2 = 12.25. Original keeps the top-left corner and Stretch fills all 96 x 49.
    const Case cases[] = {
        {WrapMode::Fit, {64, 49}, {16, 0, 64, 49}},       {WrapMode::Fit, {32, 98}, {40, 0, 16, 49}},
        {WrapMode::Fit, {192, 49}, {0, 12.25, 96, 24.5}}, {WrapMode::Stretch, {64, 49}, {0, 0, 96, 49}},
        {WrapMode::Center, {64, 49}, {16, 0, 64, 49}},    {WrapMode::Original, {64, 49}, {0, 0, 64, 49}},
        {WrapMode::Place, {64, 49}, {16, 0, 64, 49}},     {WrapMode::Place, {192, 49}, {0, 12.25, 96, 24.5}},
    };
    for (const Case& c : cases) {
        Image image;
        image.setSize(QSizeF(96, 49));
        image.setWrapMode(c.mode);
        image.setBitmap(solidPixmap(c.bitmap.width(), c.bitmap.height(), Qt::red));
        EXPECT_EQ(image.targetRect(), c.target) << int(c.mode) << " " << c.bitmap.width();
    }
    TestScene t(QSizeF(96, 49));
    auto* hero = new Image(t.root);
    hero->setSize(QSizeF(96, 49));
    // No wrap mode is set here, so this draws with the Image's default.
    hero->setBitmap(solidPixmap(64, 49, Qt::red));
    const QImage shot = t.render();
    // Red must cover columns 16 to 79 and no further: 16 + 64 = 80 is the first column outside the
    // frame.
    for (const auto& [x, red] :
         std::initializer_list<std::pair<int, bool>>{{15, false}, {16, true}, {79, true}, {80, false}})
        EXPECT_EQ(shot.pixel(x, 24) == qRgb(255, 0, 0), red) << "x " << x;
}

TEST(UiControl, RectangleFillsAndStrokes) {
    TestScene t(QSizeF(40, 40));
    auto* r = new Rectangle(t.root);
    r->setSize(QSizeF(40, 40));
    // Without fill or stroke settings a rectangle leaves the black background untouched.
    EXPECT_EQ(t.render().pixel(20, 20), qRgb(0, 0, 0)) << "a new rectangle draws nothing";
    r->setFillColor(Qt::green);
    r->setStrokeColor(Qt::blue);
    r->setStrokeThickness(4);
    const QImage shot = t.render();
    EXPECT_EQ(shot.pixel(20, 20), qRgb(0, 255, 0));
    // Column 1 lies inside the 4-wide stroke, while the centre shows the fill.
    EXPECT_EQ(shot.pixel(1, 20), qRgb(0, 0, 255));
    // A bitmap fill replaces the colour fill at the centre.
    r->setFillBitmap(solidPixmap(2, 2, Qt::red));
    EXPECT_EQ(t.render().pixel(20, 20), qRgb(255, 0, 0));
}

// Text lands where its alignment says, wrapped or not; the lit columns show where.
TEST(UiControl, LabelPlacesItsText) {
    // Bounds on the leftmost and rightmost lit columns. A zero lower bound means that side is not
    // constrained.
    struct Case {
        TextAlign horz;
        bool wrap;
        int firstLitAtMost;
        int firstLitAtLeast;
        int lastLitAtLeast;
    };
    // Leading text starts within 3 columns of the left edge. Centred text starts at column 20 or
    // later. Trailing text starts at 40 or later and reaches column 115 of 120.
    const Case cases[] = {
        {TextAlign::Leading, true, 3, 0, 0},        {TextAlign::Leading, false, 3, 0, 0},
        {TextAlign::Center, true, 119, 20, 0},      {TextAlign::Center, false, 119, 20, 0},
        {TextAlign::Trailing, false, 119, 40, 115},
    };
    for (const Case& c : cases) {
        TestScene t(QSizeF(120, 30));
        auto* label = new Label(t.root);
        label->setSize(QSizeF(120, 30));
        label->setFontColor(Qt::white);
        label->setFontSize(20);
        label->setWordWrap(c.wrap);
        label->setHorzAlign(c.horz);
        // With no text yet, the label must render exactly like an empty scene of the same size.
        EXPECT_EQ(t.render(), TestScene(QSizeF(120, 30)).render()) << "no text, no pixels";
        label->setText("Bonus");
        const QImage shot = t.render();
        int first = -1, last = -1;
        // Columns are scanned left to right, so first keeps the leftmost column with a red channel
        // above 128 and last the rightmost.
        for (int x = 0; x < shot.width(); ++x)
            for (int y = 0; y < shot.height(); ++y)
                if (qRed(shot.pixel(x, y)) > 128) {
                    first = first < 0 ? x : first;
                    last = x;
                }
        EXPECT_GE(first, c.firstLitAtLeast) << int(c.horz) << c.wrap;
        EXPECT_LE(first, c.firstLitAtMost) << int(c.horz) << c.wrap;
        EXPECT_GE(last, c.lastLitAtLeast) << int(c.horz) << c.wrap;
        // More than 30 lit columns shows that the whole word was drawn, not just a stray mark.
        EXPECT_GT(last - first, 30) << int(c.horz) << c.wrap;
    }
}

TEST(UiControl, ClicksReachTheTopmostControlThatHitTests) {
    Window w;
    auto* below = square(w.root(), "below", Qt::red);
    auto* above = square(w.root(), "above", Qt::blue);
    int belowClicks = 0, aboveClicks = 0;
    QObject::connect(below, &Control::clicked, [&] { ++belowClicks; });
    QObject::connect(above, &Control::clicked, [&] { ++aboveClicks; });
    // A left press and release at (20, 20) are sent straight to the scene; both squares cover that
    // point.
    auto click = [&] {
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        press.setButtons(Qt::LeftButton);
        press.setScenePos(QPointF(20, 20));
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setButton(Qt::LeftButton);
        release.setScenePos(QPointF(20, 20));
        QCoreApplication::sendEvent(w.scene(), &press);
        QCoreApplication::sendEvent(w.scene(), &release);
    };
    // "above" was added last, so it is topmost and receives the click.
    click();
    EXPECT_EQ(aboveClicks, 1);
    // With hit testing off, the same click passes through "above" to "below" beneath it.
    above->setHitTest(false);
    click();
    EXPECT_EQ(belowClicks, 1);
    EXPECT_EQ(aboveClicks, 1);
}

TEST(UiWindow, ClientSizeCaptionAndRoot) {
    Window w;
    w.setClientSize(1336, 736);
    w.setCaption("Zorvek");
    EXPECT_EQ(w.caption(), "Zorvek");
    EXPECT_EQ(w.clientSize(), QSize(1336, 736));
    // The window's size equals its client size, and the root and scene rect follow it.
    EXPECT_EQ(w.size(), QSize(1336, 736));
    EXPECT_EQ(w.root()->size(), QSizeF(1336, 736));
    EXPECT_EQ(w.scene()->sceneRect(), QRectF(0, 0, 1336, 736));
    EXPECT_FALSE(w.usesOpenGL());

    auto* client = new Layout(w.root());
    client->setAlign(Align::Client);
    // Resizing the client area makes the Client-aligned layout fill the new 1366 x 768.
    w.setClientSize(1366, 768);
    EXPECT_EQ(client->size(), QSizeF(1366, 768));

    auto* r = square(w.root(), "r", Qt::red);
    r->setPosition(QPointF(0, 0));
    r->setSize(QSizeF(683, 768));
    // renderToImage scales the whole client area to the requested size. The red half, 683 of 1366
    // columns, maps to columns 0 to 99 of 200, so 50 is red and 150 is black.
    const QImage half = w.renderToImage(QSize(200, 100));
    EXPECT_EQ(half.size(), QSize(200, 100));
    EXPECT_EQ(half.pixel(50, 50), qRgb(255, 0, 0));
    EXPECT_EQ(half.pixel(150, 50), qRgb(0, 0, 0));

    int frames = 0;
    QObject::connect(&w, &Window::painted, [&] { ++frames; });
    // At full size, column 682 is the last red one and 683 is the first black one.
    const QImage full = w.renderToImage(w.clientSize());
    EXPECT_EQ(full.pixel(682, 400), qRgb(255, 0, 0));
    EXPECT_EQ(full.pixel(683, 400), qRgb(0, 0, 0));
    EXPECT_EQ(frames, 0) << "an offscreen picture is no frame on screen";
}

// Zoomed pixel art looks the same whichever way it is drawn: compare with the painter's own scaling.
TEST(UiControl, ZoomedPixelArtMatchesPlainScaling) {
    // A 3 x 2 sprite, red where x + y is odd and transparent elsewhere, so any blur or shift
    // between pixels would show.
    QImage checker(3, 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgba(0, 0, 0, 0));
    const QPixmap sprite = QPixmap::fromImage(checker);
    struct Case {
        const char* name;
        std::function<void(Control*)> build;
        std::function<void(QPainter&)> expected;
    };
    // Positions and sizes double under the zone's scale 2. The image at (5, 4) sized 3 x 2 lands
    // on (10, 8, 6, 4). The tiled image at (1, 2) sized 8 x 5 lands on (2, 4, 16, 10) with 6 x 4
    // tiles. The rectangle fill at (2, 1) sized 7 x 6 lands on (4, 2, 14, 12).
    const Case cases[] = {
        {"image",
         [&](Control* zone) {
             auto* img = new Image(zone);
             img->setPosition(QPointF(5, 4));
             img->setSize(QSizeF(3, 2));
             img->setBitmap(sprite);
         },
         [&](QPainter& p) { p.drawPixmap(QRectF(10, 8, 6, 4), sprite, QRectF(0, 0, 3, 2)); }},
        {"tiled image",
         [&](Control* zone) {
             auto* img = new Image(zone);
             img->setPosition(QPointF(1, 2));
             img->setSize(QSizeF(8, 5));
             img->setWrapMode(WrapMode::Tile);
             img->setBitmap(sprite);
         },
         [&](QPainter& p) { p.drawTiledPixmap(QRectF(2, 4, 16, 10), sprite.scaled(6, 4)); }},
        {"tiled fill",
         [&](Control* zone) {
             auto* r = new Rectangle(zone);
             r->setPosition(QPointF(2, 1));
             r->setSize(QSizeF(7, 6));
             r->setFillBitmap(sprite);
         },
         [&](QPainter& p) { p.drawTiledPixmap(QRectF(4, 2, 14, 12), sprite.scaled(6, 4)); }},
    };
    for (const Case& c : cases) {
        TestScene t(QSizeF(24, 20));
        auto* zone = new Layout(t.root);
        zone->setScaleX(2);
        zone->setScaleY(2);
        c.build(zone);
        // The whole render is compared with this black-filled image, so nothing outside the drawn
        // area may differ either.
        QImage expected(24, 20, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::black);
        QPainter p(&expected);
        c.expected(p);
        p.end();
        EXPECT_EQ(t.render(), expected) << c.name;
    }
}

TEST(UiWindow, KeysBecomeSignalsAndRepeatsNeverRelease) {
    Window w;
    QList<int> downs, ups;
    QObject::connect(&w, &Window::keyDown, [&](int key, QChar, Qt::KeyboardModifiers) { downs << key; });
    QObject::connect(&w, &Window::keyUp, [&](int key, QChar, Qt::KeyboardModifiers) { ups << key; });
    // Tab arrives as an ordinary keyDown like any other key.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
    // An autorepeated press still raises keyDown.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    // An autorepeated release raises nothing, so only the final real release gives a keyUp.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    for (QKeyEvent* e : {&press, &repeat, &repeatRelease, &release})
        QCoreApplication::sendEvent(&w, e);
    EXPECT_EQ(downs, (QList<int>{Qt::Key_Tab, Qt::Key_Right}));
    EXPECT_EQ(ups, QList<int>{Qt::Key_Right});
}

namespace {

// Counts how often the control's picture is worked on: once per change of what it shows.
class CountingEffect : public Effect {
public:
    // Attached to a control as its child; the tests read runs to see how often the control's
    // picture was reworked.
    explicit CountingEffect(Control* parent) : Effect(parent) {}
    // Counts each run without touching the image. runs is mutable because apply is const.
    void apply(QImage&, const EffectContext&) const override { ++runs; }
    mutable int runs = 0;
};

} // namespace

// A setter given the value the label already has changes nothing, so an effect over the label is not
// worked out again; a real change is.
TEST(UiControl, LabelSettersThatChangeNothingKeepItsEffect) {
    TestScene t(QSizeF(120, 30));
    auto* label = new Label(t.root);
    label->setText("00:59");
    label->setBold(true);
    auto* effect = new CountingEffect(label);
    // The first render must run the effect at least once; later counts are taken relative to that.
    t.render();
    const int runs = effect->runs;
    ASSERT_GE(runs, 1);
    // Each setter is given the value it already holds.
    const std::function<void()> unchanged[] = {
        [&] { label->setText(label->text()); },           [&] { label->setBold(label->bold()); },
        [&] { label->setItalic(label->italic()); },       [&] { label->setStrikeOut(label->strikeOut()); },
        [&] { label->setFontSize(label->fontSize()); },   [&] { label->setFontFamily(label->fontFamily()); },
        [&] { label->setFontColor(label->fontColor()); }, [&] { label->setHorzAlign(label->horzAlign()); },
        [&] { label->setVertAlign(label->vertAlign()); }, [&] { label->setWordWrap(label->wordWrap()); },
    };
    // A render after each no-op setter must leave the run count unchanged.
    for (std::size_t i = 0; i < std::size(unchanged); ++i) {
        unchanged[i]();
        t.render();
        EXPECT_EQ(effect->runs, runs) << "setter " << i;
    }
    // A real change must cost exactly one more run.
    label->setStrikeOut(true);
    t.render();
    EXPECT_EQ(effect->runs, runs + 1);
}

// OpenGL only on a hardware context: renderers that draw on the CPU are slower than raster.
TEST(UiWindow, SoftwareOpenGLRenderersAreRecognised) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"GDI Generic Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
    };
    // The AMD row names LLVM yet must count as hardware, so matching on "LLVM" alone would
    // misjudge it.
    for (const auto& c : cases)
        EXPECT_EQ(isSoftwareRenderer(QString::fromLatin1(c.renderer)), c.software) << c.renderer;
}

// Device nodes are not plain files: a fake device folder uses plain files and folders, which the check
// must accept too.
TEST(UiWindow, AGraphicsDeviceIsLookedForUnderDriAndNvidia) {
    // Entries ending in '/' become folders and the rest become empty files. A bare dri folder, a
    // by-path folder or lookalike names count as no device; renderD128 or card0 under dri, or
    // nvidia0 at the top, do.
    const struct {
        std::vector<const char*> entries;
        bool device;
    } cases[] = {
        {{}, false},
        {{"dri/"}, false},
        {{"dri/by-path/", "null", "nvidiactl-not"}, false},
        {{"dri/renderD128"}, true},
        {{"dri/card0"}, true},
        {{"nvidia0"}, true},
    };
    for (const auto& c : cases) {
        // A fresh temporary folder per row, removed when the row ends, keeps entries from leaking
        // between rows.
        QTemporaryDir dev;
        std::string shown;
        for (const char* entry : c.entries) {
            const QString path = dev.filePath(QString::fromLatin1(entry));
            // Creates the folder part of each entry before any file is made in it.
            QDir().mkpath(QFileInfo(path).path());
            if (!path.endsWith(QLatin1Char('/')))
                QFile(path).open(QIODevice::WriteOnly);
            shown += std::string(entry) + " ";
        }
        EXPECT_EQ(hasGraphicsDevice(dev.path()), c.device) << shown;
    }
}

// The override picks either renderer, except where there is no screen to draw on.
TEST(UiWindow, RendererOverrideGivesWayToTheOffscreenPlatform) {
    // The variable is saved here and restored after the loop, so later tests see it unchanged.
    const QByteArray before = qgetenv("ZORVEK_RENDERER");
    for (const char* forced : {"opengl", "raster", "OpenGL", ""}) {
        qputenv("ZORVEK_RENDERER", forced);
        // On the platform these tests run on, no value, not even "opengl" in either case, selects
        // OpenGL.
        EXPECT_EQ(rendererChoice(), RendererChoice::Raster) << forced;
        EXPECT_FALSE(openGLAvailable()) << forced;
    }
    qputenv("ZORVEK_RENDERER", before);
}

// A gradient is drawn from a copy made once; the pixels are those of the fill itself, frame after frame.
TEST(UiControl, GradientFillsKeepTheirPixelsWhenCopied) {
    const QGradientStops opaque{{0.0, QColor(0x26, 0x6D, 0x98)}, {1.0, QColor(0x0A, 0x2A, 0x4B)}};
    // The second set is translucent, so the background colour must blend through exactly as
    // QPainter blends it.
    const QGradientStops clear{{0.0, QColor(255, 0, 0, 200)}, {1.0, QColor(0, 0, 255, 40)}};
    for (GradientShape shape : {GradientShape::Linear, GradientShape::Radial}) {
        for (const QGradientStops& stops : {opaque, clear}) {
            TestScene t(QSizeF(160, 120));
            auto* r = new Rectangle(t.root);
            r->setStrokeKind(StrokeKind::None);
            r->setPosition(QPointF(7, 5));
            r->setSize(QSizeF(140, 100));
            r->setFillGradient(stops, shape);
            QImage expected(160, 120, QImage::Format_ARGB32_Premultiplied);
            expected.fill(QColor(30, 90, 30));
            {
                QPainter p(&expected);
                p.translate(7, 5);
                p.setPen(Qt::NoPen);
                if (shape == GradientShape::Radial) {
                    // The radial reference is centred on the 140 x 100 box at (70, 50) with radius
                    // 70. The linear one runs from top to bottom over the box's height of 100.
                    QRadialGradient g(QPointF(70, 50), 70);
                    g.setStops(stops);
                    p.setBrush(g);
                } else {
                    QLinearGradient g(0, 0, 0, 100);
                    g.setStops(stops);
                    p.setBrush(g);
                }
                p.drawRect(QRectF(0, 0, 140, 100));
            }
            // Drawn directly at first, from the copy once the gradient has held still for a few frames.
            for (int frame = 0; frame < 5; ++frame)
                EXPECT_TRUE(t.render(QColor(30, 90, 30)) == expected) << int(shape) << frame;
        }
    }
}

// A screen hidden keeps no copy of its gradient (megabytes for a whole window): hidden itself or with
// its parent, the copy goes, and shown again the gradient looks the same and is copied again.
TEST(UiControl, HiddenGradientsGiveTheirCopyBack) {
    for (bool parentHidden : {false, true}) {
        TestScene t(QSizeF(160, 120));
        auto* screen = new Layout(t.root);
        screen->setSize(QSizeF(160, 120));
        auto* r = new Rectangle(screen);
        r->setStrokeKind(StrokeKind::None);
        r->setSize(QSizeF(160, 120));
        r->setFillGradient({{0.0, QColor(0x26, 0x6D, 0x98)}, {1.0, QColor(0x0A, 0x2A, 0x4B)}});
        // Hides either the rectangle itself or its parent, depending on the pass.
        Control* hidden = parentHidden ? static_cast<Control*>(screen) : r;
        const QImage first = t.render();
        // Four more frames after the first let the copy be made, which the assertion below
        // requires.
        for (int frame = 0; frame < 4; ++frame)
            t.render();
        ASSERT_TRUE(r->keepsGradientCopy()) << parentHidden;
        hidden->setVisible(false);
        // The copy must be gone as soon as either the rectangle or its parent is hidden.
        EXPECT_FALSE(r->keepsGradientCopy()) << parentHidden;
        hidden->setVisible(true);
        // Once shown again, every frame must match the first one, and the copy must exist again by
        // the end.
        for (int frame = 0; frame < 5; ++frame)
            EXPECT_TRUE(t.render() == first) << parentHidden << frame;
        EXPECT_TRUE(r->keepsGradientCopy()) << parentHidden;
    }
}

// A background cover only saves filling what it paints over: the window looks the same with or without
// it, whether the cover is opaque, translucent, a gradient, faded, hidden, off-grid or scaled.
TEST(UiWindow, BackgroundCoverChangesNoPixel) {
    const struct {
        const char* name;
        QColor color;
        QPointF position;
        double opacity;
        bool visible;
        double scale;
        QColor gradientTo = QColor(); // a gradient from `color` to this one, when given
    } cases[] = {
        {"opaque", QColor(10, 200, 30), QPointF(20, 10), 1, true, 1},
        {"gradient", QColor(10, 200, 30), QPointF(20, 10), 1, true, 1, QColor(200, 10, 90)},
        {"translucentGradient", QColor(10, 200, 30), QPointF(20, 10), 1, true, 1, QColor(200, 10, 90, 100)},
        {"offGrid", QColor(10, 200, 30), QPointF(20.5, 10.25), 1, true, 1},
        {"scaled", QColor(10, 200, 30), QPointF(3, 7), 1, true, 2},
        {"translucent", QColor(10, 200, 30, 128), QPointF(20, 10), 1, true, 1},
        {"faded", QColor(10, 200, 30), QPointF(20, 10), 0.5, true, 1},
        {"hidden", QColor(10, 200, 30), QPointF(20, 10), 1, false, 1},
    };
    // A new 200 x 120 window per row, so a cover from one row never affects another.
    for (const auto& c : cases) {
        Window w;
        w.setClientSize(200, 120);
        auto* cover = new Rectangle(w.root());
        cover->setFillColor(c.color);
        if (c.gradientTo.isValid())
            cover->setFillGradient({{0.0, c.color}, {1.0, c.gradientTo}}, GradientShape::Radial);
        // A solid but fully transparent stroke adds nothing visible, so only the fill, opacity,
        // position and scale can change pixels.
        cover->setStrokeKind(StrokeKind::Solid);
        cover->setStrokeColor(QColor(0, 0, 0, 0));
        cover->setSize(QSizeF(150, 90));
        cover->setPosition(c.position);
        cover->setOpacity(c.opacity);
        cover->setVisible(c.visible);
        cover->setScaleX(c.scale);
        cover->setScaleY(c.scale);
        // The reference is taken before the cover is set, so any pixel the cover changes shows up
        // in the comparison.
        const QImage plain = w.renderToImage(w.clientSize());
        w.setBackgroundCover(cover);
        EXPECT_TRUE(w.renderToImage(w.clientSize()) == plain) << c.name;
    }
}

// The same for a rectangle: a setter given the value it has repaints nothing.
TEST(UiControl, RectangleSettersThatChangeNothingKeepItsEffect) {
    TestScene t(QSizeF(120, 30));
    auto* r = new Rectangle(t.root);
    r->setPosition(QPointF(5, 5));
    r->setSize(QSizeF(100, 20));
    r->setFillGradient({{0.0, Qt::red}, {1.0, Qt::blue}}, GradientShape::Linear);
    r->setStrokeColor(Qt::white);
    r->setXRadius(3);
    auto* effect = new CountingEffect(r);
    t.render();
    const int runs = effect->runs;
    ASSERT_GE(runs, 1);
    // Each setter gets the rectangle's current value, including the gradient's own stops and
    // shape.
    const std::function<void()> unchanged[] = {
        [&] { r->setFillGradient(r->fillGradientStops(), GradientShape::Linear); },
        [&] { r->setFillKind(r->fillKind()); },
        [&] { r->setStrokeColor(r->strokeColor()); },
        [&] { r->setStrokeKind(r->strokeKind()); },
        [&] { r->setStrokeThickness(r->strokeThickness()); },
        [&] { r->setStrokeDash(r->strokeDash()); },
        [&] { r->setStrokeSides(r->strokeSides()); },
        [&] { r->setXRadius(r->xRadius()); },
        [&] { r->setYRadius(r->yRadius()); },
        [&] { r->setBitmapFill(r->bitmapFill()); },
    };
    for (std::size_t i = 0; i < std::size(unchanged); ++i) {
        unchanged[i]();
        t.render();
        EXPECT_EQ(effect->runs, runs) << "setter " << i;
    }
    // A changed stop colour must cost exactly one more run.
    r->setFillGradient({{0.0, Qt::red}, {1.0, Qt::green}}, GradientShape::Linear);
    t.render();
    EXPECT_EQ(effect->runs, runs + 1);
    // Switching from the gradient to a solid fill is another real change, so the count goes up by
    // one more.
    r->setFillColor(Qt::yellow);
    t.render();
    EXPECT_EQ(effect->runs, runs + 2);
}
