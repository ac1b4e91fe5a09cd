/*
 * Checks a laid-out control tree for layout faults and returns each one as a readable line.
 * verifierDisposition gathers every visible button and every label with visible text, keeping each
 * one's scene rectangle and the rectangle it actually inks. It reports controls with no size,
 * controls outside the window and clipped labels. It also reports "lay" panels and proxy widgets
 * outside the window. Finally it reports pairs whose inked areas overlap by more than a pixel,
 * unless one contains the other or either sits on a panel. Captions inside buttons are left out of
 * the overlap test so that the button stands for them.
 */
#include "controle.h"

#include "ui/image.h"
#include "ui/label.h"
#include "ui/rectangle.h"
#include "ui/widgetcontrol.h"

#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QRegularExpression>
#include <QWidget>

namespace {

// Half a pixel of slack: rounding of laid-out sizes is not a fault.
constexpr double kMarge = 0.5;

// place serves the size and window checks; encre serves the overlap test.
struct Element {
    const ui::Control* controle;
    QRectF place; // in the scene
    QRectF encre; // what it draws: a label's text, the whole of any other control
    bool bouton;
};

// A hidden control, or one at opacity 0.05 or less, is skipped together with its whole subtree,
// because collecter and verifierPanneaux return before visiting children.
bool montre(const ui::Control* c) {
    return c->QGraphicsItem::isVisible() && c->effectiveOpacity() > 0.05;
}

// Buttons are recognised by name: a "btn" prefix in any case, a "BTN" suffix or a "layArticle"
// prefix. The fixed list, the map's back image and any WidgetControl also count.
bool estBouton(const ui::Control* c) {
    const QString n = c->name();
    if (n.startsWith(QLatin1String("btn"), Qt::CaseInsensitive) || n.endsWith(QLatin1String("BTN")) ||
        n.startsWith(QLatin1String("layArticle")))
        return true;
    static const QStringList autres = {QStringLiteral("imgMusics"), QStringLiteral("imgSound"),
                                       QStringLiteral("imgJoypad"), QStringLiteral("imgFPS"),
                                       QStringLiteral("ZoomMoins"), QStringLiteral("ZoomPlus")};
    // The map's way back, in its bottom strip.
    const bool retourCarte = n == QLatin1String("Image2") && c->parentControl() &&
                             c->parentControl()->name() == QLatin1String("layBas");
    return autres.contains(n) || retourCarte || qobject_cast<const ui::WidgetControl*>(c) != nullptr;
}

bool dansUnBouton(const ui::Control* c) {
    // Walks every ancestor, not just the parent, so a label nested deep in a button still counts
    // as its caption.
    for (const ui::Control* p = c->parentControl(); p; p = p->parentControl())
        if (estBouton(p))
            return true;
    return false;
}

// Where a label's text lands inside its bounds, as the label aligns it; other controls fill theirs.
QRectF encre(const ui::Control* c) {
    // Controls other than labels are taken to ink their whole local rectangle.
    const auto* l = qobject_cast<const ui::Label*>(c);
    if (!l)
        return c->localRect();
    const QFontMetricsF m(l->font());
    // Measuring within the label's width and an effectively unlimited height gives the wrapped
    // size. It is clamped to the label and then offset by alignment: a 60-pixel-wide text centred
    // in 100 pixels starts at x 20.
    const QRectF besoin =
        m.boundingRect(QRectF(0, 0, l->width(), 1e6), l->wordWrap() ? Qt::TextWordWrap : 0, l->text());
    const double w = std::min(besoin.width(), l->width()), h = std::min(besoin.height(), l->height());
    const auto decalage = [](ui::TextAlign a, double reste) {
        return a == ui::TextAlign::Leading ? 0 : a == ui::TextAlign::Center ? reste / 2 : reste;
    };
    return QRectF(decalage(l->horzAlign(), l->width() - w), decalage(l->vertAlign(), l->height() - h), w, h);
}

void collecter(const ui::Control* c, QList<Element>& sortie) {
    if (!montre(c))
        return;
    const auto* texte = qobject_cast<const ui::Label*>(c);
    const bool bouton = estBouton(c);
    // Controls that are neither buttons nor labels with visible text are not collected, but their
    // children are still visited.
    if (bouton || (texte && !texte->text().trimmed().isEmpty()))
        sortie.append({c, c->mapRectToScene(c->localRect()), c->mapRectToScene(encre(c)), bouton});
    for (const ui::Control* enfant : c->childControls())
        collecter(enfant, sortie);
}

QString nom(const ui::Control* c) {
    QString n = c->name().isEmpty() ? QStringLiteral("?") : c->name();
    if (const auto* texte = qobject_cast<const ui::Label*>(c))
        n += QStringLiteral(" \"") + texte->text().left(30).replace(u'\n', u' ') + u'"';
    return n;
}

// Whether the label's text fits its bounds as the label lays it out.
bool texteCoupe(const ui::Label* l) {
    const QFontMetricsF m(l->font());
    const QRectF boite = l->localRect();
    const int options = l->wordWrap() ? Qt::TextWordWrap : 0;
    // The label's own width and a very tall box give the height the laid-out text needs.
    const QRectF besoin = m.boundingRect(QRectF(0, 0, boite.width(), 1e6), options, l->text());
    // A word longer than the line is cut even with word wrap.
    double motLePlusLong = 0;
    for (const QString& mot : l->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        motLePlusLong = std::max(motLePlusLong, m.horizontalAdvance(mot));
    // A pixel of tolerance applies to each test: the text is too tall, one word is wider than the
    // box, or an unwrapped line is wider than the box.
    return besoin.height() > boite.height() + 1 || motLePlusLong > boite.width() + 1 ||
           (!l->wordWrap() && besoin.width() > boite.width() + 1);
}

// Whether a panel (a filled rectangle or a picture holding other controls) lies between `ancetre` and
// `c`: what sits on it is drawn over what lies under it, on purpose.
bool surUnPanneau(const ui::Control* ancetre, const ui::Control* c) {
    // The walk stops at the common ancestor, which is excluded, and both Rectangle and Image count
    // as panels.
    for (const ui::Control* p = c->parentControl(); p && p != ancetre; p = p->parentControl())
        if (qobject_cast<const ui::Rectangle*>(p) || qobject_cast<const ui::Image*>(p))
            return true;
    return false;
}

// Starts from a's parent, so a itself is never returned. a's ancestors are tried from the nearest
// upward against b and b's ancestors, so the first hit is the nearest common ancestor.
const ui::Control* ancetreCommun(const ui::Control* a, const ui::Control* b) {
    for (const ui::Control* p = a->parentControl(); p; p = p->parentControl())
        for (const ui::Control* q = b; q; q = q->parentControl())
            if (q == p)
                return p;
    return nullptr;
}

bool chevauchementVoulu(const Element& a, const Element& b) {
    // A pair where one control contains the other is never reported, nor a pair with no common
    // ancestor.
    if (a.controle->isAncestorOf(b.controle) || b.controle->isAncestorOf(a.controle))
        return true;
    const ui::Control* commun = ancetreCommun(a.controle, b.controle);
    if (!commun)
        return true;
    return surUnPanneau(commun, a.controle) || surUnPanneau(commun, b.controle);
}

void verifierElement(const Element& e, const QRectF& fenetre, QStringList& problemes) {
    const QRectF& r = e.place;
    // A control with no size is reported only for that, because the window and clip checks are
    // skipped.
    if (r.width() <= 0 || r.height() <= 0) {
        problemes << QStringLiteral("%1 has no size").arg(nom(e.controle));
        return;
    }
    // The window is widened by kMarge on every side before the containment test.
    if (!fenetre.adjusted(-kMarge, -kMarge, kMarge, kMarge).contains(r))
        problemes << QStringLiteral("%1 at (%2, %3, %4 x %5) is not inside the window")
                         .arg(nom(e.controle))
                         .arg(r.x(), 0, 'f', 0)
                         .arg(r.y(), 0, 'f', 0)
                         .arg(r.width(), 0, 'f', 0)
                         .arg(r.height(), 0, 'f', 0);
    if (const auto* l = qobject_cast<const ui::Label*>(e.controle); l && texteCoupe(l))
        problemes << QStringLiteral("%1 is clipped in %2 x %3")
                         .arg(nom(e.controle))
                         .arg(l->width(), 0, 'f', 0)
                         .arg(l->height(), 0, 'f', 0);
}

// Widgets in the scene, open drop-down lists among them, lie inside the window.
void verifierWidgets(const QGraphicsScene* scene, const QRectF& fenetre, QStringList& problemes) {
    for (const QGraphicsItem* item : scene->items()) {
        // Scene items are not QObjects, so the proxy is found with dynamic_cast. Hidden proxies
        // and proxies with no widget are ignored.
        const auto* proxy = dynamic_cast<const QGraphicsProxyWidget*>(item);
        if (!proxy || !proxy->isVisible() || !proxy->widget())
            continue;
        const QRectF r = proxy->sceneBoundingRect();
        if (!fenetre.adjusted(-kMarge, -kMarge, kMarge, kMarge).contains(r))
            problemes << QStringLiteral("widget %1 at (%2, %3, %4 x %5) is not inside the window")
                             .arg(QString::fromLatin1(proxy->widget()->metaObject()->className()))
                             .arg(r.x(), 0, 'f', 0)
                             .arg(r.y(), 0, 'f', 0)
                             .arg(r.width(), 0, 'f', 0)
                             .arg(r.height(), 0, 'f', 0);
    }
}

} // namespace

// The menu's panels (rectangles named lay...) lie inside the window as a whole.
void verifierPanneaux(const ui::Control* c, const QRectF& fenetre, QStringList& problemes) {
    if (!montre(c))
        return;
    const QRectF r = c->mapRectToScene(c->localRect());
    // Only rectangles whose name begins with "lay" are checked here; every other control is just
    // descended into.
    if (qobject_cast<const ui::Rectangle*>(c) && c->name().startsWith(QLatin1String("lay")) &&
        !fenetre.adjusted(-kMarge, -kMarge, kMarge, kMarge).contains(r))
        problemes << QStringLiteral("panel %1 at (%2, %3, %4 x %5) is not inside the window")
                         .arg(c->name())
                         .arg(r.x(), 0, 'f', 0)
                         .arg(r.y(), 0, 'f', 0)
                         .arg(r.width(), 0, 'f', 0)
                         .arg(r.height(), 0, 'f', 0);
    for (const ui::Control* enfant : c->childControls())
        verifierPanneaux(enfant, fenetre, problemes);
}

QStringList verifierDisposition(const ui::Control* racine, const QRectF& fenetre) {
    QList<Element> elements;
    collecter(racine, elements);
    QStringList problemes;
    verifierPanneaux(racine, fenetre, problemes);
    // Widgets are checked only when the root belongs to a scene.
    if (racine->scene())
        verifierWidgets(racine->scene(), fenetre, problemes);
    for (const Element& e : elements)
        verifierElement(e, fenetre, problemes);
    // Texts inside a button are its caption; the button stands for them in the overlap test.
    QList<Element> places;
    // Buttons stay in the overlap test, while controls inside a button are dropped.
    for (const Element& e : elements)
        if (e.bouton || !dansUnBouton(e.controle))
            places.append(e);
    // Each unordered pair is tested once.
    for (qsizetype i = 0; i < places.size(); ++i)
        for (qsizetype j = i + 1; j < places.size(); ++j) {
            const QRectF commun = places[i].encre.intersected(places[j].encre);
            // The overlap must exceed one pixel in both directions, so touching edges and rounding
            // slivers are not reported.
            if (commun.width() > 1 && commun.height() > 1 && !chevauchementVoulu(places[i], places[j]))
                problemes
                    << QStringLiteral("%1 overlaps %2").arg(nom(places[i].controle), nom(places[j].controle));
        }
    return problemes;
}
