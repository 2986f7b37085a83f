// The notice board's costs on the main loop: a notice file at its limits (256 KiB, 500 rows) read, the cell
// splitter on long lines (its time per MiB should stay flat from 16 KiB to 1 MiB: one pass, no backtracking), and
// 500 notice rows built.

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/notice/CsvReader.h"
#include "game/interface/notice/NoticeItem.h"
#include "game/scenes/NoticeBoardBuilder.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr std::size_t kMaxBytes = 256u << 10;
constexpr int kRows = 500;

/// A notice file of `rows` rows padded to about `bytes`, with quoted cells, commas and line-break marks.
std::string NoticeFile(int rows, std::size_t bytes)
{
    std::string text = "date,title,info1,info2,notice\r\n";
    const std::size_t perRow = bytes / static_cast<std::size_t>(rows) - 100;
    for (int i = 0; i < rows; ++i) {
        text += "2027-01-03,\"Notice " + std::to_string(i) + ", with a comma\",007,1.5,\"";
        std::string body;
        while (body.size() < perRow) {
            body += "Commanders, the fleet returns.#";
        }
        text += body.substr(0, perRow) + "\"\r\n";
    }
    return text;
}

/// The budget share of one iteration: its time over a 20 ms frame.
benchmark::Counter ShareOfFrame(const benchmark::State& state)
{
    return benchmark::Counter(
        static_cast<double>(state.iterations()) * 0.020, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ReadCappedNoticeFile(benchmark::State& state)
{
    const std::string file = NoticeFile(kRows, kMaxBytes);
    for (auto _ : state) {
        const std::string text = engine::Utf8::Repair(file);
        const CsvReader::Parsed parsed = CsvReader::Parse(text, CsvReader::Limits{});
        if (parsed.records.size() != static_cast<std::size_t>(kRows)) {
            state.SkipWithError("the file did not read");
        }
        benchmark::DoNotOptimize(parsed);
    }
    state.counters["bytes"] = static_cast<double>(file.size());
    state.counters["share_of_frame"] = ShareOfFrame(state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_ReadCappedNoticeFile)->Unit(benchmark::kMicrosecond);

void BM_SplitLongLine(benchmark::State& state)
{
    // Quotes and commas mixed, as in the worst lines for a regular-expression engine.
    std::string line;
    const auto length = static_cast<std::size_t>(state.range(0));
    while (line.size() < length) {
        line += "ab,\"c,d\",e\"f,";
    }
    line.resize(length);
    std::vector<std::string_view> cells;
    for (auto _ : state) {
        CsvReader::SplitCells(line, cells);
        benchmark::DoNotOptimize(cells.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SplitLongLine)->RangeMultiplier(4)->Range(16 << 10, 1 << 20)->Complexity(benchmark::oN);

void BM_Build500NoticeRows(benchmark::State& state)
{
    engine::Application app(engine::ApplicationOptions{});
    engine::GameObject& content = engine::GameObject::Create("Content");
    content.AddComponent<engine::RectTransform>();
    const engine::Template row{"NoticeItem", NoticeBoardBuilder::BuildRow};
    for (auto _ : state) {
        for (int i = 0; i < kRows; ++i) {
            engine::GameObject& made = engine::Instantiate(row, {.parent = &content.transform()});
            made.GetComponent<NoticeItem>()->NoticeInfo("2027-01-03", "Notice title", "The first short line",
                "The second short line", "A body of a few lines\nthat opens on a tap");
        }
        state.PauseTiming();
        std::vector<engine::GameObject*> rows;
        for (engine::Transform* child : content.transform().children()) {
            rows.push_back(&child->gameObject());
        }
        for (engine::GameObject* made : rows) {
            engine::Destroy(*made);
        }
        app.Frame(0.02f);
        state.ResumeTiming();
    }
    state.counters["share_of_frame"] = ShareOfFrame(state);
}
BENCHMARK(BM_Build500NoticeRows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
