// kelvarn-drive: reads one command a line, and answers each with one line of JSON. See docs/driver.md.
#include "drive/driver.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

constexpr int commandFailed = 1;
constexpr int badInvocation = 2;
constexpr int longestSide = 8192;

// Goes on after a failed command until the input ends; one failure is enough for status 1, and
// later successes do not take it back. A null answer prints nothing.
int answerCommands(kelvarn::Driver& driver) {
    int status = 0;
    for (std::string line; std::getline(std::cin, line);) {
        const nlohmann::json answer = driver.run(line);
        if (answer.is_null())
            continue;
        if (answer["ok"] == false)
            status = commandFailed;
        // An error quotes the command, which need not be valid UTF-8.
        std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    }
    return status;
}

int fail(const std::exception& error, int status) {
    std::cerr << "kelvarn-drive: " << error.what() << '\n';
    return status;
}

} // namespace

int main(int argc, char** argv) {
    kelvarn::DriverOptions options;
    // It starts with the default size, so that without --size the defaults are copied back after
    // parsing. `640x360` is split at the x into 640 and 360, each checked against the range.
    std::vector<int> size{options.width, options.height};
    CLI::App app("Plays Kelvarn without a window, by commands on the standard input.");
    app.add_option("--data-dir", options.dataDir, "Where progress is kept; else in a temporary folder")
        ->option_text("DIR");
    app.add_option("--config", options.config, "The settings file; else none is read")->option_text("FILE");
    app.add_option("--seed", options.seed, "The seed of all chance")->option_text("N");
    app.add_option("--size", size, "The size of a shot in pixels")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(1, longestSide))
        ->option_text("WxH");
    try {
        app.parse(argc, argv);
        options.width = size[0];
        options.height = size[1];
        kelvarn::Driver driver(options);
        return answerCommands(driver);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help too; app.exit() prints the text and returns 0 for it, and
        // another number for a real error, which becomes 2.
        return app.exit(error) == 0 ? 0 : badInvocation;
    } catch (const kelvarn::SettingsError& error) {
        // This handler must stand before the one for std::exception, from which the error derives;
        // otherwise bad settings would end with status 1.
        return fail(error, badInvocation);
    } catch (const std::exception& error) {
        return fail(error, commandFailed);
    }
}
