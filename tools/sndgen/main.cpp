// sndgen: synthesises the game's original sounds into the installation folder.
//   sndgen [--expect N] OUTPUT_DIR [RELATIVE_PATH...]
// With paths given, only those sounds are made. --expect makes the run fail when the
// table holds a different number of sounds than the build expects.
// Every file is decoded again afterwards and must pass, as the game will hear it:
//   - its peak stays below -1 dBFS;
//   - an effect or sting has no sound at its very start or end (a click);
//   - a looping piece joins its end to its start without a click (checks.h);
//   - music sits at -19 to -15 LUFS, under the effects;
//   - each kind has its channels, rate and length (effects 0.05 to 3 s, stings 3 to 6 s,
//     loops 60 to 90 s).
// The checks themselves are tried on made signals first. Sounds are made on two threads,
// the long ones first.
#include "checks.h"
#include "loudness.h"
#include "music.h"
#include "ogg.h"
#include "sounds.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The encoder codes a loop's two ends apart, so their coding errors meet at the seam;
// at this quality that mismatch stays far below a click.
constexpr float kQuality = 0.6f;
constexpr double kPeakLimitDbfs = -1.0;
constexpr double kEdgeLimit = 0.01;  // -40 dBFS in the first and last half millisecond
constexpr double kMusicLufsLow = -19.0;
constexpr double kMusicLufsHigh = -15.0;
constexpr unsigned kThreads = 2;

int usage() {
    std::cerr << "usage: sndgen [--expect N] OUTPUT_DIR [RELATIVE_PATH...]\n";
    return 2;
}

// Each file gets its own stream serial, fixed by its name.
std::uint32_t serial_for(const std::string& path) {
    std::uint32_t h = 2166136261u;
    for (const char c : path) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h & 0x7fffffffu;
}

struct Result {
    std::string report;  // one line for the log
    std::string fault;   // why the file fails, or ""
    void fail(const std::string& why) { fault += (fault.empty() ? "" : "; ") + why; }
};

Result make_one(const sndgen::Entry& entry, const std::filesystem::path& out_dir) {
    using sndgen::Kind;
    Result r;
    const auto started = std::chrono::steady_clock::now();
    const std::filesystem::path file = out_dir / entry.path;
    std::filesystem::create_directories(file.parent_path());
    const sndgen::Audio made = entry.make();
    sndgen::write_ogg(file, made, kQuality, serial_for(entry.path));
    const sndgen::Decoded d = sndgen::read_back(file);
    const double peak_dbfs = sndgen::to_dbfs(d.peak);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    char line[240];
    double lufs = 0;
    sndgen::Seam seam;
    if (entry.kind == Kind::effect) {
        std::snprintf(line, sizeof line,
                      "%-28s %5.0f ms  peak %5.1f dBFS  loudest 0.1 s %5.1f LUFS  start %5.1f end %5.1f dBFS  (%.1f s)",
                      entry.path, d.seconds * 1000, peak_dbfs, sndgen::loudest_window_lufs(d.channels, d.rate, 0.1),
                      sndgen::to_dbfs(d.start), sndgen::to_dbfs(d.end), took);
    } else if (entry.kind == Kind::sting) {
        lufs = sndgen::integrated_lufs(d.channels, d.rate);
        std::snprintf(line, sizeof line, "%-28s %5.1f s  peak %5.1f dBFS  %5.1f LUFS  start %5.1f end %5.1f dBFS  (%.1f s)",
                      entry.path, d.seconds, peak_dbfs, lufs, sndgen::to_dbfs(d.start), sndgen::to_dbfs(d.end), took);
    } else {
        lufs = sndgen::integrated_lufs(d.channels, d.rate);
        // The seam as made must be whole; the decoded one may differ by the coding error only.
        if (!sndgen::check_seam(made.channels, made.rate).ok) r.fail("clicks where its end joins its start");
        seam = sndgen::check_seam(d.channels, d.rate, &made.channels);
        std::snprintf(line, sizeof line,
                      "%-28s %5.1f s  peak %5.1f dBFS  %5.1f LUFS  seam: jump %.4f (limit %.4f) bend %.4f (limit %.4f)  (%.1f s)",
                      entry.path, d.seconds, peak_dbfs, lufs, seam.jump, seam.jump_limit, seam.bend, seam.bend_limit, took);
    }
    r.report = line;

    if (d.channels.size() != made.channels.size() || d.channels.front().size() != made.channels.front().size()) {
        r.fail("decodes to another shape than was made");
    }
    // What the game's sound manager expects of each kind: effects mono at the full rate,
    // music stereo at the lower one (each piece is held decoded in memory).
    const bool effect = entry.kind == Kind::effect;
    if (d.channels.size() != (effect ? 1u : 2u) || d.rate != (effect ? sndgen::kRate : sndgen::music::kMusicRate)) {
        r.fail(effect ? "is not mono at 44.1 kHz" : "is not stereo at 32 kHz");
    }
    const auto [shortest, longest] = entry.kind == Kind::effect  ? std::pair{0.05, 3.0}
                                     : entry.kind == Kind::sting ? std::pair{3.0, 6.0}
                                                                 : std::pair{60.0, 90.0};
    if (d.seconds < shortest || d.seconds > longest) r.fail("does not last its kind's length");
    if (peak_dbfs >= kPeakLimitDbfs) r.fail("peaks at or above -1 dBFS");
    if (entry.kind != Kind::loop && (d.start > kEdgeLimit || d.end > kEdgeLimit)) {
        r.fail("does not start and end in silence");
    }
    if (entry.kind == Kind::loop && !seam.ok) r.fail("clicks where its end joins its start once encoded");
    if (entry.kind != Kind::effect && (lufs < kMusicLufsLow || lufs > kMusicLufsHigh)) {
        r.fail("is not between -19 and -15 LUFS");
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out_dir;
    std::vector<std::string> only;
    long expect = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--expect" && i + 1 < argc) {
            expect = std::strtol(argv[++i], nullptr, 10);
        } else if (arg.starts_with("--")) {
            return usage();
        } else if (out_dir.empty()) {
            out_dir = arg;
        } else {
            only.push_back(arg);
        }
    }
    if (out_dir.empty()) return usage();

    const auto table = sndgen::sounds();
    if (expect >= 0 && static_cast<long>(table.size()) != expect) {
        std::cerr << "sndgen: the build expects " << expect << " sounds but the table holds " << table.size()
                  << " (keep one {\"path\", ...} entry per line in sounds.cpp)\n";
        return 1;
    }
    if (const std::string fault = sndgen::self_test(); !fault.empty()) {
        std::cerr << "sndgen: self-test: " << fault << "\n";
        return 1;
    }

    const auto started = std::chrono::steady_clock::now();
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (only.empty() || std::find(only.begin(), only.end(), table[i].path) != only.end()) order.push_back(i);
    }
    // Loops take longest, then stings: start them first so the two threads finish together.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return static_cast<int>(table[a].kind) > static_cast<int>(table[b].kind);
    });

    std::vector<Result> results(table.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t k; (k = next++) < order.size();) {
            const sndgen::Entry& entry = table[order[k]];
            try {
                results[order[k]] = make_one(entry, out_dir);
            } catch (const std::exception& e) {
                results[order[k]].fail(e.what());
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < kThreads; ++t) threads.emplace_back(work);
    for (std::thread& t : threads) t.join();

    bool ok = true;
    for (const std::size_t i : order) ok = ok && results[i].fault.empty();
    std::sort(order.begin(), order.end());
    for (const std::size_t i : order) {
        if (!results[i].report.empty()) std::cout << "sndgen: " << results[i].report << "\n";
        if (!results[i].fault.empty()) std::cerr << "sndgen: " << table[i].path << " " << results[i].fault << "\n";
    }
    std::printf("sndgen: %zu sounds in %.1f s\n", order.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    if (!ok) {
        // Leave no half-good files behind: the build must retry next time.
        for (const sndgen::Entry& entry : table) std::filesystem::remove(out_dir / entry.path);
        return 1;
    }
    return 0;
}
