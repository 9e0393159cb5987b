// An authoring aid that renames the children of its object.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pavolia {

class NameHelper : public Component {
public:
    static void Describe(Type<NameHelper>& type);

    std::string namePrefix;
    /// Appends a running number, from 1.
    bool 连续编号 = true;
    /// Set it to rename in the next frame.
    bool 开始更改 = false;

protected:
    void Tick() override;
};

}  // namespace pavolia
