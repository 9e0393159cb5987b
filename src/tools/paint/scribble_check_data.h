// The points of an area that is to be painted or lathered, laid on a grid over a shape or a picture.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/system/math.h"

namespace pavolia {

class Data;

struct ScribbleCheckData {
    /// `zones/<path>.yaml`; null if it is missing.
    static Shared<ScribbleCheckData> Load(const std::string& path);
    /// Lays the grid that `area` describes; see docs/components.md.
    static Shared<ScribbleCheckData> FromArea(const Data& area);

    /// The size of the area, and the spacing of the grid, in pixels.
    int canvasWidth = 0;
    int canvasHeight = 0;
    Vec2 gridSize{0};
    /// In the units of the object they belong to.
    std::vector<Vec2> checkPoints;
};

/// Check data as a component's field: a file describes it in place, or names a zone that several may share.
struct CheckDataField : Shared<ScribbleCheckData> {
    using Shared<ScribbleCheckData>::operator=;

    void Read(const Data& data);
};

}  // namespace pavolia
