#pragma once
// The boot scene's own content: the studio logo and its status line, and the sequence that leads to the title.

namespace BootScene {

/// Builds the logo, its animation, the status line and the MainLoading that plays them (the camera, the pool and
/// the hub come from the caller).
void Build();

} // namespace BootScene
