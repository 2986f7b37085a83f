#pragma once
// One row of the notice board: its date, title, two short lines, and a body that opens and closes on a tap.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

class NoticeItem : public engine::Component {
public:
    engine::Ref<engine::Text> noticeDate;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> content1;
    engine::Ref<engine::Text> content2;
    /// The body, shown while the row is open.
    engine::Ref<engine::Text> noticeText;
    /// The row's bottom image, shown together with the body.
    engine::Ref<engine::GameObject> space;
    /// The body is open.
    bool isButtonCheck = false;

    /// Fills the five texts of the row.
    void NoticeInfo(std::string date, std::string title, std::string content1, std::string content2, std::string text);
    /// Opens the body when it is closed, closes it when it is open; bound to the row's button.
    void InfoView();
};
