#pragma once
// The one rule by which every program tells a file's format: its extension,
// the text after the last "." of its name, without regard to case (X.VEK is
// a crossword like x.vek).
#include <optional>
#include <string_view>

namespace vek2 {

enum class FileFormat {
    Vek,       // the editor's own crossword file
    WebpbnXml, // ".xml": webpbn puzzle sets
    Non,       // ".non" and ".nonpack": the plain format, packs of puzzles
    Cwd,       // ".cwd": bare clues
    OlsakG,    // ".g": clues for Olšák's solver, written only
    Svg,       // printed pages, written only
    Pdf,
    Png,
    Html, // a page to solve the puzzle on in a browser, written only
};

std::optional<FileFormat> fileFormatOf(std::string_view path);

// The format an option names where no extension tells ("--from non"): the
// extension without its dot, without regard to case.
std::optional<FileFormat> formatNamed(std::string_view name);

// The formats puzzles are read from.
bool isReadableFormat(FileFormat format);
// The formats that hold a crossword's clues (and picture), as opposed to a
// drawing of it.
bool isPuzzleFormat(FileFormat format);
// The interchange formats of other programs.
bool isInterchangeFormat(FileFormat format);

// The extension with its dot (".vek"), for messages.
const char* extensionOf(FileFormat format);

} // namespace vek2
