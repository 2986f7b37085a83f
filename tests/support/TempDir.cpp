/*
 * Creates a randomly named folder and deletes it at the end.
 */
#include "support/TempDir.h"

#include <random>
#include <system_error>

namespace support {

TempDir::TempDir(const std::string& prefix)
{
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(rd()));
        std::error_code ec;
        // False also when the folder already exists, so a taken name leads to another try.
        if (std::filesystem::create_directory(candidate, ec)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("could not create a temporary folder");
}

TempDir::~TempDir()
{
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace support
