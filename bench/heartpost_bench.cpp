// Heartpost's speed and memory benchmark: runs the game and a minimal Qt program side by side
// on this machine and compares each figure with its target. Run by tools/bench.sh:
//   heartpost_bench --game <game> --minimal <minimal window> --probe <probe> --data <folder>
//                   [--runs N] [--idle-seconds S]
//                   [--only startup,cpu,treasures,filelist] [--verbose] [--smoke]
// Prints one line per figure; exits 1 when a figure misses its target or could not be
// measured. --only measures some of the figures; --verbose shows every run; --smoke runs every
// program once on small data and checks only that it works. <game> is bench/game.cpp: the
// game program's own start-up, RunHeartpost as app/main.cpp calls it, with the benchmark's
// hooks.

#include "bench/ChildProcess.h"
#include "bench/ReportLines.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace heartpost::bench {
namespace {

namespace fs = std::filesystem;

// Targets.
constexpr double kStartupRatioTarget = 1.3;
constexpr double kMemoryRatioTarget = 1.3;
constexpr double kIdlePercentTarget = 0.1;
constexpr double kBoardShowCpuTarget = 0.010;
constexpr double kTreasureSecondsTarget = 2.0;
constexpr double kTreasureMegabytesTarget = 40.0;
constexpr double kFileListSecondsTarget = 0.3;

// What is measured.
constexpr int kStartupRuns = 15;
constexpr int kWarmUpRuns = 2;
constexpr double kIdleSeconds = 60;
constexpr int kTreasurePhotos = 30;
constexpr int kPhotoWidth = 4000;
constexpr int kPhotoHeight = 3000;
constexpr int kTreasureRuns = 3;
constexpr int kFolderFiles = 10000;
constexpr int kFileListRuns = 7;
constexpr int kQuestions = 100;
// The show lasts four seconds counted from the nearest whole second of the clock, so at least
// 3.5 s: the part measured lies inside it whatever the clock read at the click.
constexpr double kBoardShowMeasuredSeconds = 3.4;
// The game is left alone from when the show is over and a question is up.
constexpr double kIdleStartSeconds = 10;
constexpr double kStartTimeout = 20;
constexpr double kQuitTimeout = 10;
constexpr double kProbeTimeout = 300;
constexpr double kKilobytesPerMegabyte = 1024;
constexpr double kPercent = 100;
constexpr size_t kOutputTail = 600;

struct Options {
    std::string game, minimal, probe, data;
    int runs = kStartupRuns;
    double idleSeconds = kIdleSeconds;
    bool smoke = false;
    bool verbose = false;
    std::string only;

    bool measures(const std::string& part) const
    {
        return only.empty() || ("," + only + ",").find("," + part + ",") != std::string::npos;
    }
};

enum class Verdict { ok, missed, notMeasured };

int missedCount = 0;
int notMeasuredCount = 0;

void Report(const std::string& figure, const std::string& value, const std::string& target,
            Verdict verdict, const std::string& detail)
{
    const char* said = verdict == Verdict::ok       ? "ok"
                       : verdict == Verdict::missed ? "MISSED"
                                                    : "NOT MEASURED";
    missedCount += verdict == Verdict::missed;
    notMeasuredCount += verdict == Verdict::notMeasured;
    std::printf("%-46s %12s   target %-10s %-12s %s\n", figure.c_str(), value.c_str(),
                target.c_str(), said, detail.c_str());
    std::fflush(stdout);
}

void Note(const std::string& text)
{
    std::fprintf(stderr, "bench: %s\n", text.c_str());
}

std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string Tail(const std::string& output)
{
    std::string tail =
        output.size() > kOutputTail ? output.substr(output.size() - kOutputTail) : output;
    std::replace(tail.begin(), tail.end(), '\n', '|');
    return tail.empty() ? "(no output)" : tail;
}

// "name=value" lines, each name with every value it was given.
std::multimap<std::string, double> Values(const std::string& output)
{
    std::multimap<std::string, double> values;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (const size_t equals = line.find('='); equals != std::string::npos)
            values.emplace(line.substr(0, equals), std::strtod(line.c_str() + equals + 1, nullptr));
    return values;
}

std::vector<double> All(const std::multimap<std::string, double>& values, const std::string& name)
{
    std::vector<double> all;
    for (auto [at, end] = values.equal_range(name); at != end; ++at)
        all.push_back(at->second);
    return all;
}

// A folder of its own under TMPDIR, removed with everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern =
            std::string(temporary && *temporary ? temporary : "/tmp") + "/heartpost-bench.XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a scratch folder in " + pattern);
        path_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

Options Absolute(Options options)
{
    for (std::string* path : {&options.game, &options.minimal, &options.probe, &options.data})
        *path = fs::absolute(*path).string();
    return options;
}

class Bench {
public:
    // The programs are started in the play folder, so their paths are made absolute first.
    explicit Bench(Options options)
        : options_(Absolute(std::move(options))), data_(options_.data), play_(data_ / "play"),
          runtime_(data_ / "runtime")
    {
    }

    int run();

private:
    std::vector<std::string> environment(std::vector<std::string> extra) const
    {
        extra.push_back("QT_QPA_PLATFORM=offscreen");
        extra.push_back("XDG_RUNTIME_DIR=" + runtime_.string());
        return extra;
    }

    void makeData();
    bool runProbe(const std::vector<std::string>& arguments, std::string& output);
    // A program that reports its first paint and then quits: seconds to that paint, and its
    // peak memory.
    std::optional<std::pair<double, long>> firstPaint(const std::string& program, std::string& why);
    bool answersBegin(const std::string& program);
    void measureStartup();
    void measureProcessorTime();
    void measureTreasures();
    void measureFileList();
    int smoke();

    Options options_;
    fs::path data_, play_, runtime_;
    fs::path photos_, emptyFolder_, fullFolder_;
};

void Bench::makeData()
{
    fs::create_directories(play_);
    fs::create_directories(runtime_);
    chmod(runtime_.c_str(), S_IRWXU);

    // A full question file, so start-up reads the most a quiz may hold.
    {
        std::ofstream quiz(play_ / "Hpt.qtn", std::ios::binary | std::ios::trunc);
        for (int number = 1; number <= kQuestions; ++number) {
            quiz << "Which of these is answer number " << number << "?\r\n";
            for (int answer = 1; answer <= 4; ++answer)
                quiz << "Answer " << answer << " to question " << number << "\r\n";
        }
    }

    const int photos = options_.smoke ? 2 : kTreasurePhotos;
    const int width = options_.smoke ? 400 : kPhotoWidth;
    const int height = options_.smoke ? 300 : kPhotoHeight;
    photos_ = data_ / ("photos-" + std::to_string(photos) + "x" + std::to_string(width));
    const fs::path made = photos_ / "made";
    if (!fs::exists(made)) {
        Note("making " + std::to_string(photos) + " photographs of " + std::to_string(width) +
             " x " + std::to_string(height) + " (once)");
        std::string output;
        if (!runProbe({"photos", photos_.string(), std::to_string(photos), std::to_string(width),
                       std::to_string(height)},
                      output))
            throw std::runtime_error("could not make the photographs: " + Tail(output));
        std::ofstream(made) << output;
    }

    const int files = options_.smoke ? 100 : kFolderFiles;
    emptyFolder_ = data_ / "empty-folder";
    fullFolder_ = data_ / ("pictures-" + std::to_string(files));
    fs::create_directories(emptyFolder_);
    if (!fs::exists(fullFolder_ / ".made")) {
        fs::create_directories(fullFolder_);
        // Names as a camera and a paint program leave them, every one a picture the locator
        // lists, letter case mixed.
        const char* extensions[] = {".JPG", ".bmp", ".png", ".BMP", ".jpeg", ".ico",
                                    ".rle", ".Gif", ".ccc", ".svg", ".Jpg",  ".Bmp"};
        constexpr int kExtensions = sizeof extensions / sizeof *extensions;
        for (int i = 0; i < files; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "IMG_%05d%s", i, extensions[i % kExtensions]);
            std::ofstream(fullFolder_ / name);
        }
        std::ofstream(fullFolder_ / ".made");
    }
}

bool Bench::runProbe(const std::vector<std::string>& arguments, std::string& output)
{
    std::vector<std::string> argv{options_.probe};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ChildProcess probe(argv, environment({}), play_.string());
    const ChildProcess::Exit exit = probe.waitForExit(kProbeTimeout);
    output = probe.output();
    return !exit.killed && exit.status == 0;
}

std::optional<std::pair<double, long>> Bench::firstPaint(const std::string& program,
                                                         std::string& why)
{
    ChildProcess child({program}, environment({"HEARTPOST_QUIT_AFTER_FIRST_PAINT=1"}),
                       play_.string());
    const std::optional<double> seconds = child.waitForLine(kFirstPaintLine, kStartTimeout);
    if (!seconds) {
        child.kill();
        why = "no first paint reported: " + Tail(child.output());
        return std::nullopt;
    }
    const ChildProcess::Exit exit = child.waitForExit(kQuitTimeout);
    if (exit.killed || exit.status != 0) {
        why = exit.killed ? "did not quit after its first paint"
                          : "quit with status " + std::to_string(exit.status);
        return std::nullopt;
    }
    return std::make_pair(*seconds, exit.maxRssKb);
}

bool Bench::answersBegin(const std::string& program)
{
    ChildProcess child({program}, environment({"HEARTPOST_BENCH=begin"}), play_.string());
    return child.waitForLine(kBeginLine, kStartTimeout).has_value();
}

void Bench::measureStartup()
{
    const std::string& game = options_.game;
    const std::string measured = "heartpost";

    std::vector<double> gameSeconds, minimalSeconds, gameMemory, minimalMemory;
    std::string why;
    for (int run = 0; run < kWarmUpRuns + options_.runs; ++run) {
        // Taken in turns, so a change in the machine's load falls on both alike.
        const auto gameRun = firstPaint(game, why);
        const auto minimalRun = gameRun ? firstPaint(options_.minimal, why) : std::nullopt;
        if (!gameRun || !minimalRun) {
            Report("start-up time, game / minimal window", "-", "<= 1.30", Verdict::notMeasured,
                   (gameRun ? "minimal window: " : measured + ": ") + why);
            Report("peak memory, game / minimal window", "-", "<= 1.30", Verdict::notMeasured,
                   "see above");
            return;
        }
        if (options_.verbose)
            Note("start-up run " + std::to_string(run) + ": " + measured + " " +
                 Format("%.4f s", gameRun->first) + " " + Format("%.0f kB", gameRun->second) +
                 ", minimal " + Format("%.4f s", minimalRun->first) + " " +
                 Format("%.0f kB", minimalRun->second));
        if (run < kWarmUpRuns)
            continue;
        gameSeconds.push_back(gameRun->first);
        minimalSeconds.push_back(minimalRun->first);
        gameMemory.push_back(static_cast<double>(gameRun->second));
        minimalMemory.push_back(static_cast<double>(minimalRun->second));
    }
    const double gameTime = Median(gameSeconds), minimalTime = Median(minimalSeconds);
    const double timeRatio = gameTime / minimalTime;
    Report("start-up time, game / minimal window", Format("%.2f", timeRatio), "<= 1.30",
           timeRatio <= kStartupRatioTarget ? Verdict::ok : Verdict::missed,
           "medians of " + std::to_string(options_.runs) + " runs each: " + measured + " " +
               Format("%.3f s", gameTime) + ", minimal " + Format("%.3f s", minimalTime));
    const double gameKb = Median(gameMemory), minimalKb = Median(minimalMemory);
    const double memoryRatio = gameKb / minimalKb;
    Report("peak memory, game / minimal window", Format("%.2f", memoryRatio), "<= 1.30",
           memoryRatio <= kMemoryRatioTarget ? Verdict::ok : Verdict::missed,
           "max RSS, medians: " + measured + " " +
               Format("%.1f MB", gameKb / kKilobytesPerMegabyte) + ", minimal " +
               Format("%.1f MB", minimalKb / kKilobytesPerMegabyte));
}

void Bench::measureProcessorTime()
{
    const std::string& program = options_.game;
    const std::string measured = "heartpost";
    ChildProcess child({program}, environment({"HEARTPOST_BENCH=begin"}), play_.string());
    const std::optional<double> begun = child.waitForLine(kBeginLine, kStartTimeout);
    if (!begun) {
        const std::string why = "no begin reported: " + Tail(child.output());
        Report("processor time, board show", "-", "< 10 ms", Verdict::notMeasured, why);
        Report("processor time, game left alone", "-", "< 0.1 %", Verdict::notMeasured, why);
        return;
    }
    // Waiting reads on, so a program that writes a lot never stalls on a full pipe.
    const auto waitUntil = [&](double seconds) {
        child.waitForLine("\n", std::max(0.0, seconds - child.secondsSinceStart()));
    };
    const double atBegin = child.cpuSeconds();
    waitUntil(*begun + kBoardShowMeasuredSeconds);
    const double showCpu = child.cpuSeconds() - atBegin;
    const bool aliveAfterShow = child.running();
    waitUntil(*begun + kIdleStartSeconds);
    const double idleStart = child.cpuSeconds();
    waitUntil(*begun + kIdleStartSeconds + options_.idleSeconds);
    const double idleCpu = child.cpuSeconds() - idleStart;
    const bool aliveAfterIdle = child.running();
    child.kill();

    if (!aliveAfterShow) {
        Report("processor time, board show", "-", "< 10 ms", Verdict::notMeasured,
               measured + " ended during the show: " + Tail(child.output()));
    } else {
        Report("processor time, board show", Format("%.1f ms", showCpu * 1000), "< 10 ms",
               showCpu < kBoardShowCpuTarget ? Verdict::ok : Verdict::missed,
               measured + ", from the click on Begin through the first " +
                   Format("%.1f s", kBoardShowMeasuredSeconds) + " of the show");
    }
    if (!aliveAfterIdle) {
        Report("processor time, game left alone", "-", "< 0.1 %", Verdict::notMeasured,
               measured + " ended while left alone: " + Tail(child.output()));
    } else {
        const double percent = idleCpu / options_.idleSeconds * kPercent;
        Report("processor time, game left alone", Format("%.3f %%", percent), "< 0.1 %",
               percent < kIdlePercentTarget ? Verdict::ok : Verdict::missed,
               measured + ", a game running, " + Format("%.0f s", options_.idleSeconds) + ": " +
                   Format("%.1f ms", idleCpu * 1000) + " of one core");
    }
}

void Bench::measureTreasures()
{
    const std::string list = (photos_ / "treasures.lst").string();
    const auto loadAll = [&](std::vector<std::string> arguments, std::vector<double>& seconds,
                             std::vector<double>& retained, std::vector<double>& peak,
                             std::string& why) {
        for (int run = 0; run < (options_.smoke ? 1 : kTreasureRuns); ++run) {
            std::string output;
            if (!runProbe(arguments, output)) {
                why = Tail(output);
                return false;
            }
            const auto values = Values(output);
            const std::vector<double> loaded = All(values, "loaded");
            const int expected = options_.smoke ? 2 : kTreasurePhotos;
            if (loaded.empty() || loaded.front() != expected) {
                why = "loaded " + (loaded.empty() ? "none" : Format("%.0f", loaded.front())) +
                      " of the " + std::to_string(expected) + " pictures";
                return false;
            }
            seconds.push_back(All(values, "seconds").at(0));
            retained.push_back(All(values, "retained_kb").at(0) / kKilobytesPerMegabyte);
            peak.push_back(All(values, "peak_kb").at(0) / kKilobytesPerMegabyte);
        }
        return true;
    };

    std::vector<double> seconds, retained, peak;
    std::string why;
    if (!loadAll({"treasures", list}, seconds, retained, peak, why)) {
        Report("treasure list of 30 photos, time", "-", "< 2 s", Verdict::notMeasured, why);
        Report("treasure list of 30 photos, memory", "-", "< 40 MB", Verdict::notMeasured, why);
        return;
    }
    const std::string runs = "median of " + std::to_string(seconds.size()) + " runs";
    const double time = Median(seconds);
    Report("treasure list of 30 photos, time", Format("%.2f s", time), "< 2 s",
           time < kTreasureSecondsTarget ? Verdict::ok : Verdict::missed,
           "4000 x 3000 JPEGs through the game's picture loader, " + runs);
    const double held = Median(retained), highest = Median(peak);
    const double memory = std::max(held, highest);
    Report("treasure list of 30 photos, memory", Format("%.0f MB", memory), "< 40 MB",
           memory < kTreasureMegabytesTarget ? Verdict::ok : Verdict::missed,
           "added at the peak; " + Format("%.0f MB", held) + " still held after the load");
}

void Bench::measureFileList()
{
    std::string output;
    const int runs = options_.smoke ? 2 : kFileListRuns;
    if (!runProbe({"filelist", emptyFolder_.string(), fullFolder_.string(), std::to_string(runs)},
                  output)) {
        Report("picture locator, folder of 10,000 files", "-", "< 0.3 s", Verdict::notMeasured,
               Tail(output));
        return;
    }
    const auto values = Values(output);
    std::vector<double> seconds = All(values, "seconds");
    const std::vector<double> listed = All(values, "listed");
    const int expected = options_.smoke ? 100 : kFolderFiles;
    if (seconds.size() < 2 || listed.empty() || listed.front() != expected) {
        Report("picture locator, folder of 10,000 files", "-", "< 0.3 s", Verdict::notMeasured,
               "the file list showed " +
                   (listed.empty() ? "nothing" : Format("%.0f", listed.front())) + " of " +
                   std::to_string(expected) + " files");
        return;
    }
    // The first listing also fills the file system's caches.
    seconds.erase(seconds.begin());
    const double time = Median(seconds);
    Report("picture locator, folder of 10,000 files", Format("%.3f s", time), "< 0.3 s",
           time < kFileListSecondsTarget ? Verdict::ok : Verdict::missed,
           "opening the folder until its file list is drawn, median of " +
               std::to_string(seconds.size()) + " runs");
}

int Bench::smoke()
{
    // Every program of the benchmark works, on small data, with no target.
    int failures = 0;
    const auto check = [&](bool passed, const std::string& what) {
        std::printf("%s: %s\n", passed ? "ok" : "FAIL", what.c_str());
        failures += !passed;
    };
    std::string why;
    bool painted = firstPaint(options_.minimal, why).has_value();
    check(painted, "minimal window reports its first paint " + why);
    painted = firstPaint(options_.game, why).has_value();
    check(painted, "heartpost reports its first paint " + why);
    const bool begins = answersBegin(options_.game);
    check(begins, "heartpost begins a game");
    std::string output;
    bool passed = runProbe({"treasures", (photos_ / "treasures.lst").string()}, output) &&
                  All(Values(output), "loaded") == std::vector<double>{2};
    check(passed, "probe loads a treasure list " + Tail(output));
    passed = runProbe({"filelist", emptyFolder_.string(), fullFolder_.string(), "1"}, output) &&
             All(Values(output), "listed") == std::vector<double>{100};
    check(passed, "probe lists a folder " + Tail(output));
    std::printf("%d passed, %d failed\n", 5 - failures, failures);
    return failures == 0 ? 0 : 1;
}

int Bench::run()
{
    makeData();
    if (options_.smoke)
        return smoke();
    std::printf("Heartpost benchmark on this machine (%ld processors)\n",
                sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("runs %s: the game program's own start-up, RunHeartpost as app/main.cpp calls "
                "it, with the benchmark's hooks\n",
                fs::path(options_.game).filename().c_str());
    if (options_.measures("startup"))
        measureStartup();
    if (options_.measures("cpu"))
        measureProcessorTime();
    if (options_.measures("treasures"))
        measureTreasures();
    if (options_.measures("filelist"))
        measureFileList();
    if (missedCount == 0 && notMeasuredCount == 0) {
        std::printf("all figures meet their targets\n");
        return 0;
    }
    std::printf("%d figure(s) missed, %d not measured\n", missedCount, notMeasuredCount);
    return 1;
}

} // namespace
} // namespace heartpost::bench

int main(int argc, char** argv)
{
    heartpost::bench::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", argument.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (argument == "--game")
            options.game = value();
        else if (argument == "--minimal")
            options.minimal = value();
        else if (argument == "--probe")
            options.probe = value();
        else if (argument == "--data")
            options.data = value();
        else if (argument == "--runs")
            options.runs = std::max(1, std::atoi(value().c_str()));
        else if (argument == "--idle-seconds")
            options.idleSeconds = std::max(1.0, std::atof(value().c_str()));
        else if (argument == "--only")
            options.only = value();
        else if (argument == "--verbose")
            options.verbose = true;
        else if (argument == "--smoke")
            options.smoke = true;
        else {
            std::fprintf(stderr, "unknown argument %s; see the top of bench/heartpost_bench.cpp\n",
                         argument.c_str());
            return 2;
        }
    }
    if (options.game.empty() || options.minimal.empty() || options.probe.empty() ||
        (options.data.empty() && !options.smoke)) {
        std::fprintf(stderr, "usage: see the top of bench/heartpost_bench.cpp\n");
        return 2;
    }
    try {
        // A smoke run without a data folder gets a fresh one, so runs side by side never share.
        std::optional<heartpost::bench::ScratchFolder> scratch;
        if (options.data.empty())
            options.data = scratch.emplace().path();
        return heartpost::bench::Bench(options).run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
