/*
 * Exercises THighScoreTable against real files in temporary folders. Rows are appended one at a
 * time and read back by a second table on the same path. The tests also cover names cut to NomMax,
 * unreadable files moved aside under numbered names, names holding format markers or carriage
 * returns that read back unchanged, CRLF and byte order mark input to decoder, ordering by score,
 * and a write that fails.
 */
#include "game/highscores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iterator>

namespace {

// Every row shares one date, so the date checks compare against a fixed value; difficulte defaults
// to 1.
THighScore ligne(const QString& nom, int score, int difficulte = 1) {
    return THighScore{nom, score, QDate(2024, 3, 5), difficulte};
}

// Returns an empty array when the file cannot be opened.
QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(HighScores, RowsSurviveEveryAppendAndReopen) {
    QTemporaryDir dir;
    const QString chemin = dir.filePath("db/highscores.gdb"); // folder missing on purpose
    THighScoreTable table(chemin);
    // Absent before any write; ajouter then has to create the missing db folder itself.
    EXPECT_EQ(table.charger(), THighScoreTable::Chargement::Absent);
    ASSERT_TRUE(table.ajouter(ligne("Ana", 120)));
    // Written at once: a crash after this point loses nothing.
    THighScoreTable relue(chemin);
    // A separate table on the same path sees the row, so ajouter writes to disk before it returns.
    ASSERT_EQ(relue.charger(), THighScoreTable::Chargement::Charge);
    ASSERT_EQ(relue.count(), 1);
    ASSERT_TRUE(table.ajouter(ligne("Bob\twith tab", 900, 2)));
    // charger again re-reads the file, which takes relue from 1 row to 2.
    relue.charger();
    ASSERT_EQ(relue.count(), 2);
    EXPECT_EQ(relue.lignes()[0].nom, "Ana");
    // The tab in the name comes back as a space; the file's fields are separated by tabs, as the
    // bad contents further down show.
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
    // A character of two code units across the cut goes whole, never by half.
    const QString longue = QString(31, u'x') + QString::fromUtf8("\xF0\x9F\x98\x80");
    ASSERT_TRUE(table.ajouter(ligne(longue, 2)));
    // The two code units that would cross the limit are dropped together, which leaves only the 31
    // x's.
    EXPECT_EQ(table.lignes()[1].nom, QString(31, u'x'));
    // Reopening shows that the cut name was stored that way, not only kept in memory.
    THighScoreTable relue(table.fichier());
    ASSERT_EQ(relue.charger(), THighScoreTable::Chargement::Charge);
    EXPECT_EQ(relue.lignes()[1].nom, QString(31, u'x'));
}

TEST(HighScores, UnreadableFileIsKeptAsideAndNeverOverwritten) {
    // Text with no header, a score that is not a number, a header numbered 9 instead of 1, and an
    // empty file all count as unreadable.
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
        // The bad bytes are copied unchanged beside the file. The following ajouter writes to the
        // main path and leaves the copy alone.
        EXPECT_EQ(lire(chemin + ".unreadable"), contenu);
        ASSERT_TRUE(table.ajouter(ligne("Ana", 5)));
        EXPECT_EQ(lire(chemin + ".unreadable"), contenu);
    }
}

TEST(HighScores, EveryUnreadableFileIsKeptNumbered) {
    QTemporaryDir dir;
    const QString chemin = dir.filePath("highscores.gdb");
    const QByteArray mauvais[] = {"first", "second", "third"};
    // The same path is filled with bad contents three times. Each copy set aside takes the next
    // free name: .unreadable, then .unreadable.2, then .unreadable.3.
    for (const QByteArray& contenu : mauvais) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        f.close();
        THighScoreTable table(chemin);
        EXPECT_EQ(table.charger(), THighScoreTable::Chargement::Illisible);
    }
    EXPECT_EQ(lire(chemin + ".unreadable"), "first");
    EXPECT_EQ(lire(chemin + ".unreadable.2"), "second");
    EXPECT_EQ(lire(chemin + ".unreadable.3"), "third");
}

TEST(HighScores, NamesComeBackAsTheyWereWritten) {
    // Markers that QString::arg would replace, and bare carriage returns, must survive the write
    // and the read byte for byte.
    const QString noms[] = {"%1", "%2%3 and %4", "A\rB", "\r", "%L1 %%"};
    QTemporaryDir dir;
    const QString chemin = dir.filePath("h.gdb");
    THighScoreTable table(chemin);
    for (const QString& nom : noms)
        ASSERT_TRUE(table.ajouter(ligne(nom, 77, 2)));
    THighScoreTable relue(chemin);
    ASSERT_EQ(relue.charger(), THighScoreTable::Chargement::Charge);
    ASSERT_EQ(relue.count(), int(std::size(noms)));
    for (int i = 0; i < relue.count(); ++i) {
        const THighScore& l = relue.lignes()[i];
        EXPECT_EQ(l.nom, noms[i]);
        EXPECT_EQ(l.score, 77) << noms[i].toStdString();
        EXPECT_EQ(l.date, QDate(2024, 3, 5)) << noms[i].toStdString();
        EXPECT_EQ(l.difficulte, 2) << noms[i].toStdString();
    }
}

TEST(HighScores, CrlfLineEndsAndAByteOrderMarkAreRead) {
    QList<THighScore> lues;
    QString erreur;
    // decoder is static: it fills lues, and on failure it fills erreur, which is printed with the
    // assertion.
    ASSERT_TRUE(THighScoreTable::decoder("\xEF\xBB\xBFZORVEK-HIGHSCORES 1\r\nAna\t120\t2024-03-05\t1\r\n"
                                         "B\rob\t9\t2024-03-06\t0\r\n",
                                         lues, &erreur))
        << erreur.toStdString();
    ASSERT_EQ(lues.size(), 2);
    EXPECT_EQ(lues[0].nom, "Ana");
    EXPECT_EQ(lues[0].difficulte, 1);
    // A lone \r inside a field is kept; only \r\n ends a line.
    EXPECT_EQ(lues[1].nom, "B\rob");
    EXPECT_EQ(lues[1].date, QDate(2024, 3, 6));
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
    // b has the top score. c and d tie at 450 and keep the order in which they were added.
    EXPECT_EQ(noms, QStringList({"b", "c", "d", "a"}));
}

TEST(HighScores, FailedWriteIsReported) {
    QTemporaryDir dir;
    QFile bloque(dir.filePath("db"));
    // A plain file named db stands where the folder must be created, so the write fails; ajouter
    // returns false and fills the error text.
    ASSERT_TRUE(bloque.open(QIODevice::WriteOnly)); // a file where the folder should be
    bloque.close();
    THighScoreTable table(dir.filePath("db/highscores.gdb"));
    QString erreur;
    EXPECT_FALSE(table.ajouter(ligne("Ana", 1), &erreur));
    EXPECT_FALSE(erreur.isEmpty());
}
