#include "ui/NameRules.h"

#include "data/TextUtil.h"

bool IsStorableName(const std::string& name, std::size_t longest, std::size_t shortest) {
    const std::size_t length = CharCount(name);
    return length >= shortest && length <= longest && name.find_first_of(";\r\n") == std::string::npos &&
           !StartsWith(name, "[");
}
