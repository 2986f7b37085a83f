#pragma once
// Save files as text: a record as the game writes it, and the whole text of a file.

#include "game/core/model/RecordJson.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace support {

/// The record written as the game saves it.
template <RecordJson::Record R> std::string RecordText(R record)
{
    RecordJson::Report report;
    return RecordJson::Write(record, report);
}

/// The whole text of `file`; empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace support
