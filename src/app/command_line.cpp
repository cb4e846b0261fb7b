/*
 * Turns command-line arguments into an `Options`, runs the program with it, and turns a failed
 * start into one line of text and an exit status. The accepted options are table rows, whose
 * `read` functions check a text and store its value; `AddOption` registers a row with the parser.
 * Parsing calls those readers, a refusal leaves the parser as a `StartupError`, and `RunProgram`
 * catches it. The callbacks refer to their row and to the options, so both must outlive the parse.
 */
#include "app/command_line.h"

#include <csignal>
#include <cstdio>
#include <random>

#include <fmt/core.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/base/parse_number.h"
#include "engine/base/startup_error.h"
#include "platform/machine.h"

namespace sugarvane {
namespace {

constexpr int kCannotStart = 2;

/// One option. `read` stores its value in the options, and returns false for a bad one.
struct OptionRule {
    const char* name;
    const char* placeholder;
    const char* help;
    const char* expected;
    // A plain function pointer, so that the tables can be constant; a lambda used here must
    // capture nothing. A reader may store its value before refusing it, since a refusal throws
    // before `run` is called.
    bool (*read)(const std::string& text, Options& options);
};

bool ReadSize(const std::string& text, Options& options) {
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) return false;
    // For "720x1280", `cross` is 3 and the parts are "720" and "1280". A part that is not a number
    // becomes 0, which is below the minimum of 64, so the range check refuses it too.
    options.size = Vec2{ParseNumber<int>(text.substr(0, cross)).value_or(0),
                        ParseNumber<int>(text.substr(cross + 1)).value_or(0)};
    return Rect{Vec2{64}, Vec2{4097}}.Contains(*options.size);
}

/// The host of a web address, without its port: "127.0.0.1", "[::1]", "example.com".
std::string_view HostOf(std::string_view url) {
    url.remove_prefix(std::min(url.find("//") + 2, url.size()));
    url = url.substr(0, url.find_first_of("/?#"));
    url.remove_prefix(std::min(url.rfind('@') + 1, url.size()));
    // An IPv6 address has colons of its own, so it ends at its bracket. With no ']' the length
    // wraps to 0, and `ReadServer` refuses the empty host.
    if (url.starts_with('[')) return url.substr(0, url.find(']') + 1);
    return url.substr(0, url.find(':'));
}

/// Plain http carries the progress in the clear, which is only safe on this computer.
bool ReadServer(const std::string& text, Options& options) {
    options.server = text;
    const std::string_view host = HostOf(text);
    // The prefix "127." is not enough: "127.0.0.1.example.com" has it too, but is a name that may
    // lead to another computer.
    const bool dotted = std::ranges::count(host, '.') == 3 &&
                        host.find_first_not_of("0123456789.") == std::string_view::npos;
    const bool loopback =
        host == "localhost" || host == "[::1]" || (host.starts_with("127.") && dotted);
    return !host.empty() &&
           (text.starts_with("https://") || (text.starts_with("http://") && loopback));
}

bool ReadLanguage(const std::string& text, Options& options) {
    options.language = text;
    // `std::isalnum` is undefined for negative values, which a plain `char` may hold, hence the
    // unsigned parameter.
    const auto belongs = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '-' || letter == '_';
    };
    return text.size() >= 2 && std::ranges::all_of(text, belongs);
}

constexpr OptionRule kRules[]{
    {"--data-dir", "DIR", "Where the progress is kept (default: sugarvane under $XDG_DATA_HOME)",
     "a folder",
     [](const std::string& text, Options& options) { return !(options.dataDir = text).empty(); }},
    {"--server", "URL", "The game's server; without it the network is unreachable",
     "an https:// address, or an http:// one on this computer (127.0.0.1)", ReadServer},
    {"--resources", "DIR", "A folder that is searched before the shipped resources",
     "a folder that exists",
     [](const std::string& text, Options& options) {
         // With an error code, a failed lookup returns false and becomes the usual complaint; the
         // other overload would throw an exception that `RunProgram` does not catch.
         std::error_code ignored;
         return std::filesystem::is_directory(options.resources = text, ignored);
     }},
    {"--set", "NAME=VALUE", "Overrides a value of settings.json; may be repeated", "NAME=VALUE",
     [](const std::string& text, Options& options) {
         return options.settings.emplace_back(text).find('=') != std::string::npos;
     }},
    {"--size", "WxH", "The size of the screen",
     "WIDTHxHEIGHT, each from 64 to 4096, such as 720x1280", ReadSize},
    {"--language", "CODE", "The device's language (default: the system's)",
     "a language code, such as fr or zh-TW", ReadLanguage},
    {"--seed", "N", "Plays the same game again (default: a random one)",
     "a whole number, 0 or more",
     [](const std::string& text, Options& options) {
         const auto seed = ParseNumber<std::uint64_t>(text);
         // 0 is a valid seed, so the optional tells a bad text from a good one, not the number.
         options.seed = seed.value_or(0);
         return seed.has_value();
     }},
};

constexpr OptionRule kNowRule{
    "--now", "ISO-TIME", "Where the wall clock starts (default: the real time)",
    "a time such as 2026-03-01T09:30:00Z", [](const std::string& text, Options& options) {
        return (options.now = ParseIsoTime(text)).has_value();
    }};

void AddOption(CLI::App& parser, const OptionRule& rule, Options& options) {
    const auto readAll = [&rule, &options](const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            if (!rule.read(text, options)) {
                throw StartupError(fmt::format("{}: expected {}", rule.name, rule.expected));
            }
        }
        return true;
    };
    // `take_all` hands over the texts of a repeated option together: each `--set` is added, while
    // a second `--size` replaces the first.
    parser.add_option(rule.name, readAll, rule.help)->type_name(rule.placeholder)->take_all();
}

int Complain(const Program& program, std::string_view complaint) {
    std::fputs(fmt::format("{}: {}\n", program.name, complaint).c_str(), stderr);
    return kCannotStart;
}

}  // namespace

int RunProgram(const Program& program, int argc, char** argv,
               const std::function<int(const Options&)>& run) {
    // A closed pipe or a file size limit is an error of one write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    // The random seed is set before parsing, so that `--seed` can overwrite it.
    Options options{.seed = std::random_device{}()};
    CLI::App parser(program.description, program.name);
    for (const OptionRule& rule : kRules) AddOption(parser, rule, options);
    if (program.hasVirtualClock) AddOption(parser, kNowRule, options);

    try {
        parser.parse(argc, argv);
        return run(options);
    } catch (const CLI::Success& help) {
        // `CLI::Success`, thrown for `--help`, derives from `CLI::ParseError`, so it must be
        // caught first or the help would be reported as a complaint.
        return parser.exit(help);
    } catch (const CLI::ParseError& error) {
        return Complain(program, fmt::format("{} (--help lists the options)", error.what()));
    } catch (const StartupError& error) {
        return Complain(program, error.what());
    }
}

}  // namespace sugarvane
