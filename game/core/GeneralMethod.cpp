#include "game/core/GeneralMethod.h"

#include "engine/core/Log.h"

#include <array>

void GeneralMethod::LoseAnimation() { engine::Log::Warn("Lost battle: the defence subsystem is not built yet"); }

void GeneralMethod::StartAdmob() { engine::Log::Warn("Advertisement offers are not available yet"); }

void GeneralMethod::AddRestResource(bool isStart)
{
    engine::Log::Debug("Background mining {} requested; mining is not available yet", isStart ? "start" : "stop");
}

engine::Color GeneralMethod::ColorHEX(std::string_view code)
{
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    };
    for (char c : code) {
        if (hex(c) < 0) {
            engine::Log::Warn("ColorHEX: '#{}' is not a colour code; using white", code);
            return engine::Color::white();
        }
    }
    std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
    if (code.size() == 3 || code.size() == 4) {
        for (size_t i = 0; i < code.size(); ++i) {
            channels[i] = static_cast<float>(hex(code[i]) * 17) / 255.0f;
        }
    } else if (code.size() == 6 || code.size() == 8) {
        for (size_t i = 0; i < code.size() / 2; ++i) {
            channels[i] = static_cast<float>(hex(code[2 * i]) * 16 + hex(code[2 * i + 1])) / 255.0f;
        }
    } else {
        engine::Log::Warn("ColorHEX: '#{}' is not a colour code; using white", code);
        return engine::Color::white();
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string GeneralMethod::FormatNumber(int64_t value)
{
    struct Step {
        int64_t divisor;
        char suffix;
    };
    static constexpr std::array<Step, 5> steps{{{1'000'000'000'000'000, 'Q'}, {1'000'000'000'000, 'T'},
        {1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}}};
    for (const Step& step : steps) {
        if (value >= step.divisor) {
            // Exact decimal arithmetic, so a tie such as 1,125 rounds away from zero to 1.13.
            const __int128 hundredths = (static_cast<__int128>(value) * 200 / step.divisor + 1) / 2;
            const auto whole = static_cast<int64_t>(hundredths / 100);
            const auto cents = static_cast<int>(hundredths % 100);
            return fmt::format("{}.{:02}{}", whole, cents, step.suffix);
        }
    }
    return std::to_string(value);
}
