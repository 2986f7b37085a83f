#pragma once
// The base editor's message line and gold check, on the same object as the map cursor.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Tasks.h"
#include "game/core/LocalizeView.h"

#include <cstdint>
#include <functional>
#include <string>

class MapUtil : public engine::Component {
public:
    /// The message line, showing entries of the "Map Item" table.
    engine::Ref<LocalizeView> messageText;

    /// Shows entry `_message` of "Map Item" on the message line for 3 s (game time), then the entry "Null"; a
    /// message still showing is replaced. With `isSound` the notification sound plays first.
    void MessageText(const std::string& _message, bool isSound);
    /// Takes `gold` from the player when they hold that much (true); otherwise the attention sound and "gold_lack"
    /// (false).
    bool CreateGoldCheck(int64_t gold);
    /// The item window closed: the cursor on this object forgets its selection flags.
    void ItemWindowCloseCheck();
    /// What `ItemWindowCloseCheck` runs: the cursor on this object hands in its own when it wakes.
    std::function<void()> itemWindowCloseHandler;

    /// The key shown last (for tests and logs); "Null" once a message has run out.
    const std::string& shownKey() const { return shownKey_; }

private:
    engine::Routine MessageRoutine(std::string key);
    void Show(const std::string& key);

    engine::RoutineHandle message_;
    std::string shownKey_;
};
