// The pause and its menu.
#include "game/tfmain.h"

void TfMain::basculerPause(bool /*avecImage*/) {}
void TfMain::imgMusicsClick() {}
void TfMain::imgSoundClick() {}
void TfMain::imgJoypadClick() {}
void TfMain::imgFPSClick() {}
