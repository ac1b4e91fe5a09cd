// The game's pictures: every picture of the manifest is embedded at its size, sheets cut into whole
// frames, ground tiles meet without gaps, parallax layers wrap, and the generator is deterministic.

#ifdef ZORVEK_ARTGEN

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

// Called once by embedded() before the first picture is read from the ":/images/" resource path.
void zorvekInitEmbeddedResources();

namespace {

// A generator run takes about ten seconds on an idle machine and three times that with every core
// busy: the bound only stops a run that hangs.
constexpr int kGenerateurMaxMs = 120000;

// One manifest picture. frames and rows describe the grid its sheet is cut into.
struct Entry {
    QString name, kind, zone;
    int width, height, frames, rows;
};

// Reads the "pictures" array of the JSON manifest. A file that cannot be opened gives an empty
// list, which the first test rejects. Missing keys read as empty text or 0.
std::vector<Entry> manifest() {
    QFile f(ZORVEK_ART_MANIFEST);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    std::vector<Entry> out;
    for (const QJsonValue& v : QJsonDocument::fromJson(f.readAll()).object().value("pictures").toArray()) {
        const QJsonObject o = v.toObject();
        out.push_back({o["name"].toString(), o["kind"].toString(), o["zone"].toString(), o["width"].toInt(),
                       o["height"].toInt(), o["frames"].toInt(), o["rows"].toInt()});
    }
    return out;
}

QImage embedded(const QString& name) {
    // A static local initialised through a comma expression, so the registration runs on the first
    // call only.
    static const bool ready = (zorvekInitEmbeddedResources(), true);
    (void)ready;
    return QImage(":/images/" + name + ".png");
}

TEST(Art, EveryPictureIsEmbeddedAtItsSizeInWholeFrames) {
    const auto pictures = manifest();
    ASSERT_FALSE(pictures.empty());
    for (const Entry& e : pictures) {
        SCOPED_TRACE(e.name.toStdString());
        const QImage img = embedded(e.name);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(e.width, e.height));
        ASSERT_GE(e.rows, 1);
        // Frames per row are rounded up. For example, 10 frames in 3 rows gives 4 per row, so the
        // width must divide by 4 and the height by 3.
        const int perRow = (e.frames + e.rows - 1) / e.rows;
        EXPECT_EQ(e.width % perRow, 0);
        EXPECT_EQ(e.height % e.rows, 0);
    }
}

TEST(Art, HeroSheetsHaveTheirFrameCountsIn64By49Frames) {
    const std::map<QString, int> counts = {
        {"idle", 8},   {"walk", 8},      {"run", 8},        {"jump", 3},      {"jumpend", 3},
        {"crouch", 6}, {"attack1", 5},   {"attack2", 6},    {"attackair", 5}, {"hit", 4},
        {"death", 6},  {"jump-back", 1}, {"jump-front", 1}, {"dust-jump", 5}, {"dust-land", 6}};
    std::map<QString, Entry> byName;
    for (const Entry& e : manifest())
        byName[e.name] = e;
    for (const auto& [base, frames] : counts)
        for (const QString& name : {base, base + "-left"}) {
            // Each base is checked in its "-left" version too, except the dust sheets and
            // jump-back and jump-front. "jump" and "jumpend" do not start with "jump-", so they
            // still get their left version checked.
            if (name.endsWith("-left") && (base.startsWith("dust") || base.startsWith("jump-")))
                continue;
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(byName.count(name));
            const Entry& e = byName[name];
            EXPECT_EQ(e.frames, frames);
            EXPECT_EQ(e.rows, 1);
            // A frame's width is the sheet width over the frame count. For example, an 8-frame
            // sheet 512 wide has frames 64 wide.
            const QSize frame(e.width / frames, e.height);
            if (base.startsWith("dust"))
                EXPECT_TRUE(frame.width() <= 96 && frame.height() <= 49);
            else
                EXPECT_EQ(frame, QSize(64, 49));
        }
}

// Ground pieces that stand side by side or one above the other must agree on which pixels are
// solid along the shared edge, or a gap shows.
TEST(Art, GroundTilesMeetWithoutGaps) {
    auto tile = [](const QImage& sheet, int n) {
        // Tiles are numbered from 1, eight to a sheet row. Tile 10 is therefore at column 1, row
        // 1, and is copied from (32, 32).
        return sheet.copy((n - 1) % 8 * 32, (n - 1) / 8 * 32, 32, 32);
    };
    const std::vector<std::pair<int, int>> sideBySide = {
        {1, 2},   {2, 2},   {2, 3},   {4, 2},   {2, 5},   {4, 5},   {5, 4},
        {6, 7},   {7, 7},   {7, 8},   {9, 10},  {10, 10}, {10, 11}, {10, 12},
        {12, 10}, {13, 10}, {14, 14}, {16, 16}, {33, 34}, {34, 34}, {34, 35}};
    const std::vector<std::pair<int, int>> stacked = {{1, 9},   {2, 10}, {3, 11},  {4, 12}, {5, 13},
                                                      {10, 10}, {9, 9},  {11, 11}, {14, 14}};
    for (const QString zone :
         {"foret", "village", "jungle", "grotte", "montagne", "desert", "chateau", "maison", "taverne"})
        for (const QString suffix : {"-tiles", "-tiles-back"}) {
            SCOPED_TRACE((zone + suffix).toStdString());
            const QImage sheet = embedded(zone + suffix);
            ASSERT_FALSE(sheet.isNull());
            // Compares the rightmost column of a with the leftmost column of b, row by row. Only
            // whether alpha is nonzero counts, not the colour.
            for (auto [a, b] : sideBySide)
                for (int y = 0; y < 32; ++y)
                    ASSERT_EQ(qAlpha(tile(sheet, a).pixel(31, y)) > 0, qAlpha(tile(sheet, b).pixel(0, y)) > 0)
                        << a << " beside " << b << " at row " << y;
            // The same check for stacked tiles: the bottom row of a against the top row of b,
            // column by column.
            for (auto [a, b] : stacked)
                for (int x = 0; x < 32; ++x)
                    ASSERT_EQ(qAlpha(tile(sheet, a).pixel(x, 31)) > 0, qAlpha(tile(sheet, b).pixel(x, 0)) > 0)
                        << a << " above " << b << " at column " << x;
        }
}

// A layer repeats side by side: the step in its silhouette from the last column to the first must be
// no larger than the steps found between neighbouring columns inside the picture.
TEST(Art, ParallaxLayersWrapLeftToRight) {
    // Gives the first row of a column with any alpha, or the image height for a fully transparent
    // column.
    auto topOf = [](const QImage& img, int x) {
        for (int y = 0; y < img.height(); ++y)
            if (qAlpha(img.pixel(x, y)) > 0)
                return y;
        return img.height();
    };
    for (const Entry& e : manifest()) {
        if (e.kind != "background")
            continue;
        SCOPED_TRACE(e.name.toStdString());
        const QImage img = embedded(e.name);
        ASSERT_FALSE(img.isNull());
        EXPECT_GE(img.width(), 640);
        int inner = 0;
        // inner ends as the largest jump of silhouette top between neighbouring columns. If the
        // tops inside change by at most 5 rows, the last and first columns may differ by at most
        // 5.
        for (int x = 0; x + 1 < img.width(); ++x)
            inner = std::max(inner, std::abs(topOf(img, x) - topOf(img, x + 1)));
        EXPECT_LE(std::abs(topOf(img, 0) - topOf(img, img.width() - 1)), inner);
    }
}

// Hashes each file's name, then its contents, in name order. Renaming, adding or changing a file
// changes the digest. An unreadable file gives an empty result.
QByteArray digestOf(const QString& dir) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& name : QDir(dir).entryList(QDir::Files, QDir::Name)) {
        QFile f(dir + "/" + name);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        hash.addData(name.toUtf8());
        hash.addData(f.readAll());
    }
    return hash.result();
}

TEST(Art, GeneratorGivesIdenticalFilesOnTwoRuns) {
    QTemporaryDir first, second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    for (const QTemporaryDir* dir : {&first, &second}) {
        QProcess p;
        p.start(ZORVEK_ARTGEN, {"--manifest", ZORVEK_ART_MANIFEST, "--out", dir->path()});
        // waitForFinished returns false if the bound passes first, which fails the test instead of
        // letting it hang.
        ASSERT_TRUE(p.waitForFinished(kGenerateurMaxMs));
        ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    EXPECT_EQ(QDir(first.path()).entryList(QDir::Files).size(),
              qsizetype(manifest().size() + 1)); // + images.qrc
    EXPECT_EQ(digestOf(first.path()), digestOf(second.path()));
}

TEST(Art, GeneratorRefusesAManifestWithAnUnsafeName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile bad(dir.path() + "/bad.json");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A manifest whose only picture name climbs out of the output folder with "../".
    bad.write(R"({"tileSize":32,"pictures":[{"name":"../escape","width":8,"height":8,"frames":1,"rows":1,)"
              R"("kind":"hud","zone":""}]})");
    bad.close();
    QProcess p;
    p.start(ZORVEK_ARTGEN, {"--manifest", bad.fileName(), "--out", dir.path() + "/out"});
    ASSERT_TRUE(p.waitForFinished(kGenerateurMaxMs));
    EXPECT_NE(p.exitCode(), 0);
    // "../escape" taken from dir/out would land at dir/escape.png, so that file must not exist
    // after the run.
    EXPECT_FALSE(QFile::exists(dir.path() + "/escape.png"));
}

} // namespace

#endif
