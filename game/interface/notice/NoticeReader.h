#pragma once
// The notice board: the reader object whose panel shows the downloaded notices.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class NoticeReader : public engine::Component {
public:
    /// The board's panel, scaled open and closed along X.
    engine::Ref<engine::GameObject> noticeBoard;
};
