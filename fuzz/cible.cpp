// The libFuzzer entry of one reader, named at build time by ZORVEK_FUZZ_CIBLE.
#include "fuzz/lecteurs.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Finds the reader whose name equals the build-time ZORVEK_FUZZ_CIBLE; if none matches, the run
// aborts on the first input.
const fuzz::Lecteur& cible() {
    for (const fuzz::Lecteur& l : fuzz::lecteurs())
        if (std::strcmp(l.nom, ZORVEK_FUZZ_CIBLE) == 0)
            return l;
    std::fprintf(stderr, "no reader named %s\n", ZORVEK_FUZZ_CIBLE);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    // Because this is static, the lookup runs once per process.
    static const fuzz::Lecteur& lecteur = cible();
    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    // A false return means a broken property, not a rejected input; aborting makes libFuzzer keep
    // the input as a crash.
    if (!lecteur.lire(octets)) {
        std::fprintf(stderr, "%s: a promise of the reader broke\n", lecteur.nom);
        std::abort();
    }
    return 0;
}
