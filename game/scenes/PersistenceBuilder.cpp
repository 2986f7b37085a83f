#include "game/scenes/PersistenceBuilder.h"

namespace PersistenceBuilder {

void Build(engine::Transform& /*hub*/, GameManager& /*manager*/) {}

} // namespace PersistenceBuilder
