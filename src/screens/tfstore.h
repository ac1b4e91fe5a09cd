#pragma once

#include "ui/layout.h"

#include <array>

namespace ui {
class Rectangle;
class Image;
class Label;
class FloatAnimation;
class MonochromeEffect;
} // namespace ui

// A shop, opened over the paused game: one of three sets of articles (black-smith, potions, food)
// chosen by its title, a purse line, an Exit button and a confirmation panel. The main window fills
// and shows it, and handles the article clicks, Buy and Exit; Cancel is the frame's own.
// Names and prices are the texts of the tiles' labels; a price is read from its label when chosen.
class TfStore : public ui::Layout {
    Q_OBJECT
public:
    explicit TfStore(ui::Control* parent);

    // One article tile (numbered 1 to 10).
    struct Article {
        ui::Rectangle* layArticle = nullptr;
        ui::Image* imgArticle = nullptr;
        ui::Label* lblNameArticle = nullptr;
        ui::Label* lblPrixArticle = nullptr;
    };

    // Pops the panel in and shows the set of articles the title names (in any letter case);
    // any other title leaves the sets as they were.
    void initialiser();
    void btnCancelClick();

    // The tile of an article, 1 to 10.
    const Article& article(int numero) const { return articles_.at(std::size_t(numero - 1)); }
    // The key of tile 1 to 10 ("sword1" ... "meat"); the tile of a key, 0 when it names none.
    static QString cleArticle(int numero);
    static int numeroArticle(const QString& cle);
    // The purse line: "You have 1 diamond." / "You have 12 diamonds.".
    static QString texteDiamants(int nombre);

    ui::Rectangle* Rectangle1 = nullptr; // the panel the pop-in scales
    ui::Label* lblTitle = nullptr;
    ui::Label* lblMessage = nullptr;
    ui::Layout* layArticlesForge = nullptr;
    ui::Layout* layArticlesPotions = nullptr;
    ui::Layout* layArticlesBoucher = nullptr;
    ui::Label* lblYouHave = nullptr;
    ui::Rectangle* btnForgeBack = nullptr;
    ui::Rectangle* recConfirm = nullptr;
    ui::Label* lblConfirmation = nullptr;
    ui::Rectangle* btnBuy = nullptr;
    ui::Rectangle* btnCancel = nullptr;
    // Grey-outs: tile 2, tile 3, Buy, tile 7. Only a look: grey tiles stay clickable.
    ui::MonochromeEffect* MonochromeEffect1 = nullptr;
    ui::MonochromeEffect* MonochromeEffect2 = nullptr;
    ui::MonochromeEffect* MonochromeEffect3 = nullptr;
    ui::MonochromeEffect* MonochromeEffect4 = nullptr;
    ui::FloatAnimation* aniStoreApparition = nullptr;

private:
    void creerPanneau();
    void creerArticles(ui::Control* zone);
    ui::Layout* creerRayon(ui::Control* zone, const QString& nom, int premier, int dernier);
    void creerTuile(ui::Layout* rayon, int numero, double x);
    void creerBourse();
    void creerConfirmation();

    std::array<Article, 10> articles_;
};
