#include "ui/combobox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsScene>

namespace ui {

namespace {

constexpr double kZOuvert = 1e6;

// A drop-down whose list opens over the controls around its box and ends above the window's bottom.
class Liste : public QComboBox {
public:
    explicit Liste(ComboBox* boite) : m_boite(boite) {}

    void showPopup() override {
        ajusterHauteur();
        // The list is drawn as part of the box: the box and its parents go over their neighbours.
        m_z.clear();
        for (QGraphicsItem* i = m_boite; i && i->parentItem(); i = i->parentItem()) {
            m_z.append({i, i->zValue()});
            i->setZValue(kZOuvert);
        }
        QComboBox::showPopup();
    }

    void hidePopup() override {
        QComboBox::hidePopup();
        for (const auto& [item, z] : std::as_const(m_z))
            item->setZValue(z);
        m_z.clear();
    }

private:
    // As many rows as the room under the box holds, at least three.
    void ajusterHauteur() {
        const QGraphicsScene* scene = m_boite->scene();
        if (!scene)
            return;
        const double bas = scene->sceneRect().bottom();
        const double sous = m_boite->mapRectToScene(m_boite->localRect()).bottom();
        const int ligne = std::max(1, view()->sizeHintForRow(0) > 0 ? view()->sizeHintForRow(0)
                                                                    : fontMetrics().height() + 4);
        // A row takes its height times the scale the box is drawn at.
        const double echelle = m_boite->sceneTransform().m22() > 0 ? m_boite->sceneTransform().m22() : 1;
        setMaxVisibleItems(std::clamp(int((bas - sous - 8) / (ligne * echelle)), 3, 30));
    }

    ComboBox* m_boite;
    QList<std::pair<QGraphicsItem*, double>> m_z;
};

} // namespace

ComboBox::ComboBox(Control* parent) : WidgetControl(parent), m_combo(new Liste(this)) {
    setSize(QSizeF(160, 26));
    setWidget(m_combo);
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this] { emit changed(); });
}
void ComboBox::setItems(const QStringList& items) {
    m_combo->clear();
    m_combo->addItems(items);
}

int ComboBox::count() const {
    return m_combo->count();
}

QString ComboBox::itemText(int index) const {
    return m_combo->itemText(index);
}

int ComboBox::itemIndex() const {
    return m_combo->currentIndex();
}

void ComboBox::setItemIndex(int index) {
    m_combo->setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

QString ComboBox::selectedText() const {
    return itemIndex() >= 0 ? m_combo->currentText() : QString();
}

bool ComboBox::selectText(const QString& text) {
    const int index = m_combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    setItemIndex(index);
    return index >= 0;
}

} // namespace ui
