/*
 * Turns a uniqueness result into the text of a message box and the kind of box that shows it. The
 * verdict picks the wording: a unique solution is worded by how it can be reached, several
 * solutions by whether the ambiguity map is complete, and an unknown verdict by its own message or
 * the stage reached. Nothing is kept between calls.
 */
#include "uniqueness_message.h"

#include "formatted.h"
#include "translate.h"

namespace vek2 {

namespace {

// solvedByLogic is tested first, so lastSolve counts only when line logic left cells open.
std::string uniqueText(const UniquenessResult& result, PictureFindings::Solve lastSolve) {
    const std::string text = std::string(tr("Решение единственное.")) + "\n";
    if (result.solvedByLogic)
        return text + tr("Логика строк находит его сама, без перебора и проб краёв.");
    switch (lastSolve) {
    case PictureFindings::Solve::solved:
        return text + tr("Логика строк одна его не находит, но последнее решение кроссворда "
                         "(с перебором или пробами краёв) нашло его.");
    case PictureFindings::Solve::unsolved:
        return text + tr("Но последнее решение кроссворда его не нашло: для этих настроек "
                         "решения кроссворд слишком труден.");
    case PictureFindings::Solve::unknown:
        break;
    }
    return text + tr("Логика строк одна его не находит; найдёт ли его решение с перебором или "
                     "пробами краёв, покажет команда «Решить».");
}

// An empty name means there is no stage worth telling; the caller then leaves out the stage part.
std::string stageName(AnalysisStage stage) {
    switch (stage) {
    case AnalysisStage::lineLogic:
        return tr("логика строк");
    case AnalysisStage::encoding:
        return tr("подготовка поиска");
    case AnalysisStage::otherSolution:
        return tr("поиск другого решения");
    case AnalysisStage::ambiguityMap:
        return tr("поиск неоднозначных клеток");
    case AnalysisStage::repairSearch:
    case AnalysisStage::done:
        break;
    }
    return "";
}

} // namespace

std::string uniquenessMessage(const UniquenessResult& result, PictureFindings::Solve lastSolve,
                              const std::string& showOtherKey) {
    // The vector has one entry per cell, ambiguous or not, so its size is the total: 3 ambiguous
    // cells in a 10 by 10 picture give 3 and 100.
    const std::string cells = std::to_string(result.ambiguous.size());
    const std::string found = std::to_string(result.ambiguousCount);
    const std::string shown = formatted(tr("Они отмечены на поле штриховкой; команда «Показать "
                                           "другое решение» (%s) показывает одно из других "
                                           "решений."),
                                        showOtherKey.c_str());
    switch (result.verdict) {
    case Verdict::unique:
        return uniqueText(result, lastSolve);
    case Verdict::multiple:
        if (result.mapComplete)
            return formatted(tr("Решений несколько: неоднозначных клеток %s из %s."), found.c_str(),
                             cells.c_str()) +
                   "\n" + shown;
        // With an incomplete map the count is a lower bound, so the text also says that the other
        // cells were not checked.
        return formatted(tr("Решений несколько. Поиск неоднозначных клеток прерван: найдено %s "
                            "из %s клеток, остальные не проверены."),
                         found.c_str(), cells.c_str()) +
               "\n" + shown;
    case Verdict::none:
        return result.message;
    case Verdict::unknown:
        break;
    }
    // An unknown verdict carries a message when the crossword is too large to search as a whole;
    // that reason goes before the stage wording.
    if (!result.message.empty())
        return result.message;
    const std::string where = stageName(result.stage);
    // The checker's one-line verdict of a stopped check.
    const std::string stopped = uniquenessText(result);
    // The full stop is added here, so that the stage can still go inside the sentence.
    const std::string headline =
        where.empty() ? stopped + "."
                      : formatted(tr("%s (этап: %s)."), stopped.c_str(), where.c_str());
    return headline + "\n" + tr("Единственность не установлена.");
}

MessageKind uniquenessMessageKind(const UniquenessResult& result) {
    switch (result.verdict) {
    case Verdict::none:
        return MessageKind::error;
    case Verdict::multiple:
        return MessageKind::warning;
    case Verdict::unique:
    case Verdict::unknown:
        break;
    }
    return MessageKind::information;
}

} // namespace vek2
