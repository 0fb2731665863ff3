#pragma once
// The file system work the copies of the folder share.
#include "copy_names.h"

#include <string>
#include <vector>

namespace vek2::recovery {

bool present(const std::string& path);
// The names in the folder; none when it cannot be read.
std::vector<std::string> entriesOf(const std::string& folder);
// What a write of this copy that was cut short left beside its files (the
// atomic writer's temporaries), for the holder of the copy's lock, whom no
// other writer of the copy can exist beside.
void removeTemporaries(const CopyNames& names);

} // namespace vek2::recovery
