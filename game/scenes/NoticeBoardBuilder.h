#pragma once
// Builds the notice board on the HUD canvas and the hub's one CSV reader.

#include "engine/core/GameObject.h"

class NoticeReader;

namespace NoticeBoardBuilder {

/// The board (hidden, its panel folded along X) on `canvas`, and the CSV reader on an object under `hub` that
/// stays active for the whole run, so a reader is enabled whenever the board fetches.
NoticeReader& Build(engine::Transform& canvas, engine::Transform& hub);

/// Fills a row from the board's row template (what NoticeReader::listItem builds).
void BuildRow(engine::GameObject& root);

} // namespace NoticeBoardBuilder
