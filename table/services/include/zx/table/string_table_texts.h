// The table's texts from the program's string table, so that a language
// module replaces them.
#pragma once

#include "zx/table/services.h"

#include <memory>

namespace zx::table {

std::unique_ptr<ITableTexts> CreateStringTableTexts();

} // namespace zx::table
