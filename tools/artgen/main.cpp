// Draws every picture of the manifest into a folder, with the resource list that embeds them and
// a contact sheet for review. Same manifest, same bytes: nothing here reads the clock.

#include "draw.h"
#include "font.h"
#include "manifest.h"
#include "pixel.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

namespace {

// Holds the command-line settings. manifest and out are required, and the other two stay empty
// when not given.
struct Options {
    QString manifest;
    QString out;
    QString contactSheet;
    QString only; // draw only pictures whose name starts with this
};

bool parseArgs(int argc, char** argv, Options& o) {
    // Arguments are read as key and value pairs after the program name, and an unknown key fails
    // at once.
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString key = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (key == "--manifest")
            o.manifest = value;
        else if (key == "--out")
            o.out = value;
        else if (key == "--contact-sheet")
            o.contactSheet = value;
        else if (key == "--only")
            o.only = value;
        else
            return false;
    }
    // argc must be odd, so a trailing key without a value is rejected. "--manifest m.json --out
    // dir" gives argc = 5 and passes.
    return argc % 2 == 1 && !o.manifest.isEmpty() && !o.out.isEmpty();
}

// Writes images.qrc, listing each drawn picture under the alias images/<name>.png. QSaveFile
// writes to a temporary file, and commit replaces the old list only if every write succeeded.
// Names need no XML escaping because the manifest only admits lower-case letters, digits and
// hyphens.
bool writeQrc(const QString& dir, const std::vector<Picture>& pictures) {
    QSaveFile file(dir + "/images.qrc");
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream s(&file);
    s << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const Picture& p : pictures)
        s << "  <file alias=\"images/" << p.name << ".png\">" << p.name << ".png</file>\n";
    s << "</qresource>\n</RCC>\n";
    s.flush();
    return file.commit();
}

// Every picture at 1x under its name, on a checker that shows transparency.
QImage contactSheet(const std::vector<Picture>& pictures, const std::vector<QImage>& images) {
    const int width = 1400, gap = 10, label = 11;
    std::vector<QPoint> at;
    // The cells flow left to right, each advancing at least 60 px. A new row starts when the next
    // image would pass the right margin, except for the first image in a row, so a wide image is
    // still placed.
    int x = gap, y = gap, rowH = 0;
    for (const QImage& img : images) {
        const int w = std::max(img.width(), textWidth("x", 1) * 1);
        if (x + w > width - gap && x > gap) {
            x = gap;
            y += rowH + gap;
            rowH = 0;
        }
        at.push_back({x, y});
        x += std::max(w, 60) + gap;
        // The row height is the tallest image in the row plus the 11-px label band.
        rowH = std::max(rowH, img.height() + label);
    }
    QImage sheet(width, y + rowH + gap, QImage::Format_ARGB32);
    // An 8-px checker in two greys makes transparent pixels visible.
    for (int j = 0; j < sheet.height(); ++j)
        for (int i = 0; i < sheet.width(); ++i)
            sheet.setPixel(i, j, ((i / 8 + j / 8) % 2) ? hex(0x3a3a44) : hex(0x44444e));
    for (size_t k = 0; k < images.size(); ++k) {
        drawText(sheet, at[k].x(), at[k].y(), pictures[k].name, hex(0xf0f0c0));
        stamp(sheet, images[k], at[k].x(), at[k].y() + label);
    }
    return sheet;
}

} // namespace

// Exits with 2 for bad arguments and 1 for any load, write or drawing failure. A picture drawn at
// the wrong size is reported and skipped, so the rest are still written. It is left out of
// images.qrc and the contact sheet, and the run ends with 1. A failed file write stops the run at
// once.
int main(int argc, char** argv) {
    Options o;
    if (!parseArgs(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: artgen --manifest FILE --out DIR [--contact-sheet FILE] [--only PREFIX]\n");
        return 2;
    }
    Manifest manifest;
    QString error;
    if (!loadManifest(o.manifest, manifest, error)) {
        std::fprintf(stderr, "artgen: %s\n", qPrintable(error));
        return 1;
    }
    if (!QDir().mkpath(o.out)) {
        std::fprintf(stderr, "artgen: cannot create %s\n", qPrintable(o.out));
        return 1;
    }
    std::vector<Picture> drawn;
    std::vector<QImage> images;
    int failures = 0;
    for (const Picture& p : manifest.pictures) {
        // --only filters pictures by name prefix, so images.qrc then lists only the filtered
        // pictures.
        if (!o.only.isEmpty() && !p.name.startsWith(o.only))
            continue;
        const QImage img = drawPicture(p);
        // The drawn image must match the manifest's width and height exactly.
        if (img.isNull() || img.width() != p.width || img.height() != p.height) {
            std::fprintf(stderr, "artgen: no picture of %d x %d for \"%s\"\n", p.width, p.height,
                         qPrintable(p.name));
            ++failures;
            continue;
        }
        if (!img.save(o.out + "/" + p.name + ".png", "PNG")) {
            std::fprintf(stderr, "artgen: cannot write %s.png\n", qPrintable(p.name));
            return 1;
        }
        drawn.push_back(p);
        images.push_back(img);
    }
    if (!writeQrc(o.out, drawn)) {
        std::fprintf(stderr, "artgen: cannot write images.qrc\n");
        return 1;
    }
    if (!o.contactSheet.isEmpty() && !contactSheet(drawn, images).save(o.contactSheet, "PNG")) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(o.contactSheet));
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
