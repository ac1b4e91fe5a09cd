#pragma once

// The hero's movement, shared by the game and the route check so that both move him alike. Speeds are
// level pixels per 16 ms tick; a negative vertical speed goes up. Gravity is the level's own setting.
namespace mouvementJoueur {

inline constexpr float vitesseXMax = 3.5f;              // walking
inline constexpr float vitesseXMaxCourt = 6.0f;         // running, with the boots
inline constexpr float vitesseXMaxEnMontee = 2.0f;      // walking up a slope
inline constexpr float vitesseXMaxEnMonteeCourt = 3.0f; // running up a slope
inline constexpr float vitesseYMax = 12.0f;             // gravity adds no more past this falling speed
inline constexpr float saut = -13.0f;                   // take-off of a jump
inline constexpr float sautCourse = -17.0f;             // take-off of a running jump (boots)
inline constexpr float sautPlan = -13.0f;               // take-off of a jump to the other plane
inline constexpr double friction = 0.1;                 // taken off the horizontal speed each tick

// The hero's image; his hit box is the level's own setting.
inline constexpr double largeurJoueur = 96;
inline constexpr double hauteurJoueur = 49;
// Seconds of a plane switch, while which blocking decor does not hold him.
inline constexpr double dureeBasculePlan = 0.2;

} // namespace mouvementJoueur
