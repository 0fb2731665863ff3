#pragma once
// What a path that is not a regular file is, in the words of the messages.
#include "translate.h"

#include <sys/stat.h>

namespace vek2 {

// Nothing for a regular file.
inline const char* fileKindName(mode_t mode) {
    if (S_ISREG(mode))
        return nullptr;
    if (S_ISDIR(mode))
        return tr("папка");
    if (S_ISFIFO(mode))
        return tr("именованный канал");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return tr("устройство");
    if (S_ISSOCK(mode))
        return tr("сокет");
    return tr("особый файл");
}

} // namespace vek2
