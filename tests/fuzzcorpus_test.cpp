#include "fuzz/lecteurs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

// Every seed the fuzzers start from goes through its reader here too, so a fault they once found
// and whose input joined the corpus stays found.
TEST(FuzzCorpus, EverySeedGoesThroughItsReaderKeepingItsPromises) {
    const QDir racine(QStringLiteral(ZORVEK_FUZZ_CORPUS));
    QStringList dossiers = racine.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const fuzz::Lecteur& l : fuzz::lecteurs()) {
        const QString nom = QString::fromLatin1(l.nom);
        dossiers.removeAll(nom);
        const QFileInfoList graines = QDir(racine.filePath(nom)).entryInfoList(QDir::Files);
        EXPECT_FALSE(graines.isEmpty()) << l.nom << ": no seed";
        for (const QFileInfo& graine : graines) {
            QFile f(graine.filePath());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << graine.filePath().toStdString();
            EXPECT_TRUE(l.lire(f.readAll())) << l.nom << ": " << graine.fileName().toStdString();
        }
    }
    EXPECT_TRUE(dossiers.isEmpty()) << "a corpus of no reader: " << dossiers.join(u' ').toStdString();
}
