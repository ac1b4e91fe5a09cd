#pragma once

namespace ui {

// Hands the memory the allocator holds free back to the system: after a screen lets go of megabytes in
// small pieces (zoomed copies, level objects), those pieces would otherwise stay resident between the
// ones still in use until the same sizes are asked for again.
void returnFreedMemory();

} // namespace ui
