/*
 * Puts square brackets around the type's readable name, without its namespace.
 */
#include "engine/scene/singleton.h"

#include "engine/scene/type.h"

namespace pavolia {

std::string SingletonName(const std::type_info& type) {
    return "[" + ReadableName(type) + "]";
}

}  // namespace pavolia
