#include "screens/tmenufond.h"

#include "ui/propertypath.h"

#include <QHash>
#include <QMatrix4x4>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// The brightest channel of the gradient. A step of the fade moves it two levels: as smooth to the eye
// over the five seconds of the fade, and half the full-window repaints of one level per step.
constexpr int kPlusClair = 0x98;
constexpr int kNiveauxParPas = 2;
const QGradientStops kBleus = {{0.0, QColor(0x26, 0x6D, 0x98)}, {1.0, QColor(0x0A, 0x2A, 0x4B)}};

QImage degradePlein(const QSize& taille) {
    QImage image(taille, QImage::Format_RGB32);
    QPainter p(&image);
    QRadialGradient g(QRectF(QPointF(), taille).center(), std::max(taille.width(), taille.height()) / 2.0);
    g.setStops(kBleus);
    p.fillRect(image.rect(), g);
    return image;
}

} // namespace

const int TFondMenu::kPas = kPlusClair / kNiveauxParPas;

TFondMenu::DegradeIndexe::DegradeIndexe(const QImage& image) : largeur(image.width()) {
    // A gradient has a few hundred colours: a step darkens them, not the million pixels.
    QHash<QRgb, quint16> vus;
    indices.reserve(size_t(image.width()) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            auto it = vus.constFind(ligne[x]);
            if (it == vus.cend()) {
                if (couleurs.size() == 0xFFFF)
                    break; // never for a gradient; the rest stays black
                it = vus.insert(ligne[x], quint16(couleurs.size()));
                couleurs.push_back(ligne[x]);
            }
            indices.push_back(*it);
        }
        indices.resize(size_t(y + 1) * size_t(largeur));
    }
    // Centred in the picture, the gradient is the same below its middle as above: a row that repeats
    // the one mirroring it is copied once darkened instead of looked up again.
    const int h = image.height();
    memeQue.assign(size_t(h), -1);
    for (int y = 0; y < h; ++y) {
        const int miroir = h - 1 - y;
        const auto ligne = [&](int r) { return indices.begin() + std::ptrdiff_t(r) * largeur; };
        if (miroir < y && std::equal(ligne(y), ligne(y) + largeur, ligne(miroir)))
            memeQue[size_t(y)] = miroir;
    }
}

void TFondMenu::DegradeIndexe::assombrir(QImage& vers, int niveau, int pas) const {
    std::vector<QRgb> sombres(couleurs.size());
    const auto fois = [&](int v) { return (v * niveau + pas / 2) / pas; };
    for (size_t i = 0; i < couleurs.size(); ++i)
        sombres[i] = qRgb(fois(qRed(couleurs[i])), fois(qGreen(couleurs[i])), fois(qBlue(couleurs[i])));
    const int l = largeur;
    for (int y = 0; y < vers.height(); ++y) {
        QRgb* cible = reinterpret_cast<QRgb*>(vers.scanLine(y));
        if (const int meme = memeQue[size_t(y)]; meme >= 0) {
            std::copy_n(reinterpret_cast<const QRgb*>(vers.constScanLine(meme)), l, cible);
            continue;
        }
        const quint16* source = indices.data() + size_t(y) * size_t(l);
        for (int x = 0; x < l; ++x)
            cible[x] = sombres[source[x]];
    }
}

TFondMenu::TFondMenu(ui::Control* parent) : ui::Rectangle(parent) {
    setStrokeKind(ui::StrokeKind::None);
    setHitTest(false);
    setFillGradient(kBleus, ui::GradientShape::Radial);
}

bool TFondMenu::floatProperty(const QString& path, double& value) const {
    if (ui::pathIs(path, QLatin1StringView("Fill.Gradient"))) {
        value = m_progression;
        return true;
    }
    return ui::Rectangle::floatProperty(path, value);
}

bool TFondMenu::setFloatProperty(const QString& path, double value) {
    if (!ui::pathIs(path, QLatin1StringView("Fill.Gradient")))
        return ui::Rectangle::setFloatProperty(path, value);
    m_progression = std::clamp(value, 0.0, 1.0);
    const int niveau = int(std::lround(m_progression * kPas));
    if (niveau != m_niveau) {
        m_niveau = niveau;
        update();
    }
    return true;
}

void TFondMenu::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF r = localRect();
    if (m_niveau == 0 || r.isEmpty()) {
        painter->fillRect(r, Qt::black);
        return;
    }
    const QSize taille(int(std::ceil(r.width())), int(std::ceil(r.height())));
    if (m_sombre.size() != taille) {
        m_plein = DegradeIndexe(degradePlein(taille));
        m_sombre = QImage(taille, QImage::Format_RGB32);
        m_niveauSombre = -1;
    }
    if (m_niveauSombre != m_niveau) {
        // Once per step: every frame in between (the spheres move at 60 a second) is a plain copy.
        m_plein.assombrir(m_sombre, m_niveau, kPas);
        m_niveauSombre = m_niveau;
    }
    painter->drawImage(r, m_sombre, QRectF(QPointF(), r.size()));
}

TObjet3D::TObjet3D(QObject* parent, TVue3D* vue, const QVector3D& position)
    : QObject(parent), m_vue(vue), m_position(position) {}

void TObjet3D::setRotation(const QVector3D& degres) {
    m_rotation = degres;
    m_vue->rafraichir();
}

int TObjet3D::axe(const QString& path) const {
    static const char* const noms[] = {"RotationAngle.X", "RotationAngle.Y", "RotationAngle.Z"};
    for (int i = 0; i < 3; ++i)
        if (ui::pathIs(path, QLatin1StringView(noms[i])))
            return i;
    return -1;
}

bool TObjet3D::floatProperty(const QString& path, double& value) const {
    const int i = axe(path);
    if (i < 0)
        return false;
    value = m_rotation[i];
    return true;
}

bool TObjet3D::setFloatProperty(const QString& path, double value) {
    const int i = axe(path);
    if (i < 0)
        return false;
    m_rotation[i] = float(value);
    m_vue->rafraichir();
    return true;
}

TVue3D::TVue3D(ui::Control* parent) : ui::Layout(parent) {
    setName(QStringLiteral("Viewport3D1"));
    setHitTest(false);
    Dummy1 = new TObjet3D(this, this, QVector3D());
    Dummy1->setObjectName(QStringLiteral("Dummy1"));
    const float pas = 3.5f;
    int n = 1;
    auto sphere = [&](float x, float z) {
        auto* s = new TObjet3D(Dummy1, this, QVector3D(x, 0, z));
        s->setObjectName(QStringLiteral("Sphere%1").arg(n++));
        spheres.append(s);
    };
    sphere(0, 0);
    for (float x : {-pas, 0.0f, pas})
        for (float z : {-pas, 0.0f, pas})
            if (x != 0 || z != 0)
                sphere(x, z);
    setPaintHandler([this](QPainter* p, const QRectF& r) { dessiner(p, r); });
}

namespace {

constexpr float kCamera = 20.0f; // the light and the eye stand 20 units in front

double echelleVue(const QRectF& bounds) {
    return std::min(bounds.width(), bounds.height()) / 14.0;
}

} // namespace

QList<TVue3D::Projete> TVue3D::projeter(const QRectF& bounds) const {
    QMatrix4x4 monde;
    monde.rotate(Dummy1->rotation().z(), 0, 0, 1);
    monde.rotate(Dummy1->rotation().x(), 1, 0, 0);
    QList<Projete> vues;
    const double echelle = echelleVue(bounds);
    for (int n = 0; n < spheres.size(); ++n) {
        const TObjet3D* s = spheres.at(n);
        const QVector3D p = monde.map(s->position());
        const double perspective = kCamera / (kCamera + p.z());
        vues.append({bounds.center() + QPointF(p.x(), -p.y()) * echelle * perspective,
                     1.5 * echelle * perspective, p.z(), s->rotation().y() + s->rotation().x(), n});
    }
    std::sort(vues.begin(), vues.end(),
              [](const Projete& a, const Projete& b) { return a.profondeur > b.profondeur; });
    return vues;
}

double TVue3D::rayonMax(const QRectF& bounds) const {
    // The nearest a sphere comes to the eye: as far in front of the centre as it stands from it.
    float portee = 0.0f;
    for (const TObjet3D* s : spheres)
        portee = std::max(portee, s->position().length());
    return 1.5 * echelleVue(bounds) * kCamera / std::max(1.0f, kCamera - portee);
}

void TVue3D::rafraichir() {
    // Only where each sphere was and where it is now: the menu under the rest stays as drawn.
    m_dessines.resize(spheres.size());
    for (const Projete& v : projeter(localRect())) {
        const QRectF zone = QRectF(v.centre - QPointF(v.rayon, v.rayon), QSizeF(2 * v.rayon, 2 * v.rayon))
                                .adjusted(-2, -2, 2, 2); // the smoothed edges
        QRectF& avant = m_dessines[v.numero];
        update(zone | avant);
        avant = zone;
    }
}

void TVue3D::dessiner(QPainter* painter, const QRectF& bounds) {
    const double plusGrand = rayonMax(bounds);
    for (const Projete& v : projeter(bounds)) {
        // The highlight drifts a little as the sphere spins.
        m_spheres.dessiner(painter, v.centre, v.rayon, std::sin(double(v.tour) * M_PI / 180.0), plusGrand);
    }
}
