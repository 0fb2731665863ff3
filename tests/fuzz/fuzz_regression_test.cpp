// Replays, under any compiler, the seed corpus of the fuzz targets and every
// input with which they ever found a fault.
#include "interchange_exercise.h"
#include "load_exercise.h"
#include "picture_exercise.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace vek2 {

namespace {

// Names beginning with a dot are left out, as are subfolders. A folder that does not exist makes
// the iterator throw, so each target needs both its corpus and its regressions folder.
std::vector<std::filesystem::path> filesIn(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path root = std::filesystem::path(VEK2_FUZZ_DIR) / folder;
    for (const auto& entry : std::filesystem::directory_iterator(root))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
            files.push_back(entry.path());
    return files;
}

// Binary mode and stream buffer iterators keep line breaks, blanks and zero bytes as they are; a
// changed byte would replay another input.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
}

// An exercise returns the fault as text, and an empty text means that all its checks held.
template <typename Exercise> void replay(const std::string& target, Exercise exercise) {
    std::size_t count = 0;
    for (const char* kind : {"corpus", "regressions"})
        for (const std::filesystem::path& file : filesIn(std::string(kind) + "/" + target)) {
            const std::vector<std::uint8_t> bytes = bytesOf(file);
            EXPECT_EQ(exercise(bytes.data(), bytes.size()), "") << file;
            ++count;
        }
    // Without this a target whose folders are empty would pass without testing anything.
    EXPECT_GT(count, 0u);
}

} // namespace

TEST(FuzzRegressions, LoadPath) {
    replay("load", exerciseLoadPath);
}

TEST(FuzzRegressions, PictureConversion) {
    replay("picture_conversion", exercisePictureConversion);
}

TEST(FuzzRegressions, InterchangeReaders) {
    const std::pair<const char*, FileFormat> targets[] = {
        {"webpbn", FileFormat::WebpbnXml}, {"non", FileFormat::Non}, {"cwd", FileFormat::Cwd}};
    // The format is captured by a named copy because a structured binding cannot be captured
    // directly before C++20.
    for (const auto& [target, format] : targets)
        replay(target, [format = format](const std::uint8_t* data, std::size_t size) {
            return exerciseInterchange(format, data, size);
        });
}

TEST(FuzzRegressions, PictureHeader) {
    replay("picture_header", exercisePictureHeader);
}

} // namespace vek2
