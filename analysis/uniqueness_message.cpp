#include "uniqueness_message.h"

namespace vek2 {

namespace {

std::string uniqueText(const UniquenessResult& result, PictureFindings::Solve lastSolve) {
    std::string text = "Решение единственное.\n";
    if (result.solvedByLogic)
        return text + "Логика строк находит его сама, без перебора и проб краёв.";
    switch (lastSolve) {
    case PictureFindings::Solve::solved:
        return text + "Логика строк одна его не находит, но последнее решение кроссворда "
                      "(с перебором или пробами краёв) нашло его.";
    case PictureFindings::Solve::unsolved:
        return text + "Но последнее решение кроссворда его не нашло: для этих настроек "
                      "решения кроссворд слишком труден.";
    case PictureFindings::Solve::unknown:
        break;
    }
    return text + "Логика строк одна его не находит; найдёт ли его решение с перебором или "
                  "пробами краёв, покажет команда «Решить».";
}

std::string stageName(AnalysisStage stage) {
    switch (stage) {
    case AnalysisStage::lineLogic:
        return "логика строк";
    case AnalysisStage::encoding:
        return "подготовка поиска";
    case AnalysisStage::otherSolution:
        return "поиск другого решения";
    case AnalysisStage::ambiguityMap:
        return "поиск неоднозначных клеток";
    case AnalysisStage::repairSearch:
    case AnalysisStage::done:
        break;
    }
    return "";
}

} // namespace

std::string uniquenessMessage(const UniquenessResult& result, PictureFindings::Solve lastSolve,
                              const std::string& showOtherKey) {
    const std::string cells = std::to_string(result.ambiguous.size());
    const std::string shown = "Они отмечены на поле штриховкой; команда «Показать другое "
                              "решение» (" +
                              showOtherKey + ") показывает одно из других решений.";
    switch (result.verdict) {
    case Verdict::unique:
        return uniqueText(result, lastSolve);
    case Verdict::multiple:
        if (result.mapComplete)
            return "Решений несколько: неоднозначных клеток " +
                   std::to_string(result.ambiguousCount) + " из " + cells + ".\n" + shown;
        return "Решений несколько. Поиск неоднозначных клеток прерван: найдено " +
               std::to_string(result.ambiguousCount) + " из " + cells +
               " клеток, остальные не проверены.\n" + shown;
    case Verdict::none:
        return result.message;
    case Verdict::unknown:
        break;
    }
    if (!result.message.empty())
        return result.message;
    const std::string where = stageName(result.stage);
    return std::string(result.timedOut ? "Проверка единственности остановлена по времени"
                                       : "Проверка единственности прервана") +
           (where.empty() ? "" : " (этап: " + where + ")") + ".\nЕдинственность не установлена.";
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
