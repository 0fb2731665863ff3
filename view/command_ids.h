#pragma once
// Ids of the main frame's own menu items and tools. The canvas reads back the
// state of some of the tools, so the ids live beside it.

namespace vek2 {

enum class CommandId : int {
    ZoomIn = 2001,
    ZoomOut = 2002,
    ZoomFit = 2003,
    NewField = 2005,
    OpenFile = 2006,
    SaveFileAs = 2007,
    ImportPicture = 2008,
    PuzzleProperties = 2009,
    Undo = 2012,
    Redo = 2013,
    ResizeField = 2014,
    Mirror = 2015,
    Negative = 2016,
    Solve = 2017,
    SolveWithTrials = 2018,
    SolveWithEdgeTests = 2019,
    ShowDigits = 2021,
    ReplaceColours = 2022,
    AreaTool = 2024,
    FillTool = 2025,
    PenTool = 2026,
    LineTool = 2027,
    RectangleTool = 2028,
    Export = 2030,
    PageSetup = 2031,
    PrintPreview = 2032,
    Print = 2033,
    BookExport = 2034,
    CheckUniqueness = 2040,
    ShowOtherSolution = 2041,
    SuggestRepair = 2050, // 2050-2059: repair suggestions
    LanguageRussian = 2060,
    LanguageEnglish = 2061,
    MakePublishable = 2065,
    LiveCheck = 2070, // the check while drawing, on or off
    LiveHatch = 2071, // its ambiguous cells hatched
    Manual = 2080,
    KeyList = 2081,
    Hint = 2085,        // the next deduction from the field on show
    StepForward = 2086, // the solution step by step: the next step
    StepBack = 2087,    // the step before
    StepByStep = 2088,  // walking the solution, on or off
    ExportSteps = 2089, // the solution as pictures
    Cut = 2090,         // the selected area to the clipboard, emptied
    Copy = 2091,
    Paste = 2092,
    DeleteArea = 2093, // the selected area emptied
    ColourBase = 2100, // colour n (1..8) has the id ColourBase + n
    FirstColour = 2101,
    LastColour = 2108,
    LastColourRange = 2115,
};

// The toolkit's window id of a command.
constexpr int idOf(CommandId command) {
    return static_cast<int>(command);
}

// The id of colour tool n (1..8).
constexpr int colourId(int n) {
    return idOf(CommandId::ColourBase) + n;
}

} // namespace vek2
