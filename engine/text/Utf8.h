#pragma once
// Checks and repairs of UTF-8 text that came from outside the game.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf8 {

/// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is not one (overlong forms,
/// surrogates and code points above U+10FFFF included). `text` must not be empty.
std::size_t SequenceLength(std::string_view text);

/// `text` with every byte that starts no well-formed sequence replaced by U+FFFD; `badCount`, when given, receives
/// the number of bytes replaced.
std::string Repair(std::string_view text, std::size_t* badCount = nullptr);

} // namespace engine::Utf8
