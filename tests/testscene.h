#pragma once

#include "ui/control.h"
#include "ui/layout.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <memory>

// A scene with one root layout, drawn on a picture of the root's size over a chosen background.
struct TestScene {
    explicit TestScene(QSizeF size = QSizeF(100, 100)) : root(new ui::Layout) {
        scene.addItem(root);
        root->setSize(size);
        scene.setSceneRect(QRectF(QPointF(0, 0), size));
    }

    QImage render(QColor background = Qt::black) {
        QImage image(root->size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(background);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
        return image;
    }

    QGraphicsScene scene;
    ui::Layout* root; // owned by the scene
};

inline QPixmap solidPixmap(int w, int h, QColor color) {
    QPixmap p(w, h);
    p.fill(color);
    return p;
}
