// The orveil executable: reads the options, opens the window (or runs headless) and runs the game.

#include "engine/app/Application.h"
#include "engine/app/InputScript.h"
#include "engine/core/DataDir.h"
#include "engine/core/Log.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Settings.h"
#include "game/core/data/GameTables.h"
#include "game/scenes/DefenceBot.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GameScript.h"
#include "game/scenes/PeriodicSave.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>
#include <string>

// Turns the command line into a configured engine::Application, runs it and returns the process
// exit code. Control runs straight down: options, data folder and log, settings, game tables,
// application, start scene, then the optional input and save drivers that are hooked into the
// frame loop. A stage that fails returns before the loop starts: 1 when there is no usable data
// folder, 2 for a bad --bot choice, settings, tables, scene or script. After the run, failed
// script steps or a failed screenshot also turn the result into 1.
int main(int argc, char** argv)
{
    CLI::App cli{"Orveil: defend your home star, build up its base, mine meteors and conquer the stars around it."};
    cli.set_version_flag("--version", std::string("orveil ") + ORVEIL_VERSION);

    bool headless = false;
    bool paced = false;
    std::string dataDir;
    std::string sceneName;
    // An empty optional means that the option was not given, which a plain number could not tell
    // apart from a typed value such as --seed 0.
    std::optional<std::uint64_t> seed;
    std::optional<float> fixedDt;
    std::optional<double> runFor;
    std::string logFile;
    std::string settingsFile;
    std::string screenshotFile;
    std::string scriptFile;
    bool verbose = false;
    std::optional<float> saveEvery;
    std::string bot;
    cli.add_flag("--headless", headless, "Run without a window and without sound");
    cli.add_flag("--paced", paced,
        "Headless: pace frames in real time as the window does, without waiting for file reads and web requests");
    cli.add_option("--data-dir", dataDir, "Folder for saves, preferences and the log (default: the per-user folder)");
    cli.add_option("--scene", sceneName, "Start directly in this scene (test mode), e.g. MainScene");
    cli.add_option("--seed", seed, "Seed of the random source");
    cli.add_option("--fixed-dt", fixedDt, "Every frame lasts exactly this many seconds")
        ->check(CLI::Range(0.001f, 1.0f));
    cli.add_option("--run-for", runFor, "Quit after this many seconds of game time")->check(CLI::PositiveNumber);
    cli.add_option("--log", logFile, "Write the log to this file (default: orveil.log in the data folder)");
    cli.add_option("--script", scriptFile, "Play timed input from this file (taps, clicks, waits, screenshots, quit)");
    cli.add_option("--screenshot", screenshotFile, "After the run, write what the screen shows as a 1280x720 PNG");
    cli.add_option(
        "--settings", settingsFile, "Read the settings (time hosts, limits, notice host, ad unit) from this file");
    cli.add_flag("--verbose", verbose, "Also log debug lines on the console");
    cli.add_option("--save-every", saveEvery, "Save the game every this many seconds of game time (crash tests)")
        ->check(CLI::Range(0.001f, 3600.0f));
    cli.add_option("--bot", bot, "Let an autoplayer play: 'defence' plays the main scene's battle (tooling)");
    // The macro returns from main on a parse error and also after --help or --version, so those
    // runs create no data folder and no log file.
    CLI11_PARSE(cli, argc, argv);

    engine::Log::Init(verbose ? engine::LogLevel::Debug : engine::LogLevel::Info);
    const std::filesystem::path saveFolder
        = dataDir.empty() ? engine::PersistentData::DefaultPath() : std::filesystem::path(dataDir);
    // The folder has to exist before the next step, because the log file goes into it unless --log
    // names another place.
    if (saveFolder.empty() || !engine::PersistentData::MakeFolder(saveFolder)) {
        return 1;
    }
    engine::Log::SetFile(logFile.empty() ? (saveFolder / "orveil.log").string() : logFile);
    engine::Log::Info("orveil {} starting; data folder {}", ORVEIL_VERSION, saveFolder.string());
    if (!bot.empty() && bot != "defence") {
        engine::Log::Error("Unknown --bot '{}'; the only autoplayer is 'defence'", bot);
        return 2;
    }
    // After this check at most one of script and defenceBot is created further down, so two
    // sources never give input in the same frame.
    if (!bot.empty() && !scriptFile.empty()) {
        engine::Log::Error("--bot and --script both give input; use one of them");
        return 2;
    }

    const engine::SettingsLoad settings = engine::Settings::Load(
        settingsFile.empty() ? engine::Settings::DefaultFile() : std::filesystem::path(settingsFile));
    if (!settings.IsLoaded()) {
        // Logs the whole list, so a settings file with three problems shows all three in one run.
        for (const std::string& problem : settings.problems) {
            engine::Log::Error("{}", problem);
        }
        return 2;
    }

    // Declared before app, so the tables are destroyed after the application whose scenes are
    // registered with them.
    GameTablesLoad load = LoadGameTables(engine::DataDir() / "tables");
    if (!load.IsLoaded()) {
        engine::Log::Error("The game data has {} problem(s); the game cannot start", load.errors.size());
        return 2;
    }

    engine::ApplicationOptions options;
    options.headless = headless;
    options.paced = paced;
    options.fixedDeltaSeconds = fixedDt;
    // Without --seed the default seed of ApplicationOptions stays in place.
    if (seed) {
        options.seed = *seed;
    }
    options.persistentDataPath = saveFolder;
    // The settings may be dereferenced only because IsLoaded was checked above.
    options.settings = *settings.settings;
    engine::Application app(options);
    GameScenes::Register(app.scenes, *load.tables);

    // The autoplayer plays the main scene, from the folder's save or as a new player.
    const std::string startScene = !sceneName.empty() ? sceneName
        : !bot.empty()                                ? std::string("MainScene")
                                                      : std::string(GameScenes::bootScene);
    // The name can come straight from --scene, which wins over --bot: --scene StarBase --bot
    // defence starts in StarBase. Testing it here ends a mistyped name with a clear message and
    // code 2.
    if (!app.scenes.HasScene(startScene)) {
        engine::Log::Error("Scene '{}' couldn't be loaded because it is not in the build", startScene);
        return 2;
    }
    app.scenes.LoadSceneImmediate(startScene);

    std::unique_ptr<engine::InputScriptPlayer> script;
    if (!scriptFile.empty()) {
        engine::ScriptParse parse = engine::LoadInputScript(scriptFile, GameScript::Commands());
        // A single error is enough to refuse the script. All errors are logged and main returns
        // before app.Run, so a partly understood script is never played.
        if (!parse.errors.empty()) {
            for (const std::string& error : parse.errors) {
                engine::Log::Error("Script {}: {}", scriptFile, error);
            }
            return 2;
        }
        // The steps are moved out of parse, so parse.steps must not be read after this.
        script = std::make_unique<engine::InputScriptPlayer>(std::move(parse.steps), GameScript::Actions(app));
    }
    std::optional<DefenceBot> defenceBot;
    if (!bot.empty()) {
        defenceBot.emplace(GameScript::Actions(app));
    }
    std::optional<PeriodicSave> periodicSave;
    // The option's range check keeps the interval between 0.001 and 3600 seconds, so zero or a
    // negative value never reaches PeriodicSave.
    if (saveEvery) {
        periodicSave.emplace(*saveEvery);
    }
    // The hook is set only when one of the three exists. It captures them by reference, so they
    // must stay alive while frames run; as locals of main they outlast the call to app.Run.
    if (script || defenceBot || periodicSave) {
        // The save comes after the script's steps, so that it sees what they did in this frame.
        app.scriptStep = [&](float realSeconds) {
            if (script) {
                script->Advance(realSeconds);
            }
            if (defenceBot) {
                defenceBot->Advance();
            }
            if (periodicSave) {
                periodicSave->Advance(realSeconds);
            }
        };
    }
    // Without --run-for the optional is empty, so no time limit is passed on.
    const int code = app.Run(runFor);
    if (script && script->failures() > 0) {
        engine::Log::Error("The script had {} failed step(s)", script->failures());
    }
    // The run itself; the frames that finished a save held at quit are logged on their own.
    engine::Log::Info(
        "orveil stopped after {} frames ({:.2f} s of game time)", app.quitNoticeFrame(), app.quitNoticeTime());
    // Taken while app and its renderer still exist. A failure returns 1 at once, whatever code the
    // run gave.
    if (!screenshotFile.empty() && !app.renderer.Screenshot(screenshotFile, 1280, 720)) {
        engine::Log::Error("The screenshot {} could not be taken", screenshotFile);
        return 1;
    }
    // Failed steps override the run's own code: a run that returned 0 with two failed steps still
    // exits with 1, so a calling test notices.
    return script && script->failures() > 0 ? 1 : code;
}
