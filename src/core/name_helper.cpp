/*
 * Renames the children when its switch is set: the prefix `Item` gives `Item1`, `Item2` and so on,
 * or plain `Item` for all without numbering.
 */
#include "core/name_helper.h"

#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(NameHelper);

void NameHelper::Describe(Type<NameHelper>& type) {
    type.Field("namePrefix", &NameHelper::namePrefix)
        .Field("连续编号", &NameHelper::连续编号)
        .Field("开始更改", &NameHelper::开始更改);
}

void NameHelper::Tick() {
    // Reading the switch also resets it, so one setting renames once.
    if (!std::exchange(开始更改, false)) return;
    int number = 0;
    for (const auto& child : Object()->Children())
        child->name = namePrefix + (连续编号 ? std::to_string(++number) : "");
    LogInfo("更改完成");
}

}  // namespace pavolia
