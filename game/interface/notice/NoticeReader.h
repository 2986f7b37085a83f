#pragma once
// The notice board: a scrolling list of the game's news, read from one CSV file per language each time the board
// opens, unless it already shows the current language's notices.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/interface/notice/CsvReader.h"

#include <optional>
#include <string>
#include <string_view>

class NoticeReader : public engine::Component {
public:
    /// The paths of the notice files on the notice host, after "https://" and the host.
    static constexpr std::string_view kHostPathKo = "/Quintab/Quintab/refs/heads/main/orveilKr.csv";
    static constexpr std::string_view kHostPathEn = "/Quintab/Quintab/refs/heads/main/orveilEn.csv";
    static constexpr std::string_view kHostPathEs = "/Quintab/Quintab/refs/heads/main/orveilEs.csv";
    static constexpr std::string_view kHostPathJa = "/Quintab/Quintab/refs/heads/main/orveilJa.csv";

    /// The row template: it carries a NoticeItem, a button and a RectTransform.
    engine::Template listItem;
    /// The parent of the rows (the scroll view's content).
    engine::Ref<engine::RectTransform> content;
    /// The board's panel, scaled open and closed along X by the HUD's notice button.
    engine::Ref<engine::GameObject> noticeBoard;
    engine::Ref<engine::ScrollRect> scrollRect;
    /// The notice file of each language: an https address on the notice host, or a bundled file.
    std::string pathKo;
    std::string pathEn;
    std::string pathEs;
    std::string pathJa;
    /// The paths are addresses to download (a notice host is set), not local files.
    bool isWebReader = false;
    /// The notices shown; none until a read succeeds, and again once the rows are removed.
    std::optional<CsvReader::Records> noticeData;
    /// The row made last.
    engine::Ref<engine::GameObject> g;
    /// The locale name of the last fetch.
    std::string languageCheck;

    /// Sets the four paths: "https://" + host + the host path, or with no host the files bundled under
    /// data/notices/. Done at creation from the settings.
    void SetAddresses(const std::string& noticeHost);
    /// The path for a locale name; English for any name that is not one of the game's four.
    const std::string& AddressFor(const std::string& localeName) const;

    /// Fetches the current language's notices and builds the rows; runs each time the board's object is enabled.
    /// Does nothing while a fetch is under way or when the rows already show this language. A failed read leaves
    /// the board as it was and the next opening tries again; a result that arrives after the language changed is
    /// dropped.
    engine::Task<void> GetReaderText();
    /// A row's tap: 0.2 s later (game time) the list scrolls to its top when the row lies in the upper half of the
    /// content, else to (nearly) its bottom.
    void OnClickedItem(engine::Ref<engine::RectTransform> element);
    /// A fetch is under way.
    bool isFetching() const { return isFetching_; }

    /// A cell of a record as a row shows it: missing is empty, a number its value's text. "date" is also found
    /// with a byte-order mark before it (the first column of a file that starts with one).
    static std::string Cell(const CsvReader::Record& record, std::string_view column);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine ScrollToItem(engine::Ref<engine::RectTransform> element);
    void RemoveRows();

    bool isFetching_ = false;
};
