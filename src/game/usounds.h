#pragma once

#include <QString>

namespace ui {
class MediaPlayer;
}

// Sound files live in the folder "sons" beside the executable, as <name>.mp3.
// Callers test the music and sound-effect options before calling.

// Points the player at the sound; a missing file leaves the player as it was.
void chargerSon(ui::MediaPlayer* lecteur, const QString& nom);
// Plays a sound effect from its beginning, cutting short its previous playing.
void jouerSon(ui::MediaPlayer* lecteur, float volume);
// Restarts a music that has stopped; called every step, it keeps the music looping.
void jouerMusique(ui::MediaPlayer* lecteur, float volume);

// The sound names the game uses.
namespace nomsSons {
inline constexpr const char* saut = "phaseJump1";
inline constexpr const char* diamant = "coin2";
inline constexpr const char* nourriture = "upgrade1";
inline constexpr const char* vie = "upgrade2";
inline constexpr const char* console = "upgrade5";
inline constexpr const char* toucheJoueur = "impactPunch_medium_000";
inline constexpr const char* toucheEnnemi = "impactPlate_light_004";
inline constexpr const char* ennemiMeurt = "hit5";
inline constexpr const char* coup = "woosh2";
inline constexpr const char* tomber = "fall2";
inline constexpr const char* joueurMeurt = "fall5";
inline constexpr const char* musiqueBoss = "BossTheme";
inline constexpr const char* musiqueGameOver = "GameOver";
inline constexpr const char* musiqueBonus = "Flowing-Rocks";
inline constexpr const char* musiqueIntro = "Intro_Theme";
inline constexpr const char* musiqueMenu = "Drumming-Sticks";
inline constexpr const char* musiqueHistoire = "WackyWaiting";
inline constexpr const char* clic = "click1";
} // namespace nomsSons

inline constexpr float volumeSon = 0.9f;
inline constexpr float volumeMusique = 0.7f;
