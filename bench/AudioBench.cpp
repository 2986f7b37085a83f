// Cost of synthesising the shipped sounds: what a windowed game spends at start before its first frame.

#include "engine/audio/Synth.h"
#include "engine/core/DataDir.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

engine::PatchFile ReadShipped(const std::string& fileName)
{
    std::ifstream in(engine::DataDir() / "audio" / fileName);
    std::stringstream text;
    text << in.rdbuf();
    return engine::ReadPatchText(text.str(), fileName);
}

// Everything the game loads at start: reading the files and rendering all clips, spread over threads as at start.
void BM_SynthesiseAllShippedSounds(benchmark::State& state)
{
    std::size_t frames = 0;
    for (auto _ : state) {
        const auto library = engine::Synth::LoadDirectory(engine::DataDir() / "audio", engine::SynthMode::Now);
        frames = 0;
        for (const auto& clip : library.clips) {
            frames += clip->frames();
        }
        benchmark::DoNotOptimize(frames);
    }
    state.counters["seconds of sound"] = static_cast<double>(frames) / engine::AudioClip::kSampleRate;
}
BENCHMARK(BM_SynthesiseAllShippedSounds)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The 22 effects one after another on one thread.
void BM_RenderEffects(benchmark::State& state)
{
    const engine::PatchFile effects = ReadShipped("effects.json");
    for (auto _ : state) {
        for (const auto& patch : effects.clips) {
            benchmark::DoNotOptimize(engine::Synth::Render(patch));
        }
    }
}
BENCHMARK(BM_RenderEffects)->Unit(benchmark::kMillisecond);

// One music track on one thread: 0 battle, 1 home. The longer of the two bounds the start-up time.
void BM_RenderMusicTrack(benchmark::State& state)
{
    const engine::PatchFile music = ReadShipped("music.json");
    const auto& patch = music.clips.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(patch.name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Synth::Render(patch));
    }
}
BENCHMARK(BM_RenderMusicTrack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
