#pragma once

#include <QString>

#include <cstdint>

// Scrambling of saved games: each 16-bit code unit of the text becomes its code plus an offset, in
// decimal, followed by one to three filler characters that are neither digits nor line breaks.
// It hides the text from a casual reader; it is no cipher and checks nothing.

// The offset every caller's two parameters give; always between 0 and 16383.
int decalageBrouillage(std::uint16_t cle1, std::int32_t cle2);

// Scrambles the text, its code units reversed first when `inverser` is set. Empty gives empty.
// The filler comes from the game's random generator, so two scramblings of a text differ.
QString encoderTexte(const QString& texte, std::uint16_t cle1, std::int32_t cle2, bool inverser);

// Unscrambles: every run of digits is one code unit, anything else separates runs, a run at the very
// end is dropped. A value outside 16 bits after the offset keeps its low 16 bits. False in *ok (and an
// empty text) when a run is too long for a 32-bit integer.
QString decoderTexte(const QString& texte, std::uint16_t cle1, std::int32_t cle2, bool inverser,
                     bool* ok = nullptr);

// `longueur` characters drawn uniformly from `alphabet` (empty when either is empty).
QString genererChaineAleatoire(int longueur, const QString& alphabet);
