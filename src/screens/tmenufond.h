#pragma once

#include "screens/tmenusphere.h"
#include "ui/layout.h"
#include "ui/propertytarget.h"
#include "ui/rectangle.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QVector3D>

#include <vector>

// The menu's animated background: a radial gradient that breathes, and nine lit spheres turning
// in space, drawn in 2D with perspective.

// A radial gradient from the centre; float path "Fill.Gradient" (0 black, 1 the two blues).
// Every step of the fade is the full gradient darkened: it is drawn once at full brightness, darkened
// once per step of the fade and copied. A step makes the brightest channel two levels brighter or
// darker, so a fade that does not reach the next step repaints nothing.
class TFondMenu : public ui::Rectangle {
    Q_OBJECT
public:
    explicit TFondMenu(ui::Control* parent);
    bool floatProperty(const QString& path, double& value) const override;
    bool setFloatProperty(const QString& path, double value) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The brightness drawn, from 0 (black) to kPas (full).
    int niveau() const { return m_niveau; }
    static const int kPas;

private:
    double m_progression = 0.0;
    int m_niveau = 0;
    // The gradient at full brightness as indices into its few colours.
    struct DegradeIndexe {
        DegradeIndexe() = default;
        explicit DegradeIndexe(const QImage& image);
        // `vers` (opaque, of the same size) = each colour times niveau / pas, rounded.
        void assombrir(QImage& vers, int niveau, int pas) const;
        int largeur = 0;
        std::vector<QRgb> couleurs;
        std::vector<quint16> indices;
        std::vector<int> memeQue; // for each row, an earlier row of the same indices, or -1
    };
    DegradeIndexe m_plein; // for the size last drawn
    QImage m_sombre;       // m_plein darkened to m_niveauSombre
    int m_niveauSombre = -1;
};

class TVue3D;

// An object of the scene: a position and angles in degrees, float paths "RotationAngle.X",
// "RotationAngle.Y" and "RotationAngle.Z". Owned by its QObject parent.
class TObjet3D : public QObject, public ui::PropertyTarget {
    Q_OBJECT
public:
    TObjet3D(QObject* parent, TVue3D* vue, const QVector3D& position);

    QVector3D position() const { return m_position; }
    QVector3D rotation() const { return m_rotation; }
    void setRotation(const QVector3D& degres);

    bool floatProperty(const QString& path, double& value) const override;
    bool setFloatProperty(const QString& path, double value) override;

private:
    int axe(const QString& path) const;

    TVue3D* m_vue;
    QVector3D m_position;
    QVector3D m_rotation;
};

// The viewport: one dummy turning the spheres around the scene's centre, a light in front.
// Nine spheres of size 3: one at the centre, eight on a 3 x 3 grid 3.5 apart in X and Z.
class TVue3D : public ui::Layout {
    Q_OBJECT
public:
    explicit TVue3D(ui::Control* parent);

    TObjet3D* Dummy1 = nullptr;
    QList<TObjet3D*> spheres; // Sphere1 to Sphere9; they are children of Dummy1

    // An object turned: repaints where the spheres were and where they are now.
    void rafraichir();

private:
    // A sphere as seen: centre and radius in the view's coordinates, depth, angle of its spin.
    struct Projete {
        QPointF centre;
        double rayon;
        float profondeur;
        float tour;
        int numero; // its place in `spheres`
    };
    QList<Projete> projeter(const QRectF& bounds) const;
    double rayonMax(const QRectF& bounds) const;
    void dessiner(QPainter* painter, const QRectF& bounds);

    QList<QRectF> m_dessines; // where each sphere was last asked to be drawn
    SpheresEclairees m_spheres;
};
