#pragma once
// A line or block of interface text.

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }

    float fontSize = 36.0f;
    bool bold = false;
    /// Rich-text markup in the text is read as markup; switched off for text from outside.
    bool richText = true;

private:
    std::string text_;
};

} // namespace engine
