#pragma once
// The game's one timed message panel: it grows open, stays three seconds and closes by itself.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class LocalizeView;

/// Two forms share the panel: a plain message (icon, title, optional message line), refused while the panel is
/// busy, and a gold-and-items message (information line, gold amount, item icons), which is never refused but
/// waits for the running show to end. All keys are entries of the "UI Table" string table.
class MessageBox : public engine::Component {
public:
    /// Seconds of game time the panel takes to open and to close.
    static constexpr float kTweenSeconds = 0.3f;
    /// Seconds of game time the open panel stays on screen.
    static constexpr float kStaySeconds = 3.0f;
    /// Seconds of game time between the end of the close and the panel being hidden.
    static constexpr float kHideSeconds = 0.5f;
    /// Width of the item row area; the height follows the number of rows of six.
    static constexpr float kItemAreaWidth = 490.0f;

    /// The panel; shown while a message is on screen, vertical scale 0 when closed.
    engine::Ref<engine::GameObject> mainBody;
    engine::Ref<engine::Image> imageIcon;
    /// The row holding the icon and the title, hidden with them; may be left empty.
    engine::Ref<engine::GameObject> headerRow;
    engine::Ref<LocalizeView> titleText;
    /// Information line of the gold-and-items form.
    engine::Ref<LocalizeView> infoText;
    /// Gold line of the gold-and-items form.
    engine::Ref<engine::Text> goldText;
    /// Message line of the plain form.
    engine::Ref<LocalizeView> messageText;
    /// Standard icons; holds "notice_icon".
    engine::SpriteAtlas atlas;
    /// The row area of item icons.
    engine::Ref<engine::RectTransform> itemListBody;
    /// The item icon cells in display order.
    std::vector<engine::Ref<engine::Image>> itemImage;

    /// The plain form. `image` is a sprite name, empty for the atlas's "notice_icon"; `title` and `messageKey`
    /// are keys, and a `messageKey` containing "null" leaves out the message line. While the panel is busy the
    /// message is dropped with the menu-open sound.
    void MessageText(const std::string& image, const std::string& title, const std::string& messageKey);
    /// The gold-and-items form. `image` is a sprite name, empty for no icon and no title line; `info` is a key;
    /// `gold` above 0 shows the amber gold line; `images` are item sprite names (none: no item area; empty: an
    /// empty row). Shown at once when the panel is free, else queued until the running show (and the ones
    /// queued before it) has ended.
    void MessageBoxGold(const std::string& image, const std::string& title, const std::string& info, int64_t gold,
        std::optional<std::vector<std::string>> images);
    /// Shows or hides the lines of one form: the message line of the plain form, or the information and gold
    /// lines of the gold-and-items form.
    void ViewActive(bool isGold, bool isShow);

    /// From the start of a show until the panel is hidden again.
    bool IsBusy() const;
    /// Gold-and-items messages waiting for the running show to end.
    size_t PendingCount() const { return pending_.size(); }
    /// Height of the item area for `count` icons (64 for up to six, 84 more per further row of six); nothing
    /// above 24, where the area keeps its size.
    static std::optional<float> ItemAreaHeight(size_t count);

protected:
    void Start() override;

private:
    struct GoldMessage {
        std::string image;
        std::string title;
        std::string info;
        int64_t gold = 0;
        std::optional<std::vector<std::string>> images;
    };

    /// Sets every line for a gold-and-items message and starts its show.
    void ShowGold(const GoldMessage& message);
    void ShowItems(const std::vector<std::string>& images);
    void HideItems();
    /// The timed show used by both forms: open, stay, close, hide; then the next queued message.
    engine::Task<void> MessageBoxView(bool isGold);

    void SetHeaderShown(bool isShow);

    std::deque<GoldMessage> pending_;
};
