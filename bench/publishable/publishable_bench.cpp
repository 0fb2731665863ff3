// Images made publishable: every PNG named on the command line (or listed,
// one path a line, in a file given as @LIST), laid on white paper,
// converted at each size and variant asked as the import dialog converts
// it, then made publishable. Per image and size one line, tab-separated:
// file, side, variant, outcome (publishable, already, not, one-colour),
// open cells before and after, cells changed, their share of the field,
// rounds, pictures tried, CPU seconds; at the end per size and variant the
// share made publishable, the cells changed as a share of the field (median
// and 90th percentile over the publishable ones) and the CPU per image
// (median, 90th percentile, most). bench/publishable/images.sh installs the
// images, runs it and sums up the lines of several runs.
//   publishable_bench [--sizes 20,30,50] [--variants two-tone,colour]
//                     [--threads N] [--time-limit S] [--try-budget N] [--quiet]
//                     IMAGE... | @LIST
// --try-budget sets the search's own budget of pictures tried.
#include "image_costs.h"
#include "picture_variant.h"
#include "png_picture.h"
#include "publishable_search.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty())
            out.push_back(item);
    return out;
}

double quantile(std::vector<double> values, double q) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t at = std::min(
        values.size() - 1, static_cast<std::size_t>(q * static_cast<double>(values.size())));
    return values[at];
}

struct Tally {
    int images = 0;
    int publishable = 0; // also those that were already
    int already = 0;
    int oneColour = 0;
    int withinShare = 0; // publishable with at most kTargetShare of the cells changed
    std::vector<double> changedShare;
    std::vector<double> cpu;
};

constexpr double kTargetShare = 0.03;

using Tallies = std::map<std::pair<int, std::string>, Tally>;

void add(Tally& t, const std::string& outcome, double share, double cpu) {
    ++t.images;
    t.oneColour += outcome == "one-colour" ? 1 : 0;
    t.already += outcome == "already" ? 1 : 0;
    if (outcome == "publishable" || outcome == "already") {
        ++t.publishable;
        t.changedShare.push_back(share);
        t.withinShare += share <= kTargetShare ? 1 : 0;
    }
    t.cpu.push_back(cpu);
}

void printTallies(const Tallies& tallies) {
    std::printf("%-17s %6s %10s %8s %11s %10s %8s %8s | %8s %8s %8s\n", "size variant", "images",
                "one-colour", "already", "publishable", "<=3% cells", "changed", "p90", "cpu med",
                "p90", "max");
    for (const auto& [key, t] : tallies) {
        const double n = std::max(1, t.images);
        std::printf("%2dx%-2d %-11s %6d %10d %8d %10.1f%% %9.1f%% %7.2f%% %7.2f%% | %7.2fs "
                    "%7.2fs %7.2fs\n",
                    key.first, key.first, key.second.c_str(), t.images, t.oneColour, t.already,
                    100 * t.publishable / n, 100 * t.withinShare / n,
                    100 * quantile(t.changedShare, 0.5), 100 * quantile(t.changedShare, 0.9),
                    quantile(t.cpu, 0.5), quantile(t.cpu, 0.9), quantile(t.cpu, 1.0));
    }
}

// Sums up the lines of earlier runs.
int sum(const std::string& path) {
    std::ifstream in(path);
    Tallies tallies;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string item; std::getline(fields, item, '\t');)
            f.push_back(item);
        if (f.size() != 11)
            continue;
        add(tallies[{std::stoi(f[1]), f[2]}], f[3], std::stod(f[7]), std::stod(f[10]));
    }
    printTallies(tallies);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes{20, 30, 50};
    std::vector<vek2::PictureVariant> variants{vek2::PictureVariant::twoTone,
                                               vek2::PictureVariant::colour};
    std::vector<std::string> variantNames{"two-tone", "colour"};
    int threads = 1;
    double timeLimit = 0;
    long long tryBudget = 0;
    bool quiet = false;
    bool show = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sizes" && i + 1 < argc) {
            sizes.clear();
            for (const std::string& s : split(argv[++i]))
                sizes.push_back(std::stoi(s));
        } else if (arg == "--variants" && i + 1 < argc) {
            variants.clear();
            variantNames = split(argv[++i]);
            for (const std::string& name : variantNames)
                variants.push_back(vek2::variantNamed(name).value());
        } else if (arg == "--threads" && i + 1 < argc) {
            threads = std::stoi(argv[++i]);
        } else if (arg == "--try-budget" && i + 1 < argc) {
            tryBudget = std::stoll(argv[++i]);
        } else if (arg == "--time-limit" && i + 1 < argc) {
            timeLimit = std::stod(argv[++i]);
        } else if (arg == "--sum" && i + 1 < argc) {
            return sum(argv[i + 1]);
        } else if (arg == "--show") {
            show = true;
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (!arg.empty() && arg[0] == '@') {
            std::ifstream list(arg.substr(1));
            for (std::string line; std::getline(list, line);)
                if (!line.empty())
                    files.push_back(line);
        } else {
            files.push_back(arg);
        }
    }
    Tallies tallies;
    for (const std::string& file : files) {
        vek2::RgbPicture image;
        try {
            image = vek2::readPngPicture(file);
            if (!image.alpha.empty())
                vek2::layOnWhite(image.rgb.data(), image.alpha.data(), image.alpha.size());
        } catch (const vek2::PictureFileError& e) {
            std::cerr << e.what() << '\n';
            continue;
        }
        const vek2::PixelView view{image.rgb.data(), image.width, image.height};
        for (int side : sizes)
            for (std::size_t v = 0; v < variants.size(); ++v) {
                const vek2::ConversionSettings settings;
                const vek2::ConvertedPicture converted =
                    vek2::convertPicture(view, side, side, settings);
                const vek2::Puzzle puzzle =
                    vek2::puzzleOfPicture(side, side, vek2::variantField(converted, variants[v]));
                const vek2::ImageCosts costs =
                    vek2::imageCosts(view, side, side, settings, variants[v]);
                vek2::PublishableOptions options;
                options.imageCosts = &costs;
                options.threads = threads;
                options.tryBudget = tryBudget;
                vek2::AnalysisControl control;
                control.timeLimit = timeLimit;
                const vek2::PublishableResult r = vek2::makePublishable(puzzle, options, control);
                const bool oneColour = !r.message.empty();
                const double share =
                    static_cast<double>(r.changes.size()) / static_cast<double>(side * side);
                const char* status = oneColour              ? "one-colour"
                                     : r.alreadyPublishable ? "already"
                                     : r.publishable        ? "publishable"
                                                            : "not";
                if (!quiet)
                    std::printf("%s\t%d\t%s\t%s\t%lld\t%lld\t%zu\t%.4f\t%d\t%lld\t%.3f\n",
                                file.c_str(), side, variantNames[v].c_str(), status, r.openAtStart,
                                r.openCells, r.changes.size(), share, r.rounds, r.tried,
                                r.cpuSeconds);
                add(tallies[{side, variantNames[v]}], status, share, r.cpuSeconds);
                if (show)
                    for (int y = 0; y < side; ++y) {
                        for (int x = 0; x < side; ++x) {
                            const std::size_t i = static_cast<std::size_t>(x + side * y);
                            const std::uint8_t was = puzzle.picture[i];
                            const std::uint8_t now = r.picture.empty() ? was : r.picture[i];
                            std::putchar(was != now ? (now ? '+' : '-')
                                         : now      ? static_cast<char>('0' + now)
                                                    : '.');
                        }
                        std::putchar('\n');
                    }
                std::fflush(stdout);
            }
    }
    printTallies(tallies);
    return 0;
}
