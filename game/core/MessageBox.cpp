/*
 * Fills the panel's lines for one of two message forms and then runs a timed coroutine that opens,
 * holds, closes and hides it. The active state of the panel body doubles as the busy flag, which
 * decides whether a plain message is dropped or a gold message queued. When a show ends, the
 * coroutine starts the next queued message itself, so the queue drains in arrival order.
 */
#include "game/core/MessageBox.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/LocalizeView.h"
#include "game/core/Util.h"

#include <algorithm>

namespace {

constexpr const char* kNoticeIcon = "notice_icon";
constexpr size_t kRowLength = 6;
constexpr size_t kMaxRows = 4;
constexpr float kRowHeight = 64.0f;
constexpr float kRowPitch = 84.0f;

void SetShown(const engine::Ref<LocalizeView>& line, bool isShow) { line->gameObject().SetActive(isShow); }

void Localize(const engine::Ref<LocalizeView>& line, const std::string& key)
{
    line->LocalizeTextString(std::string(Util::uiTable), key);
}

} // namespace

void MessageBox::Start()
{
    // The HUD parts built after the panel would draw over it; the loading screen still covers everything.
    transform().SetAsLastSibling();
    if (GameManager::HasInstance()) {
        const engine::Ref<engine::GameObject>& loading = GameManager::Instance().loadingImage;
        // Sibling order ranks only children of the same parent, so the loading screen is moved
        // only when it shares the panel's. It has to move after the panel to end up last.
        if (loading && loading->transform().parent() == transform().parent()) {
            loading->transform().SetAsLastSibling();
        }
    }
}

bool MessageBox::IsBusy() const { return mainBody->activeSelf(); }

std::optional<float> MessageBox::ItemAreaHeight(size_t count)
{
    if (count > kRowLength * kMaxRows) {
        return std::nullopt;
    }
    // Rounds up to full rows, with at least one row for an empty list. For 13 icons: (13 + 5) / 6
    // = 3 rows, so 64 + 2 * 84 = 232.
    const size_t rows = std::max<size_t>(1, (count + kRowLength - 1) / kRowLength);
    return kRowHeight + kRowPitch * static_cast<float>(rows - 1);
}

void MessageBox::MessageText(const std::string& image, const std::string& title, const std::string& messageKey)
{
    // Checked before any line is touched, so the message on screen keeps its texts and icon.
    if (IsBusy()) {
        GameManager::Instance().PlaySound(static_cast<int>(Util::SoundName::SpaceMenuOpen));
        return;
    }
    imageIcon->sprite = image.empty() ? atlas.GetSprite(kNoticeIcon) : image;
    SetHeaderShown(true);
    imageIcon->gameObject().SetActive(true);
    Localize(titleText, title);
    SetShown(titleText, true);
    const bool hasMessage = messageKey.find("null") == std::string::npos;
    if (hasMessage) {
        Localize(messageText, messageKey);
    }
    ViewActive(false, hasMessage);
    // No line of the other form may be left over from an earlier show.
    ViewActive(true, false);
    HideItems();
    MessageBoxView(false).Forget();
}

void MessageBox::MessageBoxGold(const std::string& image, const std::string& title, const std::string& info,
    int64_t gold, std::optional<std::vector<std::string>> images)
{
    // The message is stored by value because it may wait in the queue long after the caller's
    // strings are gone.
    GoldMessage message{image, title, info, gold, std::move(images)};
    if (IsBusy()) {
        // Overlapping the running show would let its close cut this one short; it waits its turn instead.
        pending_.push_back(std::move(message));
        return;
    }
    ShowGold(message);
}

void MessageBox::ShowGold(const GoldMessage& message)
{
    // The icon, the title and their row appear together or not at all, depending on the image name
    // alone.
    const bool hasImage = !message.image.empty();
    SetHeaderShown(hasImage);
    imageIcon->gameObject().SetActive(hasImage);
    if (hasImage) {
        imageIcon->sprite = message.image;
        Localize(titleText, message.title);
    }
    SetShown(titleText, hasImage);
    // Hides the plain form's message line, which an earlier show may have left active.
    ViewActive(false, false);

    Localize(infoText, message.info);
    SetShown(infoText, true);
    // With an amount of 0 or less the label keeps its old text, but it is hidden below.
    const bool hasGold = message.gold > 0;
    if (hasGold) {
        goldText->SetText("<#FFAF00>" + GameManager::GoldTextConvert(message.gold) + "</color>");
    }
    goldText->gameObject().SetActive(hasGold);

    // A missing list hides the item area, while an empty list still shows it at the height of one
    // row.
    if (message.images) {
        ShowItems(*message.images);
    } else {
        HideItems();
    }
    MessageBoxView(true).Forget();
}

void MessageBox::ShowItems(const std::vector<std::string>& images)
{
    // Above 24 icons there is no height, and the area keeps the size it had.
    if (const std::optional<float> height = ItemAreaHeight(images.size())) {
        itemListBody->sizeDelta = {kItemAreaWidth, *height};
    }
    if (images.size() > itemImage.size()) {
        engine::Log::Warn(
            "MessageBox: {} item icons for {} cells; the rest are left out", images.size(), itemImage.size());
    }
    itemListBody->gameObject().SetActive(true);
    // Walks the cells and not the images, so surplus images are ignored and cells left over from a
    // longer list are hidden.
    for (size_t k = 0; k < itemImage.size(); ++k) {
        const bool isShown = k < images.size();
        if (isShown) {
            itemImage[k]->sprite = images[k];
        }
        itemImage[k]->gameObject().SetActive(isShown);
    }
}

void MessageBox::HideItems()
{
    for (const engine::Ref<engine::Image>& cell : itemImage) {
        cell->gameObject().SetActive(false);
    }
    itemListBody->gameObject().SetActive(false);
}

void MessageBox::SetHeaderShown(bool isShow)
{
    if (headerRow) {
        headerRow->SetActive(isShow);
    }
}

void MessageBox::ViewActive(bool isGold, bool isShow)
{
    if (isGold) {
        SetShown(infoText, isShow);
        goldText->gameObject().SetActive(isShow);
    } else {
        SetShown(messageText, isShow);
    }
}

// One show takes 0.3 + 3 + 0.3 + 0.5 = 4.1 seconds of game time, and the panel counts as busy
// throughout. The lines must be set before the call, since only the form is passed in.
engine::Task<void> MessageBox::MessageBoxView(bool isGold)
{
    GameManager& hub = GameManager::Instance();
    engine::Transform& body = mainBody->transform();
    mainBody->SetActive(true);
    hub.PlaySound(static_cast<int>(Util::SoundName::SpaceMenuOpen));
    // Ends any tween still running on the body, which would otherwise compete with the opening one
    // for the scale.
    engine::TweenManager::Current().Kill(&body);
    const engine::Tween open = engine::Tweens::ScaleY(body, 1.0f, kTweenSeconds);
    co_await open.AwaitCompletion();

    const engine::WaitForSeconds stay{kStaySeconds};
    co_await stay;

    hub.PlaySound(static_cast<int>(Util::SoundName::SpaceMenuClose));
    const engine::Tween close = engine::Tweens::ScaleY(mainBody->transform(), 0.0f, kTweenSeconds);
    co_await close.AwaitCompletion();
    // The lines are cleared only once the panel has shrunk to zero height, so the player never
    // sees them vanish.
    if (isGold) {
        ViewActive(true, false);
    }
    HideItems();

    const engine::WaitForSeconds hide{kHideSeconds};
    co_await hide;
    // From here on the panel is no longer busy, unless a queued message reopens it just below.
    mainBody->SetActive(false);

    if (!pending_.empty()) {
        // Taken off the queue before it is shown, so the show that follows finds only the messages
        // behind it. The local copy may end with this coroutine, because ShowGold uses it up
        // before returning.
        const GoldMessage next = std::move(pending_.front());
        pending_.pop_front();
        ShowGold(next);
    }
}
