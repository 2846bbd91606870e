// SPDX-License-Identifier: GPL-3.0-or-later
// Heartpost's speed and memory benchmark: runs the game and a minimal Qt program side by side
// on this machine and compares each figure with its target. Run by tools/bench.sh:
//   heartpost_bench --game <game> --minimal <minimal window> --probe <probe>
//                   [--first-frame <X client>] --data <folder> [--runs N] [--idle-seconds S]
//                   [--only x,startup,blocks,cpu,treasures,filelist] [--verbose] [--smoke]
// Prints one line per figure, its value beside its target and its floor (the minimal window,
// the one-thread decode, a window that lists the folder once); exits 1 when a figure misses its
// target or could not be measured. The X figures run under an Xvfb of the benchmark's own,
// timed by <X client> (bench/first_frame.cpp). --only measures some of the figures; --verbose shows
// every run; --smoke runs every program once on small data and checks only that it works. <game> is
// bench/game.cpp: the game program's own start-up, RunHeartpost as app/main.cpp calls it, with the
// benchmark's hooks.

#include "bench/ChildProcess.h"
#include "bench/ReportLines.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace heartpost::bench {
namespace {

namespace fs = std::filesystem;

// Targets.
constexpr double kXStartupRatioTarget = 1.10;
// The ratio is the game's median over the minimal window's median, so 1.15 lets the game take up
// to 15 percent longer: beside a 40 ms floor it may use 46 ms. measureStartup compares the
// unrounded ratio, so 1.153 prints as 1.15 and still misses.
constexpr double kStartupRatioTarget = 1.15;
// Held against two figures from the same runs, the peak resident memory and the proportional set
// size, so changing it moves both targets.
constexpr double kMemoryRatioTarget = 1.20;
constexpr double kLongestBlockMsTarget = 4.0;
constexpr double kPhotosSecondsTarget = 0.35;
// The seconds target holds on a machine of this many cores or more.
constexpr int kPhotosSecondsTargetCores = 8;
// Against a floor that decodes the same photos on as many threads, all started together.
constexpr double kPhotosFloorRatioTarget = 1.1;
// Compared with a strict less-than against the probe's peak_kb turned into megabytes, and for the
// judged list alone.
constexpr double kPhotosMegabytesTarget = 40.0;
constexpr double kOpenRatioTarget = 1.3;
// A limit on the difference between a window and its floor, not on the window's own total: 32 MB
// added beside a floor of 15 MB counts as 17 and passes.
constexpr double kOpenMegabytesTarget = 20.0;
// An absolute limit in seconds, used for the picture locator on the folder of kSmallFolderFiles
// files; the other opening times are judged as ratios.
constexpr double kFileListSecondsTarget = 0.3;
// Against a bare window changing two labels a second over the same minute.
constexpr double kIdleFloorRatioTarget = 1.0;
constexpr double kBoardShowMsTarget = 4.0;

// What is measured.
constexpr int kStartupRuns = 25;
// Run before the measured ones and left out of the medians, because the first starts also load
// programs and libraries from disk. With 25 measured runs the loops start 27 pairs and drop pairs
// 0 and 1.
constexpr int kWarmUpRuns = 2;
constexpr int kBlockRuns = 5;
constexpr double kIdleSeconds = 60;
// The count is part of a full-size photo folder's name, so changing it makes new folders beside
// the old ones. It is also the number of pictures the probe must report as loaded in a full run.
constexpr int kTreasurePhotos = 30;
// Photographs drawn for a list; the rest of its thirty files are further names of these.
constexpr int kDistinctPhotos = 6;
constexpr int kPhotoRuns = 3;
// The list with targets, measured in alternate runs with its floor, so that a busier moment of
// the machine falls on both.
constexpr int kJudgedPhotoRuns = 11;
constexpr int kBigPhotoFloorRuns = 1;
// This count names the folder on disk and also picks out the figure with a target in seconds. That
// figure's text spells out 10000, so the two have to change together.
constexpr int kSmallFolderFiles = 10000;
constexpr int kLargeFolderFiles = 100000;
// One probe call opens the window this many times. The first opening is dropped, so the median is
// taken over four.
constexpr int kOpenRuns = 5;
constexpr int kQuestions = 100;
// The game is left alone from when the show is over and a question is up.
constexpr double kIdleStartSeconds = 10;
// Also handed to the X client as its own timeout, and used as the whole time limit of a run that
// measures event-loop blocks.
constexpr double kStartTimeout = 20;
constexpr double kQuitTimeout = 10;
constexpr double kBoardShowTimeout = 10;
constexpr double kProbeTimeout = 600;
constexpr double kXServerTimeout = 10;
// After a program has ended the kernel may take some tens of milliseconds to let go of its
// pages; until then a program started next shares its libraries' pages with it, and its
// proportional set size reads about half of what it is. Measured: 10 ms is not always
// enough, 300 ms always was. Under X the server's clean-up after the last client delays the
// next one's connection by 3 to 10 ms.
constexpr auto kSettleAfterRun = std::chrono::milliseconds(300);
constexpr double kKilobytesPerMegabyte = 1024;
constexpr double kMillisecondsPerSecond = 1000;
constexpr size_t kOutputTail = 600;

// A list of thirty photographs the benchmark makes and loads.
struct PhotoList {
    const char* format; // "jpeg" or "png"
    int megapixels;     // 12 or 48
    int width, height;
    bool judged; // whether its time has a target; the others are shown beside floors
};
// The order matters: makeData picks the list for the large settings file by position, 3 in a full
// run and 1 in a smoke run, and smoke() loads position 0. Entries moved or inserted here need
// those indexes changed too.
constexpr PhotoList kPhotoLists[] = {
    {"jpeg", 12, 4000, 3000, true},
    {"png", 12, 4000, 3000, false},
    {"jpeg", 48, 8000, 6000, false},
    {"png", 48, 8000, 6000, false},
};

// Filled by main from the command line and then copied into Bench. The defaults are those of a
// full run; smoke replaces the sizes and most run counts where they are used, not here.
struct Options {
    std::string game, minimal, probe, firstFrame, data;
    int runs = kStartupRuns;
    double idleSeconds = kIdleSeconds;
    bool smoke = false;
    bool verbose = false;
    std::string only;

    // Commas are put round both the list and the part so that a whole name has to match: with
    // "startup,cpu", ",cpu," is found, while ",x," or ",start," is not. An empty list selects
    // everything.
    bool measures(const std::string& part) const
    {
        return only.empty() || ("," + only + ",").find("," + part + ",") != std::string::npos;
    }
};

// A missed or unmeasured figure makes the program exit with 1. A shown one is there for
// information and leaves the exit status alone, whatever its value.
enum class Verdict { ok, missed, notMeasured, shown };

// Report adds to these two counts, and run() reads them at the end to choose the exit status. A
// smoke run keeps counts of its own.
int missedCount = 0;
int notMeasuredCount = 0;

// One figure a line: its value, its target and the floor it is held against.
void Report(const std::string& figure, const std::string& value, const std::string& target,
            const std::string& floor, Verdict verdict, const std::string& detail)
{
    const char* said = verdict == Verdict::ok       ? "ok"
                       : verdict == Verdict::missed ? "MISSED"
                       : verdict == Verdict::shown  ? "-"
                                                    : "NOT MEASURED";
    // A comparison gives 0 or 1, so each figure raises at most one of the two counts.
    missedCount += verdict == Verdict::missed;
    notMeasuredCount += verdict == Verdict::notMeasured;
    std::printf("%-50s %10s  target %-16s floor %-10s %-12s %s\n", figure.c_str(), value.c_str(),
                target.c_str(), floor.c_str(), said, detail.c_str());
    // Measurements can take minutes, and standard output is held back in blocks when it goes to a
    // pipe or a file. Flushing lets a reader see each figure as it is reached.
    std::fflush(stdout);
}

Verdict Within(bool ok)
{
    return ok ? Verdict::ok : Verdict::missed;
}

// Progress goes to standard error, which keeps the figures on standard output free of it when they
// are redirected.
void Note(const std::string& text)
{
    std::fprintf(stderr, "bench: %s\n", text.c_str());
}

// The format must hold exactly one conversion and it must be for a double, as the compiler cannot
// check a format passed on like this. Text past 63 characters is cut off.
std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Takes its own copy because it sorts, which leaves the caller's values in run order. There must
// be at least one value. An even count gives the mean of the middle two: 1, 2, 3 and 10 give 2.5.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string Tail(const std::string& output)
{
    // The end of the output is kept because a failing program tends to say why last. Line breaks
    // become bars so that the text fits in the detail column of a one-line report.
    std::string tail =
        output.size() > kOutputTail ? output.substr(output.size() - kOutputTail) : output;
    std::replace(tail.begin(), tail.end(), '\n', '|');
    return tail.empty() ? "(no output)" : tail;
}

// "name=value" lines, each name with every value it was given.
std::multimap<std::string, double> Values(const std::string& output)
{
    // Lines without an equals sign, such as "heartpost: first paint", are passed over, so markers
    // and figures can share one output. The text up to the first equals sign is the name. A value
    // that does not start with a number is stored as 0, since strtod returns that.
    std::multimap<std::string, double> values;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (const size_t equals = line.find('='); equals != std::string::npos)
            values.emplace(line.substr(0, equals), std::strtod(line.c_str() + equals + 1, nullptr));
    return values;
}

std::vector<double> All(const std::multimap<std::string, double>& values, const std::string& name)
{
    // Values of one name come back in the order they were printed, because a multimap keeps equal
    // keys in insertion order. measureFolders relies on this to drop the first opening.
    std::vector<double> all;
    for (auto [at, end] = values.equal_range(name); at != end; ++at)
        all.push_back(at->second);
    return all;
}

std::optional<double> First(const std::multimap<std::string, double>& values,
                            const std::string& name)
{
    // Meant for names a program prints once. Nothing comes back when the name is absent, and the
    // caller decides what that means: the required figures are reported as not measured, while the
    // probe's extra figures fall back to a default through value_or.
    const auto found = values.find(name);
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

// A folder of its own under TMPDIR, removed with everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern =
            std::string(temporary && *temporary ? temporary : "/tmp") + "/heartpost-bench.XXXXXX";
        // mkdtemp replaces the six X characters in the string it is given, so the pattern has to
        // be writable, and the finished name is read back from it below. An unset or empty TMPDIR
        // falls back to /tmp.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a scratch folder in " + pattern);
        path_ = pattern;
    }
    ~ScratchFolder()
    {
        // The overload with an error code is used because an exception leaving a destructor would
        // end the program. What cannot be removed stays behind without a message.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // Two copies would own the same folder, and the first to go would delete it under the other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

Options Absolute(Options options)
{
    // Paths are resolved against the folder the benchmark was started in. An empty one is left
    // empty, because later code takes that to mean that the option was not given.
    for (std::string* path :
         {&options.game, &options.minimal, &options.probe, &options.data, &options.firstFrame})
        if (!path->empty())
            *path = fs::absolute(*path).string();
    return options;
}

// An X server of the benchmark's own, without a window manager, on a display it picks.
class XServer {
public:
    XServer()
    {
        // A failed start is kept as text and not thrown on, so that a machine without Xvfb loses
        // the X figures but still gets the rest. Callers check running() first and quote why()
        // when it is false.
        try {
            server_ = std::make_unique<ChildProcess>(
                std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0",
                                         "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                std::vector<std::string>{}, "/");
        } catch (const std::exception& error) {
            why_ = error.what();
            return;
        }
        // The server writes its display number, on a line of its own, once it takes
        // connections; warnings may come before it.
        const auto start = std::chrono::steady_clock::now();
        const auto waited = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        // One pass may bring a warning instead of the number, so the loop goes on with whatever is
        // left of the ten seconds.
        while (display_.empty() && waited() < kXServerTimeout) {
            // An empty marker is contained in any line, so this returns as soon as a line arrives
            // instead of waiting for particular text.
            server_->waitForLine("", kXServerTimeout - waited());
            // The whole output is searched again after each wait. A line made up of digits alone
            // is taken as the display number, so "99" becomes ":99" and a warning with words in it
            // is skipped.
            std::istringstream lines(server_->output());
            for (std::string line; std::getline(lines, line);)
                if (!line.empty() && std::all_of(line.begin(), line.end(),
                                                 [](char c) { return c >= '0' && c <= '9'; }))
                    display_ = ":" + line;
            // Checked after the output is searched, so a server that has died ends the wait at
            // once and does not use up the timeout.
            if (!server_->running())
                break;
        }
        if (display_.empty()) {
            // The output has to be copied into the reason before the reset, which destroys the
            // process object that holds it.
            why_ = "Xvfb did not start: " + Tail(server_->output());
            server_.reset();
        }
    }

    bool running() const { return server_ && server_->running(); }
    const std::string& display() const { return display_; }
    const std::string& why() const { return why_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string display_;
    std::string why_;
};

// Holds the options and the folders for one benchmark run. makeData fills the data folder first;
// after that each measure method starts its programs, takes its medians and hands its figures to
// Report. The photographs and the large folders stay in the data folder and are used again by the
// next run.
class Bench {
public:
    // The programs are started in the play folder, so their paths are made absolute first.
    explicit Bench(Options options)
        : options_(Absolute(std::move(options))), data_(options_.data), play_(data_ / "play"),
          bigListPlay_(data_ / "play-big-list"), runtime_(data_ / "runtime")
    {
    }

    int run();

private:
    // Takes the caller's variables by value and adds the offscreen platform and the private
    // runtime folder, so programs started with it open no window on a real display.
    std::vector<std::string> environment(std::vector<std::string> extra) const
    {
        extra.push_back("QT_QPA_PLATFORM=offscreen");
        extra.push_back("XDG_RUNTIME_DIR=" + runtime_.string());
        return extra;
    }
    // The X client is the process that receives these. It connects to DISPLAY itself, and the
    // program it times inherits the same variables, so both use the benchmark's server.
    std::vector<std::string> xEnvironment(const XServer& server) const
    {
        return {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + server.display(),
                "XDG_RUNTIME_DIR=" + runtime_.string()};
    }

    void makeData();
    fs::path photoFolder(const PhotoList& list) const;
    void makePhotos(const PhotoList& list);
    void makeFolder(const fs::path& folder, int files);
    // The output is filled in on failure as well, so callers can quote its tail when this returns
    // false.
    bool runProbe(const std::vector<std::string>& arguments, std::string& output);
    // A program that reports its first paint and then quits: seconds to that paint, its peak
    // memory and its proportional set size.
    struct StartupRun {
        // The three figures have different sources: the time is taken by the benchmark when the
        // line arrives, the peak comes from the kernel when the program ends, and the proportional
        // set size is printed by the program itself.
        double seconds = 0;
        double maxRssKb = 0;
        double pssKb = 0;
    };
    std::optional<StartupRun> firstPaint(const std::string& program, std::string& why);
    // Seconds from exec to the first frame under the X server, in `folder`.
    std::optional<double> firstFrame(const XServer& server, const std::string& program,
                                     const fs::path& folder, std::string& why);
    void measureXStartup();
    void measureStartup();
    void measureBlocks();
    void measureProcessorTime();
    void measurePhotos();
    void measureFolders();
    int smoke();

    // Members are initialised in the order they are declared, whatever the constructor's list
    // says. The options must come before data_, and data_ before the folders built from it.
    Options options_;
    fs::path data_, play_, bigListPlay_, runtime_;
    // Set by makeData, not by the constructor. A smoke run leaves largeFolder_ empty, and
    // measureFolders adds that folder in full runs alone.
    fs::path smallFolder_, largeFolder_, emptyFolder_;
};

fs::path Bench::photoFolder(const PhotoList& list) const
{
    // Smoke photographs get a name of their own, so small pictures are never mistaken for
    // full-size ones in a shared data folder. A full list is named after its count, size and
    // format, for example "photos-30-12mp-jpeg".
    if (options_.smoke)
        return data_ / (std::string("photos-smoke-") + list.format);
    return data_ / ("photos-" + std::to_string(kTreasurePhotos) + "-" +
                    std::to_string(list.megapixels) + "mp-" + list.format);
}

void Bench::makePhotos(const PhotoList& list)
{
    const fs::path folder = photoFolder(list);
    const fs::path made = folder / "made";
    // The marker is written after the probe has succeeded, so an interrupted run leaves none and
    // the pictures are made again. kDistinctPhotos and the exact width and height are not part of
    // the folder's name: changing them has no effect on a folder already made until it is removed.
    if (fs::exists(made))
        return;
    // Smoke makes two list entries from one drawn picture. measurePhotos and smoke() both expect
    // the probe to load exactly two in that case.
    const int photos = options_.smoke ? 2 : kTreasurePhotos;
    const int distinct = options_.smoke ? 1 : kDistinctPhotos;
    const int width = options_.smoke ? 400 : list.width;
    const int height = options_.smoke ? 300 : list.height;
    Note("making " + std::to_string(photos) + " " + list.format + " photographs of " +
         std::to_string(width) + " x " + std::to_string(height) + " (once)");
    std::string output;
    if (!runProbe({"photos", folder.string(), std::to_string(photos), std::to_string(distinct),
                   std::to_string(width), std::to_string(height), list.format},
                  output))
        throw std::runtime_error("could not make the photographs: " + Tail(output));
    std::ofstream(made) << output;
}

void Bench::makeFolder(const fs::path& folder, int files)
{
    // The marker is created after the last file, so a folder left half full by an interrupted run
    // is filled again. Writing the same names a second time does no harm.
    if (fs::exists(folder / ".made"))
        return;
    Note("making a folder of " + std::to_string(files) + " files (once)");
    fs::create_directories(folder);
    // Names as a camera, a paint program and a teacher leave them, letter case mixed: the
    // locator lists two in three of them, the question-file chooser one in six.
    const char* extensions[] = {".JPG", ".bmp", ".png", ".qtn", ".jpeg", ".lst",
                                ".txt", ".Gif", ".dat", ".svg", ".Jpg",  ".Bmp"};
    constexpr int kExtensions = sizeof extensions / sizeof *extensions;
    // The extensions repeat every twelve files, so the shares of listed files stay the same at any
    // size: file 0 is IMG_000000.JPG and file 12 is IMG_000012.JPG.
    for (int i = 0; i < files; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "IMG_%06d%s", i, extensions[i % kExtensions]);
        // The files are empty, as the windows under test list names. The temporary stream closes
        // its file at the end of the statement, so 100000 files never hold more than one
        // descriptor open here.
        std::ofstream(folder / name);
    }
    std::ofstream(folder / ".made");
}

void Bench::makeData()
{
    fs::create_directories(play_);
    fs::create_directories(runtime_);
    // The XDG rules ask for a runtime folder that its owner alone can enter, and Qt warns about
    // other permissions. That would put extra lines into outputs that are read back here.
    chmod(runtime_.c_str(), S_IRWXU);
    // Every program the benchmark starts, the X server too, inherits a home and settings
    // folders of the benchmark's own and no session bus, so nothing lands in the home of
    // whoever runs it: a Qt program under X would otherwise start a bus that writes there.
    const fs::path home = data_ / "home";
    for (const char* folder : {"", ".config", ".local/share", ".cache", ".local/state"})
        fs::create_directories(home / folder);
    // These change the benchmark's own environment, which the started programs inherit. They have
    // to be set before makePhotos below, which already starts the probe, and before any X server.
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / ".local/state").c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);

    // A full question file, so start-up reads the most a quiz may hold.
    std::string quiz;
    // Each question takes five lines, the question and four answers, ended as on Windows. A
    // hundred of them make 500 lines. Both play folders get the same text, so the large list is
    // what sets the second one apart.
    for (int number = 1; number <= kQuestions; ++number) {
        quiz += "Which of these is answer number " + std::to_string(number) + "?\r\n";
        for (int answer = 1; answer <= 4; ++answer)
            quiz += "Answer " + std::to_string(answer) + " to question " + std::to_string(number) +
                    "\r\n";
    }
    std::ofstream(play_ / "Hpt.qtn", std::ios::binary | std::ios::trunc) << quiz;

    for (const PhotoList& list : kPhotoLists) {
        // The 48 megapixel lists are left out of a smoke run to keep it short.
        if (options_.smoke && list.megapixels != 12)
            continue;
        makePhotos(list);
    }

    // The game started on the largest list, by its settings file.
    fs::create_directories(bigListPlay_);
    std::ofstream(bigListPlay_ / "Hpt.qtn", std::ios::binary | std::ios::trunc) << quiz;
    // A full run takes the 48 megapixel PNGs at position 3. A smoke run has not made those, so it
    // takes the small PNGs at position 1.
    const PhotoList& largest = kPhotoLists[options_.smoke ? 1 : 3];
    std::ofstream(bigListPlay_ / "hpt.ini", std::ios::binary | std::ios::trunc)
        << "piclist: " << (photoFolder(largest) / "treasures.lst").string() << "\r\n";

    emptyFolder_ = data_ / "empty-folder";
    fs::create_directories(emptyFolder_);
    // The file count is part of the name, so the smoke folder of 100 files and the full one of
    // 10000 can lie in the same data folder.
    smallFolder_ = data_ / ("folder-" + std::to_string(options_.smoke ? 100 : kSmallFolderFiles));
    makeFolder(smallFolder_, options_.smoke ? 100 : kSmallFolderFiles);
    if (!options_.smoke) {
        largeFolder_ = data_ / ("folder-" + std::to_string(kLargeFolderFiles));
        makeFolder(largeFolder_, kLargeFolderFiles);
    }
}

bool Bench::runProbe(const std::vector<std::string>& arguments, std::string& output)
{
    std::vector<std::string> argv{options_.probe};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ChildProcess probe(argv, environment({}), play_.string());
    const ChildProcess::Exit exit = probe.waitForExit(kProbeTimeout);
    output = probe.output();
    // Success needs both a normal end within the time limit and exit status 0. Some probe calls
    // also need a check of the values they print, which is left to the caller.
    return !exit.killed && exit.status == 0;
}

std::optional<Bench::StartupRun> Bench::firstPaint(const std::string& program, std::string& why)
{
    ChildProcess child({program}, environment({"HEARTPOST_QUIT_AFTER_FIRST_PAINT=1"}),
                       play_.string());
    // The first wait ends at the paint, which gives the time. The program has to run on to its own
    // end afterwards, because its set size is printed later and its peak memory is known at exit.
    const std::optional<double> seconds = child.waitForLine(kFirstPaintLine, kStartTimeout);
    if (!seconds) {
        // A program that is stuck would otherwise run on beside the next one and disturb its time.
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
    std::this_thread::sleep_for(kSettleAfterRun);
    const std::optional<double> pss = First(Values(child.output()), kPssFigure);
    // ProcSelfKb returns -1 when the kernel offers no such figure, and that value is printed like
    // any other. A result of zero or less therefore counts as missing and does not enter the
    // median.
    if (!pss || *pss <= 0) {
        why = "no proportional set size reported: " + Tail(child.output());
        return std::nullopt;
    }
    return StartupRun{*seconds, static_cast<double>(exit.maxRssKb), *pss};
}

std::optional<double> Bench::firstFrame(const XServer& server, const std::string& program,
                                        const fs::path& folder, std::string& why)
{
    // The client gives up after 20 seconds, while the wait below allows 30. The margin lets the
    // client end the timed program itself and exit with its own message before the benchmark steps
    // in.
    ChildProcess child({options_.firstFrame, Format("%.0f", kStartTimeout), program},
                       xEnvironment(server), folder.string());
    const ChildProcess::Exit exit = child.waitForExit(kStartTimeout + kQuitTimeout);
    // The X server, too, takes its time over a client that has gone; the next program's
    // start would wait for that.
    std::this_thread::sleep_for(kSettleAfterRun);
    const std::optional<double> seconds = First(Values(child.output()), "first_frame_seconds");
    // The client exits with 1 when no frame came, so the status is checked as well as the figure.
    // Its memory line is left unread here.
    if (exit.killed || exit.status != 0 || !seconds) {
        why = "no first frame seen: " + Tail(child.output());
        return std::nullopt;
    }
    return seconds;
}

void Bench::measureXStartup()
{
    const std::string figure = "start-up to first frame under X, game / minimal";
    const std::string bigFigure = "same, game on 30 PNGs of 48 MP / minimal";
    const std::string target = Format("<= %.2f", kXStartupRatioTarget);
    // Both figures are reported even when neither can be taken, so the table keeps its rows and
    // the count of unmeasured figures is right.
    const auto notMeasured = [&](const std::string& why) {
        Report(figure, "-", target, "-", Verdict::notMeasured, why);
        Report(bigFigure, "-", target, "-", Verdict::notMeasured, "see above");
    };
    if (options_.firstFrame.empty() || !fs::exists(options_.firstFrame)) {
        notMeasured("no X client to time the first frame (libx11-dev, libxdamage-dev)");
        return;
    }
    XServer server;
    if (!server.running()) {
        notMeasured("no X server: " + server.why());
        return;
    }
    // Taken in turns, so a change in the machine's load falls on both alike.
    const auto alternate = [&](const fs::path& folder, int runs, double& gameTime,
                               double& minimalTime, std::string& why) {
        // Times are collected for the game in the given folder and for the minimal window in the
        // ordinary play folder. The minimal window is started only if the game's run worked, so
        // the reason passed back belongs to the first failure.
        std::vector<double> gameSeconds, minimalSeconds;
        for (int run = 0; run < kWarmUpRuns + runs; ++run) {
            const auto game = firstFrame(server, options_.game, folder, why);
            const auto minimal =
                game ? firstFrame(server, options_.minimal, play_, why) : std::nullopt;
            if (!game || !minimal)
                return false;
            if (options_.verbose)
                Note("X run " + std::to_string(run) + " in " + folder.filename().string() +
                     ": heartpost " + Format("%.4f s", *game) + ", minimal " +
                     Format("%.4f s", *minimal));
            // Warm-up runs have to succeed as well; their times are thrown away here, after the
            // check and the verbose note.
            if (run < kWarmUpRuns)
                continue;
            gameSeconds.push_back(*game);
            minimalSeconds.push_back(*minimal);
        }
        gameTime = Median(gameSeconds);
        minimalTime = Median(minimalSeconds);
        return true;
    };
    double gameTime = 0, minimalTime = 0;
    std::string why;
    if (!alternate(play_, options_.runs, gameTime, minimalTime, why)) {
        notMeasured(why);
        return;
    }
    const double ratio = gameTime / minimalTime;
    Report(figure, Format("%.2f", ratio), target, Format("%.1f ms", minimalTime * 1000),
           Within(ratio <= kXStartupRatioTarget),
           "exec to the first non-blank frame (X Damage), medians of " +
               std::to_string(options_.runs) + " alternate runs: heartpost " +
               Format("%.1f ms", gameTime * 1000));
    // The second round takes fresh medians for the minimal window too, so the ratio compares runs
    // made at the same time. A failure here loses the second figure alone, as the first is already
    // reported.
    if (!alternate(bigListPlay_, options_.smoke ? 1 : options_.runs, gameTime, minimalTime, why)) {
        Report(bigFigure, "-", target, "-", Verdict::notMeasured, why);
        return;
    }
    const double bigRatio = gameTime / minimalTime;
    Report(bigFigure, Format("%.2f", bigRatio), target, Format("%.1f ms", minimalTime * 1000),
           Within(bigRatio <= kXStartupRatioTarget),
           "the settings file names the list; heartpost " + Format("%.1f ms", gameTime * 1000));
}

void Bench::measureStartup()
{
    const std::string timeTarget = Format("<= %.2f", kStartupRatioTarget);
    const std::string memoryTarget = Format("<= %.2f", kMemoryRatioTarget);
    std::vector<double> gameSeconds, minimalSeconds, gameMemory, minimalMemory, gamePss, minimalPss;
    std::string why;
    // One set of alternating runs supplies the time, the peak memory and the proportional set
    // size. The six lists stay equal in length because a pair is added whole or the method
    // returns.
    for (int run = 0; run < kWarmUpRuns + options_.runs; ++run) {
        const auto gameRun = firstPaint(options_.game, why);
        const auto minimalRun = gameRun ? firstPaint(options_.minimal, why) : std::nullopt;
        if (!gameRun || !minimalRun) {
            // The minimal window is started only after the game's run has worked, so a game run
            // with a value means that the reason came from the minimal window.
            const std::string said = (gameRun ? "minimal window: " : "heartpost: ") + why;
            Report("start-up offscreen, game / minimal", "-", timeTarget, "-", Verdict::notMeasured,
                   said);
            Report("peak memory, game / minimal", "-", memoryTarget, "-", Verdict::notMeasured,
                   "see above");
            Report("proportional set size, game / minimal", "-", memoryTarget, "-",
                   Verdict::notMeasured, "see above");
            return;
        }
        if (options_.verbose)
            Note("start-up run " + std::to_string(run) + ": heartpost " +
                 Format("%.4f s", gameRun->seconds) + " " + Format("%.0f kB", gameRun->maxRssKb) +
                 ", minimal " + Format("%.4f s", minimalRun->seconds) + " " +
                 Format("%.0f kB", minimalRun->maxRssKb));
        if (run < kWarmUpRuns)
            continue;
        gameSeconds.push_back(gameRun->seconds);
        minimalSeconds.push_back(minimalRun->seconds);
        gameMemory.push_back(gameRun->maxRssKb);
        minimalMemory.push_back(minimalRun->maxRssKb);
        gamePss.push_back(gameRun->pssKb);
        minimalPss.push_back(minimalRun->pssKb);
    }
    const double gameTime = Median(gameSeconds), minimalTime = Median(minimalSeconds);
    const double timeRatio = gameTime / minimalTime;
    Report("start-up offscreen, game / minimal", Format("%.2f", timeRatio), timeTarget,
           Format("%.1f ms", minimalTime * 1000), Within(timeRatio <= kStartupRatioTarget),
           "exec to the first paint, medians of " + std::to_string(options_.runs) +
               " runs each: heartpost " + Format("%.1f ms", gameTime * 1000));
    const double gameKb = Median(gameMemory), minimalKb = Median(minimalMemory);
    // Both values are in kilobytes, so the unit cancels out. The division by 1024 below is for
    // display.
    const double memoryRatio = gameKb / minimalKb;
    Report("peak memory, game / minimal", Format("%.2f", memoryRatio), memoryTarget,
           Format("%.1f MB", minimalKb / kKilobytesPerMegabyte),
           Within(memoryRatio <= kMemoryRatioTarget),
           "max RSS, medians: heartpost " + Format("%.1f MB", gameKb / kKilobytesPerMegabyte));
    const double gameSet = Median(gamePss), minimalSet = Median(minimalPss);
    const double setRatio = gameSet / minimalSet;
    Report("proportional set size, game / minimal", Format("%.2f", setRatio), memoryTarget,
           Format("%.1f MB", minimalSet / kKilobytesPerMegabyte),
           Within(setRatio <= kMemoryRatioTarget),
           "smaps_rollup once ready, medians: heartpost " +
               Format("%.1f MB", gameSet / kKilobytesPerMegabyte));
}

void Bench::measureBlocks()
{
    const std::string figure = "longest block of the event loop after the paint";
    const std::string target = Format("<= %.0f ms", kLongestBlockMsTarget);
    std::vector<double> longest;
    for (int run = 0; run < (options_.smoke ? 1 : kBlockRuns); ++run) {
        ChildProcess child({options_.game}, environment({"HEARTPOST_BENCH=blocks"}),
                           play_.string());
        // The program quits by itself after its one second of measuring. How it ended is not
        // checked: the printed figure shows that the measurement was completed, and without it the
        // output's tail becomes the reason.
        child.waitForExit(kStartTimeout);
        const std::optional<double> block = First(Values(child.output()), kLongestBlockFigure);
        if (!block) {
            Report(figure, "-", target, "-", Verdict::notMeasured, Tail(child.output()));
            return;
        }
        longest.push_back(*block);
    }
    // The median is judged, so one run disturbed by the machine does not decide the verdict. The
    // longest block of the runs is shown in the detail without being judged.
    const double median = Median(longest);
    Report(figure, Format("%.1f ms", median), target, "-", Within(median <= kLongestBlockMsTarget),
           "in the first second, median of " + std::to_string(longest.size()) + " runs; most " +
               Format("%.1f ms", *std::max_element(longest.begin(), longest.end())));
}

void Bench::measureProcessorTime()
{
    const std::string showTarget = Format("<= %.0f ms", kBoardShowMsTarget);
    const std::string idleTarget = Format("<= %.2f x", kIdleFloorRatioTarget);
    ChildProcess child({options_.game}, environment({"HEARTPOST_BENCH=begin"}), play_.string());
    const std::optional<double> begun = child.waitForLine(kBeginLine, kStartTimeout);
    if (!begun) {
        const std::string why = "no begin reported: " + Tail(child.output());
        Report("processor time, board show", "-", showTarget, "-", Verdict::notMeasured, why);
        Report("processor time, game running, 60 s", "-", idleTarget, "-", Verdict::notMeasured,
               why);
        return;
    }
    // The figure is due about 3.4 seconds after the begin line. A missing one is not reported yet,
    // because the idle measurement that follows does not depend on it.
    const std::optional<double> shown = child.waitForLine(kBoardShowFigure, kBoardShowTimeout);
    // Waiting reads on, so a program that writes a lot never stalls on a full pipe.
    const auto waitUntil = [&](double seconds) {
        // Both times count from the game's start, so the moments passed in are on the same clock
        // as begun. The maximum turns a moment already gone by into a wait of zero.
        child.waitForLine("\n", std::max(0.0, seconds - child.secondsSinceStart()));
    };
    // The floor runs beside the game over the same minute: a window whose two labels change
    // once a second.
    ChildProcess floor({options_.minimal}, environment({"HEARTPOST_BENCH=ticks"}), play_.string());
    // With a begin line after 0.5 s, the idle span runs from 10.5 s to 70.5 s. The floor, started
    // once the board show has been reported, has several seconds to get past its own start-up by
    // then.
    waitUntil(*begun + kIdleStartSeconds);
    // Processor time is a running total, so start-up and the board show are removed by subtracting
    // the value at the start of the span. Both programs are read one right after the other to
    // cover the same time.
    const double idleStart = child.cpuSeconds();
    const double floorStart = floor.cpuSeconds();
    waitUntil(*begun + kIdleStartSeconds + options_.idleSeconds);
    const double idleCpu = child.cpuSeconds() - idleStart;
    const double floorCpu = floor.cpuSeconds() - floorStart;
    // Asked before the two are killed, as afterwards both would count as ended. If the game
    // stopped during the span, its processor time does not stand for the full minute and is not
    // used.
    const bool aliveAfterIdle = child.running();
    const bool floorAlive = floor.running();
    child.kill();
    floor.kill();

    const std::optional<double> showMs = First(Values(child.output()), kBoardShowFigure);
    if (!shown || !showMs) {
        Report("processor time, board show", "-", showTarget, "-", Verdict::notMeasured,
               "no figure reported: " + Tail(child.output()));
    } else {
        Report("processor time, board show", Format("%.1f ms", *showMs), showTarget, "-",
               Within(*showMs <= kBoardShowMsTarget),
               "from before the click on Begin is delivered through 3.4 s of the show");
    }
    const std::string idleFigure =
        "processor time, game running, " + Format("%.0f s", options_.idleSeconds);
    if (!aliveAfterIdle) {
        Report(idleFigure, "-", idleTarget, "-", Verdict::notMeasured,
               "heartpost ended while left alone: " + Tail(child.output()));
        return;
    }
    // The floor's time is the divisor below, so zero has to be caught first. The game's own time
    // is still printed for the reader, though the figure counts as not measured.
    if (!floorAlive || floorCpu <= 0) {
        Report(idleFigure, Format("%.1f ms", idleCpu * kMillisecondsPerSecond), idleTarget, "-",
               Verdict::notMeasured, "the floor ended or used no time: " + Tail(floor.output()));
        return;
    }
    const double ratio = idleCpu / floorCpu;
    Report(idleFigure, Format("%.2f x", ratio), idleTarget,
           Format("%.1f ms", floorCpu * kMillisecondsPerSecond),
           Within(ratio <= kIdleFloorRatioTarget),
           Format("%.1f ms", idleCpu * kMillisecondsPerSecond) +
               "; a question up, nobody at the keys, all threads; the floor changes two labels a "
               "second over the same time");
}

void Bench::measurePhotos()
{
    // Runs the probe on one list and appends one value per run to the caller's lists, so that
    // repeated calls with a single run build up the samples for a median. It stops at the first
    // failure and leaves the reason in why.
    const auto load = [&](const PhotoList& list, const char* mode, int runs,
                          std::vector<double>& seconds, std::vector<double>& peak, int& threads,
                          std::vector<double>& coresBusy, std::string& why) {
        const std::string file = (photoFolder(list) / "treasures.lst").string();
        for (int run = 0; run < runs; ++run) {
            std::string output;
            if (!runProbe({"treasures", file, mode}, output)) {
                why = Tail(output);
                return false;
            }
            const auto values = Values(output);
            // The count is checked because a load that skipped pictures would look fast.
            const int expected = options_.smoke ? 2 : kTreasurePhotos;
            const std::optional<double> loaded = First(values, "loaded");
            if (!loaded || *loaded != expected) {
                why = "loaded " + (loaded ? Format("%.0f", *loaded) : "none") + " of the " +
                      std::to_string(expected) + " pictures";
                return false;
            }
            // A probe that used 2.0 s of processor time in 0.25 s kept 8 cores busy. The tiny
            // lower bound on the divisor avoids dividing by zero when no time was reported.
            seconds.push_back(First(values, "seconds").value_or(0));
            // How many cores the load kept busy on average: its processor time over its time.
            coresBusy.push_back(First(values, "cpu_seconds").value_or(0) /
                                std::max(seconds.back(), 1e-9));
            peak.push_back(First(values, "peak_kb").value_or(0) / kKilobytesPerMegabyte);
            // The thread count is a property of the mode and not a sample, so the value of the
            // latest run replaces the one before.
            threads = static_cast<int>(First(values, "threads").value_or(1));
        }
        return true;
    };

    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    for (const PhotoList& list : kPhotoLists) {
        if (options_.smoke && list.megapixels != 12)
            continue;
        const std::string name = std::string("30 ") + (list.megapixels == 12 ? "12" : "48") +
                                 " MP " + (std::string(list.format) == "png" ? "PNGs" : "JPEGs") +
                                 " ready";
        std::vector<double> parallelSeconds, parallelPeak, floorSeconds, floorPeak, busy, floorBusy;
        int threads = 1, floorThreads = 1;
        std::string why;
        // In a full run the judged JPEGs are loaded 11 times and the other lists 3 times. The
        // floor gets as many runs as the game at 12 megapixels, and a single one at 48, where
        // decoding takes longest.
        const int runs = options_.smoke ? 1 : list.judged ? kJudgedPhotoRuns : kPhotoRuns;
        const int floorRuns = options_.smoke          ? 1
                              : list.megapixels == 12 ? runs
                                                      : kBigPhotoFloorRuns;
        bool loaded = true;
        // Each pass loads once with the game's way and once with the floor's, until either has had
        // its share. With 3 runs and 1 floor run, passes 1 and 2 skip the floor.
        for (int run = 0; loaded && run < std::max(runs, floorRuns); ++run) {
            if (run < runs)
                loaded =
                    load(list, "parallel", 1, parallelSeconds, parallelPeak, threads, busy, why);
            if (loaded && run < floorRuns)
                loaded = load(list, "every-core", 1, floorSeconds, floorPeak, floorThreads,
                              floorBusy, why);
        }
        if (!loaded) {
            // A list without a target cannot fail the benchmark, so its failure is shown with the
            // reason and not counted.
            Report(name, "-", "-", "-", list.judged ? Verdict::notMeasured : Verdict::shown, why);
            continue;
        }
        const double time = Median(parallelSeconds);
        const double floor = Median(floorSeconds);
        const double ratio = time / floor;
        const std::string detail = Format("%.2f", ratio) + " x the floor on " +
                                   std::to_string(floorThreads) + " threads (the game " +
                                   std::to_string(threads) + "), " + Format("%.1f", Median(busy)) +
                                   " cores kept busy (floor " + Format("%.1f", Median(floorBusy)) +
                                   "); peak +" + Format("%.0f MB", Median(parallelPeak)) +
                                   " (floor +" + Format("%.0f MB", Median(floorPeak)) + ")";
        if (!list.judged) {
            Report(name, Format("%.2f s", time), "(none)", Format("%.2f s", floor), Verdict::shown,
                   detail);
            continue;
        }
        // With fewer than eight cores the time in seconds passes whatever it is, and the target is
        // marked as not applying. The ratio to the floor is still judged there, as both sides run
        // on the same cores.
        const bool inTime = cores < kPhotosSecondsTargetCores || time <= kPhotosSecondsTarget;
        Report(name, Format("%.3f s", time),
               Format("<= %.2f s", kPhotosSecondsTarget) +
                   (cores < kPhotosSecondsTargetCores ? " (n/a)" : ""),
               Format("%.2f s", floor), Within(inTime),
               "median of " + std::to_string(parallelSeconds.size()) +
                   " runs, from the list's load");
        Report(name + ", / every core decoding", Format("%.2f", ratio),
               Format("<= %.2f", kPhotosFloorRatioTarget), Format("%.3f s", floor),
               Within(ratio <= kPhotosFloorRatioTarget), detail);
        const double megabytes = Median(parallelPeak);
        Report(name + ", memory added", Format("%.0f MB", megabytes),
               Format("< %.0f MB", kPhotosMegabytesTarget), "-",
               Within(megabytes < kPhotosMegabytesTarget), "at the peak of the load");
    }
}

void Bench::measureFolders()
{
    const auto open = [&](const std::string& window, const fs::path& folder, double& seconds,
                          double& addedMb, int& listed, std::string& why) {
        std::string output;
        const int runs = options_.smoke ? 2 : kOpenRuns;
        if (!runProbe({"open", window, folder.string(), std::to_string(runs)}, output)) {
            why = Tail(output);
            return false;
        }
        const auto values = Values(output);
        std::vector<double> times = All(values, "seconds");
        // The first time is dropped below and a median needs at least one value, so two are the
        // fewest that will do.
        if (times.size() < 2) {
            why = Tail(output);
            return false;
        }
        // The first opening also fills the file system's caches.
        times.erase(times.begin());
        seconds = Median(times);
        // The memory is what the probe reports as added_kb, which stands for the first opening,
        // while the time comes from the later ones.
        addedMb = First(values, "added_kb").value_or(0) / kKilobytesPerMegabyte;
        // A missing count becomes -1, which no real list has, so it cannot match the count of a
        // floor that did report one.
        listed = static_cast<int>(First(values, "listed").value_or(-1));
        return true;
    };

    struct Opened {
        const char* window;
        const char* floor;
        const char* name;
    };
    // Each window is paired with a floor that lists the same kinds of file. A wrong pairing would
    // show up below as different counts.
    const Opened windows[] = {{"locator", "floor-pictures", "picture locator"},
                              {"chooser", "floor-questions", "question-file chooser"}};
    std::vector<std::pair<fs::path, int>> folders{
        {smallFolder_, options_.smoke ? 100 : kSmallFolderFiles}};
    if (!options_.smoke)
        folders.emplace_back(largeFolder_, kLargeFolderFiles);
    for (const auto& [folder, files] : folders) {
        for (const Opened& opened : windows) {
            const std::string figure =
                std::string(opened.name) + " on " + std::to_string(files) + " files";
            const std::string timeTarget = Format("<= %.1f x", kOpenRatioTarget);
            const std::string memoryTarget = Format("<= +%.0f MB", kOpenMegabytesTarget);
            double seconds = 0, addedMb = 0, floorSeconds = 0, floorMb = 0;
            int listed = 0, floorListed = 0;
            std::string why;
            // The two times can be compared only if both windows listed the same number of files,
            // so a difference counts as not measured even when both calls worked.
            if (!open(opened.window, folder, seconds, addedMb, listed, why) ||
                !open(opened.floor, folder, floorSeconds, floorMb, floorListed, why) ||
                listed != floorListed) {
                // An empty reason means that both openings succeeded and the counts alone differ.
                if (why.empty())
                    why = "listed " + std::to_string(listed) + " files, the floor " +
                          std::to_string(floorListed);
                Report(figure + ", time", "-", timeTarget, "-", Verdict::notMeasured, why);
                Report(figure + ", memory", "-", memoryTarget, "-", Verdict::notMeasured,
                       "see above");
                continue;
            }
            const double ratio = seconds / floorSeconds;
            Report(figure + ", time", Format("%.2f x", ratio), timeTarget,
                   Format("%.1f ms", floorSeconds * 1000), Within(ratio <= kOpenRatioTarget),
                   "opened until its list of " + std::to_string(listed) +
                       " is drawn: " + Format("%.1f ms", seconds * 1000) + ", median of " +
                       std::to_string(options_.smoke ? 1 : kOpenRuns - 1) + " runs");
            // This can be negative when the window adds less than its floor, which is why the
            // figure is printed with its sign. Such a value passes.
            const double extra = addedMb - floorMb;
            Report(figure + ", memory", Format("%+.1f MB", extra), memoryTarget,
                   Format("%.1f MB", floorMb), Within(extra <= kOpenMegabytesTarget),
                   "added by the first opening: " + Format("%.1f MB", addedMb));
            if (std::string(opened.window) == "locator" && files == kSmallFolderFiles)
                Report("picture locator on 10000 files, time", Format("%.3f s", seconds),
                       Format("< %.1f s", kFileListSecondsTarget), "-",
                       Within(seconds < kFileListSecondsTarget), "as a player waits for it");
        }
    }
}

int Bench::smoke()
{
    // Every program of the benchmark works, on small data, with no target.
    int failures = 0;
    int checks = 0;
    // Counts each check and prints it at once. A failure does not stop the run, so one smoke run
    // shows everything that is broken.
    const auto check = [&](bool passed, const std::string& what) {
        std::printf("%s: %s\n", passed ? "ok" : "FAIL", what.c_str());
        failures += !passed;
        ++checks;
    };
    std::string why;
    // Run in a statement of its own because the message below quotes why. Arguments of one call
    // may be evaluated in any order, so inside the call the text could be built before the reason
    // was filled in.
    bool painted = firstPaint(options_.minimal, why).has_value();
    check(painted, "minimal window reports its first paint and its set size " + why);
    painted = firstPaint(options_.game, why).has_value();
    check(painted, "heartpost reports its first paint and its set size " + why);
    {
        // The block destroys this child at its end, before the next check starts a program of its
        // own.
        ChildProcess child({options_.game}, environment({"HEARTPOST_BENCH=begin"}), play_.string());
        const bool begins = child.waitForLine(kBeginLine, kStartTimeout).has_value();
        check(begins, "heartpost begins a game");
        // Without a begin line there is no click and so no board show to wait for. The check then
        // fails at once and does not sit out a second timeout.
        const bool shows =
            begins && child.waitForLine(kBoardShowFigure, kBoardShowTimeout).has_value();
        check(shows, "heartpost reports the board show's processor time " + Tail(child.output()));
    }
    {
        ChildProcess child({options_.game}, environment({"HEARTPOST_BENCH=blocks"}),
                           play_.string());
        child.waitForExit(kStartTimeout);
        const bool blocks = First(Values(child.output()), kLongestBlockFigure).has_value();
        check(blocks,
              "heartpost reports the longest block of its event loop " + Tail(child.output()));
    }
    // The X figures need an X server and the X client; a machine without them still runs the
    // rest of the benchmark.
    if (!options_.firstFrame.empty() && fs::exists(options_.firstFrame) &&
        fs::exists("/usr/bin/Xvfb")) {
        XServer server;
        // The server is tested first and the chain stops at the first failure, so no program is
        // started against a display that is not there.
        const bool framed = server.running() &&
                            firstFrame(server, options_.game, play_, why).has_value() &&
                            firstFrame(server, options_.minimal, play_, why).has_value();
        check(framed, "the X client sees the first frames of heartpost and the minimal window " +
                          server.why() + why);
    }
    std::string output;
    for (const char* way : {"parallel", "every-core"}) {
        // The comparison asks for exactly one "loaded" line with the value 2, the number of smoke
        // photographs made by makePhotos.
        const bool passed =
            runProbe({"treasures", (photoFolder(kPhotoLists[0]) / "treasures.lst").string(), way},
                     output) &&
            All(Values(output), "loaded") == std::vector<double>{2};
        check(passed, std::string("probe loads a treasure list, ") + way + " " + Tail(output));
    }
    for (const char* window : {"locator", "chooser", "floor-pictures"}) {
        // One opening is enough here, since no median is taken and the check is that the window
        // lists at least one file.
        const bool passed = runProbe({"open", window, smallFolder_.string(), "1"}, output) &&
                            !All(Values(output), "listed").empty() &&
                            All(Values(output), "listed").front() > 0;
        check(passed, std::string("probe opens the ") + window + " on a folder " + Tail(output));
    }
    std::printf("%d passed, %d failed\n", checks - failures, failures);
    return failures == 0 ? 0 : 1;
}

int Bench::run()
{
    // Comes first because it makes the folders the programs are started in and sets the
    // environment they inherit.
    makeData();
    if (options_.smoke)
        return smoke();
    std::printf("Heartpost benchmark on this machine (%ld processors)\n",
                sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("runs %s: the game program's own start-up, RunHeartpost as app/main.cpp calls "
                "it, with the benchmark's hooks\n",
                fs::path(options_.game).filename().c_str());
    if (options_.measures("x"))
        measureXStartup();
    if (options_.measures("startup"))
        measureStartup();
    if (options_.measures("blocks"))
        measureBlocks();
    if (options_.measures("cpu"))
        measureProcessorTime();
    if (options_.measures("treasures"))
        measurePhotos();
    if (options_.measures("filelist"))
        measureFolders();
    // Figures left out by --only add to neither count, so a partial run can succeed. One miss or
    // one unmeasured figure is enough for exit status 1.
    if (missedCount == 0 && notMeasuredCount == 0) {
        std::printf("all figures meet their targets\n");
        return 0;
    }
    std::printf("%d figure(s) missed, %d not measured\n", missedCount, notMeasuredCount);
    return 1;
}

} // namespace
} // namespace heartpost::bench

// Exit status 2 stands for a wrong command line, and 1 for a failed run, a missed target or an
// exception. Shell scripts can tell the two apart.
int main(int argc, char** argv)
{
    heartpost::bench::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Returns the argument after the current one and moves i past it, so the loop does not
        // read a value as an option. It ends the program itself when nothing follows, as a lambda
        // cannot return from main.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", argument.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        // The two numbers are raised to at least 1. atoi and atof give 0 for text that is not a
        // number, so "--runs abc" means one run, and the medians over those runs are never asked
        // of an empty list.
        if (argument == "--game")
            options.game = value();
        else if (argument == "--minimal")
            options.minimal = value();
        else if (argument == "--probe")
            options.probe = value();
        else if (argument == "--first-frame")
            options.firstFrame = value();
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
    // The X client may be missing, which costs the X figures alone. A full run needs a named data
    // folder, because its large photographs and folders are meant to be used again.
    if (options.game.empty() || options.minimal.empty() || options.probe.empty() ||
        (options.data.empty() && !options.smoke)) {
        std::fprintf(stderr, "usage: see the top of bench/heartpost_bench.cpp\n");
        return 2;
    }
    try {
        // A smoke run without a data folder gets a fresh one, so runs side by side never share.
        std::optional<heartpost::bench::ScratchFolder> scratch;
        // The scratch folder is created only when no data folder was given. It is declared outside
        // this condition so that it lasts until the run below has finished and its programs no
        // longer need it.
        if (options.data.empty())
            options.data = scratch.emplace().path();
        return heartpost::bench::Bench(options).run();
    } catch (const std::exception& error) {
        // Failures while making the data arrive here as exceptions, after the scratch folder, if
        // there was one, has been removed on the way out of the block.
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
