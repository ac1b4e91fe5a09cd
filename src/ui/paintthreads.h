#pragma once

namespace ui {

// Qt's raster engine splits large fills across the global thread pool. On a quiet screen that
// repaints a little every frame, the hand-offs cost more than the fills; during play the split helps.
// Quiet screens ask for one thread; play gives back the count the pool started with.
void setQuietPainting(bool quiet);

} // namespace ui
