#pragma once
// A fresh save folder for a benchmark's run of the game, removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

class SaveFolder {
public:
    SaveFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orveil-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~SaveFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace bench
