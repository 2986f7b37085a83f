#pragma once
// The title scene's own content: the landing field with its gate, office and robot, the title theme, the sequence
// its timeline starts, and the title's interface (the name, Play and the settings button).

namespace TitleScene {

/// Builds everything but the camera, the pool and the hub, which come from the caller.
void Build();

} // namespace TitleScene
