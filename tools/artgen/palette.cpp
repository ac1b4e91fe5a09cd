/*
 * Maps a zone name to its fixed colour set. The table is a function-local static built once, on
 * the first call. Its entries list colours in the field order of ZonePalette and end with the
 * interior flag, which is true only for maison and taverne.
 */
#include "palette.h"

#include <map>

const ZonePalette& zonePalette(const QString& zone) {
    static const std::map<QString, ZonePalette> table = {
        {"foret",
         {hex(0x5fa8e0), hex(0xcdeaf2), hex(0x6f9fb0), hex(0x2f5a48), hex(0x5cae3c), hex(0x8a5a36),
          hex(0x7d8a84), hex(0xa8703c), hex(0x3d8a3a), hex(0xf0d040), hex(0xe0607a), hex(0x1c3048), false}},
        {"village",
         {hex(0x78b8f0), hex(0xf4e8c8), hex(0x8aa8c0), hex(0x4a6a50), hex(0x7cc048), hex(0xa06a3e),
          hex(0xb0a28c), hex(0xb47a44), hex(0x4f9a40), hex(0xe85a4a), hex(0xf0e070), hex(0x24304c), false}},
        {"jungle",
         {hex(0x48a0a8), hex(0xc8f0b0), hex(0x4a8a78), hex(0x1e5038), hex(0x3ca83a), hex(0x7a3e2a),
          hex(0x6e8468), hex(0x8c5a30), hex(0x2a8040), hex(0xf07830), hex(0xc048c0), hex(0x102c30), false}},
        {"grotte",
         {hex(0x10121e), hex(0x2a2440), hex(0x2c2a48), hex(0x1c1a30), hex(0x7a7896), hex(0x4a4660),
          hex(0x5c5a74), hex(0x8a6440), hex(0x4a7a6a), hex(0x58e0f0), hex(0xd070f0), hex(0x0a0a18), false}},
        {"montagne",
         {hex(0x4a80d0), hex(0xd8e8f8), hex(0x90a8d0), hex(0x4a5878), hex(0xf4f8ff), hex(0x6e7284),
          hex(0x8a8ea0), hex(0x9a6a48), hex(0x2e6a58), hex(0xe04848), hex(0x60c0f0), hex(0x202c50), false}},
        {"desert",
         {hex(0xe89a50), hex(0xfde8a8), hex(0xd0a070), hex(0x9a6040), hex(0xf2cf78), hex(0xc88850),
          hex(0xd8a868), hex(0x9a6a40), hex(0x6a9a3c), hex(0x4ab0c0), hex(0xe05040), hex(0x4a3050), false}},
        {"chateau",
         {hex(0x2a2050), hex(0xb0607a), hex(0x4a3a66), hex(0x2a2038), hex(0x9a98a8), hex(0x5a5468),
          hex(0x7a7488), hex(0x7a4e34), hex(0x3e6a4a), hex(0xc03040), hex(0xf0c040), hex(0x14102a), false}},
        {"maison",
         {hex(0x6a4a36), hex(0x9a7454), hex(0x8a6a50), hex(0x5a4030), hex(0xc08a50), hex(0x8a7a6a),
          hex(0xa89880), hex(0xa86c3a), hex(0x4f8a40), hex(0xe8c050), hex(0xd05048), hex(0x2a1e24), true}},
        {"taverne",
         {hex(0x4a3028), hex(0x7a5038), hex(0x6a4a3a), hex(0x3a2822), hex(0x9a6438), hex(0x6a5e58),
          hex(0x8a7e70), hex(0x8a5430), hex(0x4f7a40), hex(0xf0b040), hex(0xc03838), hex(0x1e1418), true}},
    };
    // An unknown or empty zone falls back to the foret colours, so shared pictures with no zone
    // still get a palette. The returned reference points into the static table and stays valid for
    // the rest of the program.
    const auto it = table.find(zone);
    return it != table.end() ? it->second : table.at("foret");
}
