#pragma once
// A star of the conquest map: its link lines, its point label, its conquered mark, its visibility as the camera
// moves, and the tap that flies the camera to it and opens the information box.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tasks/Task.h"
#include "game/core/interfaces/IStarLink.h"

#include <string>
#include <string_view>
#include <vector>

struct SeizeStarData;
class StarUiBox;

class StarLink : public engine::Component, public IStarLink {
public:
    /// The star picture: shown and hidden with the camera, and the parent of the link lines.
    engine::Ref<engine::SpriteRenderer> startImage;
    /// Labels shown and hidden together with the picture.
    std::vector<engine::Ref<engine::GameObject>> textObj;
    /// The stars this star draws a line to.
    std::vector<engine::Ref<engine::GameObject>> starLinks;
    /// The player's own star, never selected.
    bool isOrveilCheck = false;
    engine::Ref<StarUiBox> uiBox;
    /// The star's data; none for the own star.
    const SeizeStarData* starData = nullptr;
    /// The point under the star.
    engine::Ref<engine::TextMesh> pointText;
    /// Holds the conquered marks "Occupu-en", "Occupu-jp", "Occupu-kr" and "Occupu-sp".
    engine::SpriteAtlas spriteAtlas;
    /// Shows the conquered mark.
    engine::Ref<engine::SpriteRenderer> occupuText;

    /// The star is conquered.
    bool isOccupuCheck = false;
    /// The language the mark was last set for.
    std::string beforeLanguage;
    /// The line made last.
    engine::Ref<engine::LineRenderer> lineRenderer;
    /// Camera height at the last visibility check.
    float y = 0.0f;
    /// A camera move to this star is under way.
    bool isMovingCheck = false;

    /// The visible window of camera heights around the star.
    static constexpr float belowStar = 6.0f;
    static constexpr float aboveStar = 11.0f;
    static constexpr float lineWidth = 0.08f;
    static constexpr float moveSeconds = 0.5f;

    /// The world tap.
    void StarClick() override;
    /// Sets the conquered mark for the hub's language.
    void LanguageCheck();
    /// Shows or hides the picture and its labels for the camera's height (on a change only).
    void StateCamera();
    /// Opens the box, closes it for this star, or moves it over to this star.
    void StarUiView();

    /// Whether a star at `starY` shows for a camera at `cameraY`.
    static bool IsInView(float starY, float cameraY)
    {
        return starY - belowStar <= cameraY && cameraY <= starY + aboveStar;
    }
    /// The mark's sprite for a language name; empty for a language outside the four.
    static std::string_view MarkFor(std::string_view language);

protected:
    void Start() override;
    void OnEnable() override;

private:
    engine::Task<void> DetailedInformation();
    engine::Task<void> OccupuCheck();
    void DrawLines();

    bool isStarted_ = false;
};
