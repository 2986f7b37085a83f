#pragma once
// The game's synthesiser: turns the sound patches of data/audio/*.json into clips, the same samples every time.

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthPatch.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// When the samples of a loaded clip are made.
enum class SynthMode {
    Now, ///< while loading, spread over a few threads
    OnFirstUse, ///< when something first reads them; length and name are known at once
};

/// Renders effects (layered voices) and music (instruments playing note patterns, looping seamlessly).
/// Rendering is deterministic: noise is seeded from the clip, and clips are independent of each other.
class Synth {
public:
    /// The clips read from a folder or file, and one line for each problem met on the way.
    struct Library {
        std::vector<std::shared_ptr<const AudioClip>> clips;
        std::vector<std::string> problems;

        /// The clip called `name`, or nullptr.
        std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    };

    /// Frames the rendered patch will have.
    static std::size_t Frames(const ClipPatch& patch);
    /// Renders one clip now: mono or stereo, peak-scaled to the patch's volume.
    static std::shared_ptr<const AudioClip> Render(const ClipPatch& patch);
    /// The same clip, rendered when its samples are first read.
    static std::shared_ptr<const AudioClip> Prepare(const ClipPatch& patch);
    /// Makes the samples of every clip not yet rendered, spread over a few threads.
    static void RenderAll(const std::vector<std::shared_ptr<const AudioClip>>& clips);

    /// Reads every *.json file of `folder`, in file name order. A bad clip or file is a problem (also logged as an
    /// error) and is left out; everything else still loads. A later clip with the name of an earlier one is a
    /// problem too.
    static Library LoadDirectory(const std::filesystem::path& folder, SynthMode mode = SynthMode::Now);
    /// The same for one file.
    static Library LoadFile(const std::filesystem::path& file, SynthMode mode = SynthMode::Now);
};

} // namespace engine
