/*
 * Plays a rewarded ad without an ad network: a load hands out an ad object after a wait, showing
 * it builds a full-screen card, and the card's countdown or close button ends the show through
 * Finish. An ad only moves forward through Loaded, Showing and Spent, and that state turns away a
 * second show or a second ending. The card holds a shared reference to its ad until the countdown
 * ends. Load results, the initialise callback and refused shows go through CallLater, while Finish
 * calls the reward and closed callbacks directly.
 */
#include "engine/ads/SimulatedRewardedAds.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace engine {
namespace {

class SimulatedAdCard;

// One simulated ad: loaded, then shown once, then spent.
class SimulatedRewardedAd final : public RewardedAd,
                                  public LifeOwner,
                                  public std::enable_shared_from_this<SimulatedRewardedAd> {
public:
    // Destroy can take an ad from Loaded straight to Spent.
    enum class State { Loaded, Showing, Spent };

    bool CanShowAd() const override { return state_ == State::Loaded; }
    void Show(std::function<void(const AdReward&)> onUserEarnedReward) override;
    void Destroy() override;
    /// Ends a show: with `isRewarded` the reward first, then the closed event.
    void Finish(bool isRewarded);

private:
    State state_ = State::Loaded;
    // Filled by Show and emptied by Finish or Destroy, so a show grants its reward at most once.
    std::function<void(const AdReward&)> onReward_;
    Ref<GameObject> card_;
};

// Counts the shown ad down in real time and ends it.
class SimulatedAdCard : public Component {
public:
    // Keeps the ad alive while the card counts down, even if the game lets go of its own
    // reference.
    std::shared_ptr<SimulatedRewardedAd> ad;
    Ref<Text> countdown;
    float secondsLeft = 5.0f;

    void ShowSecondsLeft()
    {
        if (countdown) {
            // Rounded up, so the label never reads 0 while time is left: 4.2 seconds shows as 5
            // and 0.3 as 1.
            countdown->SetText(fmt::format("Reward in {} s", static_cast<int>(std::ceil(secondsLeft))));
        }
    }

protected:
    void Update() override
    {
        secondsLeft -= Time::unscaledDeltaTime();
        if (secondsLeft <= 0.0f) {
            // Taken first: the finish destroys this card.
            std::shared_ptr<SimulatedRewardedAd> shown = std::move(ad);
            // Empty when an earlier Update already took the ad; then nothing is left to finish.
            if (shown) {
                shown->Finish(true);
            }
            return;
        }
        ShowSecondsLeft();
    }
};

RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size)
{
    auto& rect = object.AddComponent<RectTransform>();
    // One point serves as both anchors and as the pivot, so the size stays fixed and the position
    // is an offset from that point of the parent, as for the close button with {1, 1} and {-40,
    // -40}.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

Text& Label(GameObject& object, float fontSize, std::string text)
{
    auto& label = object.AddComponent<Text>();
    label.fontSize = fontSize;
    label.bold = true;
    label.richText = false;
    label.alignment = TextAnchor::MiddleCenter;
    label.SetText(std::move(text));
    return label;
}

// Everything hangs below the returned root, so destroying that one object takes the whole card
// down.
GameObject& BuildCard(const std::shared_ptr<SimulatedRewardedAd>& ad, float seconds)
{
    GameObject& root = GameObject::Create(std::string(SimulatedRewardedAds::kCardName));
    // A scene load during the show would otherwise take away the countdown that ends it.
    DontDestroyOnLoad(root);
    root.AddComponent<RectTransform>();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = 30000; // over every canvas of the game, the loading screen included
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler.matchWidthOrHeight = 0.5f;

    GameObject& backdrop = GameObject::Create("Backdrop", &root.transform());
    backdrop.AddComponent<RectTransform>().Stretch();
    auto& backdropImage = backdrop.AddComponent<Image>();
    backdropImage.color = {0.0f, 0.0f, 0.0f, 0.92f};
    backdropImage.raycastTarget = true; // the card takes every press while it shows

    GameObject& art = GameObject::Create("Art", &root.transform());
    Place(art, {0.5f, 0.5f}, {0.0f, 40.0f}, {1200.0f, 675.0f});
    auto& artImage = art.AddComponent<Image>();
    artImage.sprite = "ad_card";
    artImage.preserveAspect = true;
    artImage.raycastTarget = false;

    GameObject& title = GameObject::Create("Title", &root.transform());
    Place(title, {0.5f, 1.0f}, {0.0f, -60.0f}, {1200.0f, 90.0f});
    Label(title, 56.0f, "Advertisement");

    GameObject& countdownObject = GameObject::Create("Countdown", &root.transform());
    Place(countdownObject, {0.5f, 0.0f}, {0.0f, 60.0f}, {800.0f, 80.0f});
    Text& countdown = Label(countdownObject, 44.0f, "");

    GameObject& close = GameObject::Create(std::string(SimulatedRewardedAds::kCloseName), &root.transform());
    Place(close, {1.0f, 1.0f}, {-40.0f, -40.0f}, {96.0f, 96.0f});
    auto& closeImage = close.AddComponent<Image>();
    closeImage.sprite = "ad_close";
    auto& closeButton = close.AddComponent<Button>();
    // Weak, so the button adds no ownership of the ad. A press after the show has ended finds
    // either no ad or one whose state makes Finish return.
    const std::weak_ptr<SimulatedRewardedAd> weak = ad;
    closeButton.onClick.Add([weak] {
        if (const auto shown = weak.lock()) {
            shown->Finish(false);
        }
    });

    auto& card = root.AddComponent<SimulatedAdCard>();
    card.ad = ad;
    card.countdown = &countdown;
    card.secondsLeft = seconds;
    // Fills the label at once; it was created empty, and Update writes to it only after taking off
    // its first step.
    card.ShowSecondsLeft();
    return root;
}

// Only a loaded ad opens a card. In any other state the reward callback is dropped uncalled and
// the failed event is raised at a later frame.
void SimulatedRewardedAd::Show(std::function<void(const AdReward&)> onUserEarnedReward)
{
    if (state_ != State::Loaded) {
        // The waiting call does not keep the ad alive, and Life() drops it once Destroy has marked
        // the ad dead.
        const std::weak_ptr<SimulatedRewardedAd> weak = weak_from_this();
        RewardedAds::CallLater(
            [weak] {
                if (const auto ad = weak.lock()) {
                    ad->OnAdFullScreenContentFailed.InvokeIfAny(AdError{"the ad was already shown or destroyed"});
                }
            },
            Life());
        return;
    }
    state_ = State::Showing;
    onReward_ = std::move(onUserEarnedReward);
    // shared_from_this needs the ad to be owned by a shared_ptr already, which Load sees to with
    // make_shared.
    card_ = &BuildCard(shared_from_this(), Settings::Current().simulatedAdSeconds);
}

void SimulatedRewardedAd::Finish(bool isRewarded)
{
    // The countdown and the close button can both get here; the first one sets Spent before any
    // callback runs, so a second or nested call stops at this test.
    if (state_ != State::Showing) {
        return;
    }
    state_ = State::Spent;
    if (GameObject* card = card_.Get()) {
        engine::Destroy(*card);
    }
    card_.Reset();
    // Kept alive through the callbacks, which may drop the game's last reference.
    const std::shared_ptr<SimulatedRewardedAd> self = shared_from_this();
    if (isRewarded && onReward_) {
        // Moved out before the call, because the callback may call Destroy, which clears onReward_
        // and would otherwise destroy the function while it runs.
        const auto reward = std::move(onReward_);
        reward(AdReward{"reward", 1.0});
    }
    onReward_ = nullptr;
    // The reward callback may have destroyed the ad, and a destroyed ad raises nothing more.
    if (IsAlive()) {
        OnAdFullScreenContentClosed.InvokeIfAny();
    }
}

// Takes down a card that is still showing, with neither reward nor closed event. MarkDead also
// silences a failure that is still waiting to be raised.
void SimulatedRewardedAd::Destroy()
{
    if (GameObject* card = card_.Get()) {
        engine::Destroy(*card);
    }
    card_.Reset();
    state_ = State::Spent;
    onReward_ = nullptr;
    MarkDead();
}

} // namespace

void SimulatedRewardedAds::SetRaiseAdEventsOnMainLoop(bool /*isMainLoop*/) { }

// Tied to the service's own life: a callback still waiting when the service dies is dropped, here
// and in Load.
void SimulatedRewardedAds::Initialize(std::function<void()> onComplete) { CallLater(std::move(onComplete), Life()); }

void SimulatedRewardedAds::Load(const std::string& adUnitId, const AdRequest& /*request*/, AdLoadCallback onLoaded)
{
    if (adUnitId.empty()) {
        CallLater([onLoaded = std::move(onLoaded)] { onLoaded(nullptr, AdError{"no ad unit id is set"}); }, Life());
        return;
    }
    // The ad is made only when the wait is over and is handed straight to the callback; if the
    // callback does not keep it, it is freed right after.
    CallLater([onLoaded = std::move(onLoaded)] { onLoaded(std::make_shared<SimulatedRewardedAd>(), std::nullopt); },
        Life(), kLoadSeconds);
}

} // namespace engine
