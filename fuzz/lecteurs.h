#pragma once

#include <QByteArray>

#include <span>

// The readers of outside text, each fed raw bytes as a fuzzer or a corpus file gives them. A reader
// returns false when one of its own promises broke (a round trip that changes what it read, a value
// outside its documented range); a crash or a sanitizer report is a fault as well.
namespace fuzz {

struct Lecteur {
    const char* nom; // also the fuzz target's name and its corpus folder
    bool (*lire)(const QByteArray& octets);
};

std::span<const Lecteur> lecteurs();

} // namespace fuzz
