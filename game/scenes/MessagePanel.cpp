#include "game/scenes/MessagePanel.h"

namespace MessagePanel {

MessageBox* Build(engine::Transform& /*canvas*/)
{
    return nullptr;
}

} // namespace MessagePanel
