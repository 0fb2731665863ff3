/*
 * Runs arbitrary bytes through the readers of three puzzle formats and through the picture header
 * reader, and returns the first broken rule as text, or an empty text. A puzzle file may be
 * refused only by a FileError with a presentable message; other exceptions pass through to the
 * caller. Accepted puzzles are checked against their field, some small ones without a picture are
 * solved, and then each is written and read again. Nothing is kept from one call to the next.
 */
#include "interchange_exercise.h"

#include "clue_solution.h"
#include "crossword_files.h"
#include "cwd_format.h"
#include "field_limits.h"
#include "file_error.h"
#include "non_format.h"
#include "picture_header.h"
#include "puzzle.h"
#include "webpbn_format.h"

#include <algorithm>
#include <sstream>

namespace vek2 {

namespace {

// Clue-only puzzles up to this many cells are given their picture; larger
// ones would make a fuzzing run mostly searching.
constexpr std::size_t kSolvedCells = 36;

// Refusals are searched for this name, so it must be the one given to every reader.
const char kName[] = "fuzz";

// One input in four goes on to the search: the search costs a hundred times
// the reading, and the readers are what the targets are for. Which ones is
// decided by their bytes, so that a finding replays.
bool searched(const std::uint8_t* data, std::size_t size) {
    // Unsigned arithmetic wraps without harm on long inputs. An empty input keeps the sum 0 and
    // therefore counts as searched.
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum = sum * 31 + data[i];
    return sum % 4 == 0;
}

// The single .cwd puzzle is wrapped in a vector so that the caller treats all formats alike. The
// cases must pair with those in written(), or the round trip would mix formats.
std::vector<ExchangePuzzle> read(FileFormat format, const std::string& text) {
    switch (format) {
    case FileFormat::WebpbnXml:
        return readWebpbnSet(text, kName);
    case FileFormat::Non:
        return readNonPack(text, kName);
    default:
        return {readCwd(text, kName)};
    }
}

std::string written(FileFormat format, const ExchangePuzzle& puzzle) {
    switch (format) {
    case FileFormat::WebpbnXml:
        return webpbnXml(puzzle);
    case FileFormat::Non:
        return nonText(puzzle);
    default:
        return cwdText(puzzle);
    }
}

// A message as every program shows it: naming the file, short, harmless.
std::string messageFault(const std::string& message) {
    if (message.find(std::string("«") + kName + "»") == std::string::npos)
        return "a refusal that does not name the file: " + message;
    if (message.size() > 1000)
        return "a refusal of " + std::to_string(message.size()) + " bytes";
    // harmless() must leave the text unchanged, so any difference means that it found something to
    // replace.
    if (harmless(message) != message)
        return "a refusal with control characters or bytes that are no text";
    return {};
}

std::string puzzleFault(const ExchangePuzzle& p) {
    // This check comes first because the sizes are converted to unsigned below, where a negative
    // one would become huge.
    if (p.width < 1 || p.height < 1 || !fieldSizeAllowed(p.width, p.height))
        return "a field of a size the editor refuses";
    // The clues are checked on a copy with a blank picture of the right size, so the result does
    // not depend on the picture that was read.
    Puzzle shape = p;
    shape.picture.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height), 0);
    if (!puzzleShapeError(shape).empty())
        return "clues that do not fit their field";
    if (p.hasPicture() &&
        p.picture.size() != static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height))
        return "a picture of another size than the field";
    for (std::uint8_t v : p.picture)
        if (v > 8)
            return "a cell beyond colour 8";
    // The picture is compared with the clues only after its size has been found to match the
    // field.
    if (p.hasPicture() && !pictureFitsClues(p))
        return "clues that do not fit the picture";
    return {};
}

bool sameClues(const std::vector<ClueLine>& a, const std::vector<ClueLine>& b) {
    // Equal sizes keep b[i] within range in the loop.
    if (a.size() != b.size())
        return false;
    // The qualified name picks the comparison of two single lines, not this function.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!vek2::sameClues(a[i], b[i]))
            return false;
    return true;
}

} // namespace

std::string exerciseInterchange(FileFormat format, const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ExchangePuzzle> puzzles;
    try {
        puzzles = read(format, text);
    } catch (const FileError& e) {
        return messageFault(e.what());
    }
    // A reader has to refuse a file without puzzles instead of returning an empty list.
    if (puzzles.empty())
        return "a file read as no puzzle at all";
    for (ExchangePuzzle& p : puzzles) {
        if (std::string fault = puzzleFault(p); !fault.empty())
            return fault;
        for (const std::string& note : p.notes)
            if (harmless(note) != note || note.size() > 2000)
                return "a note that is long or not harmless";
        if (!p.hasPicture() && p.cellCount() <= kSolvedCells && searched(data, size)) {
            AnalysisControl control;
            // The limit keeps one input from holding up the run. The search may thus end without
            // an answer, so a missing picture is a fault only when the verdict is unique or
            // multiple.
            control.timeLimit = 1;
            const ClueSolution s = solveClues(p.width, p.height, p.columns, p.rows, control);
            if (!s.picture.empty()) {
                // The picture found goes into a copy, because p must stay without one for the
                // comparison after the round trip.
                ExchangePuzzle solved = p;
                solved.picture = s.picture;
                if (!pictureFitsClues(solved))
                    return "a picture found that does not fit the clues";
            } else if (s.verdict == Verdict::unique || s.verdict == Verdict::multiple) {
                return "a verdict without its picture";
            }
        }
        // What was read is written back and read again with the same clues.
        std::string again;
        try {
            again = written(format, p);
        } catch (const FileError& e) {
            // Only .cwd refuses anything: the colours it cannot hold.
            if (format != FileFormat::Cwd)
                return std::string("the writer refused: ") + e.what();
            // Without written text there is nothing to read back, so the next puzzle of the file
            // follows.
            continue;
        }
        std::vector<ExchangePuzzle> back;
        try {
            back = read(format, again);
        } catch (const FileError& e) {
            return std::string("the written file is refused: ") + e.what();
        }
        // Each puzzle is written alone, even when it came from a set, so exactly one must come
        // back. The size is tested first because back[0] needs an element.
        if (back.size() != 1 || back[0].width != p.width || back[0].height != p.height ||
            !sameClues(back[0].columns, p.columns) || !sameClues(back[0].rows, p.rows) ||
            back[0].picture != p.picture)
            return "the round trip changed the puzzle";
    }
    return {};
}

std::string exercisePictureHeader(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const std::optional<PictureHeader> header = readPictureHeader(in);
    // No header at all is a valid answer. Each side is capped at 2^31, so the product is at most
    // 2^62 and fits in 64 signed bits, where sides of 2^40 would overflow.
    if (header && (header->width < 0 || header->height < 0 || header->pixels < 0 ||
                   header->pixels < std::min<std::int64_t>(header->width, 1LL << 31) *
                                        std::min<std::int64_t>(header->height, 1LL << 31)))
        return "a size that is none";
    return {};
}

} // namespace vek2
