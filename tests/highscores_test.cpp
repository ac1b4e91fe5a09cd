#include "game/highscores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

THighScore ligne(const QString& nom, int score, int difficulte = 1) {
    return THighScore{nom, score, QDate(2024, 3, 5), difficulte};
}

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(HighScores, RowsSurviveEveryAppendAndReopen) {
    QTemporaryDir dir;
    const QString chemin = dir.filePath("db/highscores.gdb"); // folder missing on purpose
    THighScoreTable table(chemin);
    EXPECT_EQ(table.charger(), THighScoreTable::Chargement::Absent);
    ASSERT_TRUE(table.ajouter(ligne("Ana", 120)));
    // Written at once: a crash after this point loses nothing.
    THighScoreTable relue(chemin);
    ASSERT_EQ(relue.charger(), THighScoreTable::Chargement::Charge);
    ASSERT_EQ(relue.count(), 1);
    ASSERT_TRUE(table.ajouter(ligne("Bob\twith tab", 900, 2)));
    relue.charger();
    ASSERT_EQ(relue.count(), 2);
    EXPECT_EQ(relue.lignes()[0].nom, "Ana");
    EXPECT_EQ(relue.lignes()[1].nom, "Bob with tab");
    EXPECT_EQ(relue.lignes()[1].score, 900);
    EXPECT_EQ(relue.lignes()[1].date, QDate(2024, 3, 5));
    EXPECT_EQ(relue.lignes()[1].difficulte, 2);
}

TEST(HighScores, NamesAreCutToTheColumnWidth) {
    QTemporaryDir dir;
    THighScoreTable table(dir.filePath("h.gdb"));
    ASSERT_TRUE(table.ajouter(ligne(QString(40, u'x'), 1)));
    EXPECT_EQ(table.lignes()[0].nom.size(), THighScoreTable::NomMax);
}

TEST(HighScores, UnreadableFileIsKeptAsideAndNeverOverwritten) {
    const QByteArray mauvais[] = {"garbage", "ZORVEK-HIGHSCORES 1\nAna\tnot-a-number\t2024-03-05\t1\n",
                                  "ZORVEK-HIGHSCORES 9\n", ""};
    for (const QByteArray& contenu : mauvais) {
        QTemporaryDir dir;
        const QString chemin = dir.filePath("highscores.gdb");
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        f.close();
        THighScoreTable table(chemin);
        EXPECT_EQ(table.charger(), THighScoreTable::Chargement::Illisible) << contenu.constData();
        EXPECT_EQ(table.count(), 0);
        EXPECT_EQ(lire(chemin + ".unreadable"), contenu);
        ASSERT_TRUE(table.ajouter(ligne("Ana", 5)));
        EXPECT_EQ(lire(chemin + ".unreadable"), contenu);
    }
}

TEST(HighScores, ByScoreHighestFirstStableOnTies) {
    QTemporaryDir dir;
    THighScoreTable table(dir.filePath("h.gdb"));
    for (auto [nom, score] : {std::pair{"a", 120}, {"b", 900}, {"c", 450}, {"d", 450}})
        ASSERT_TRUE(table.ajouter(ligne(nom, score)));
    const QList<THighScore> tri = table.parScore();
    QStringList noms;
    for (const THighScore& l : tri)
        noms << l.nom;
    EXPECT_EQ(noms, QStringList({"b", "c", "d", "a"}));
}

TEST(HighScores, FailedWriteIsReported) {
    QTemporaryDir dir;
    QFile bloque(dir.filePath("db"));
    ASSERT_TRUE(bloque.open(QIODevice::WriteOnly)); // a file where the folder should be
    bloque.close();
    THighScoreTable table(dir.filePath("db/highscores.gdb"));
    QString erreur;
    EXPECT_FALSE(table.ajouter(ligne("Ana", 1), &erreur));
    EXPECT_FALSE(erreur.isEmpty());
}
