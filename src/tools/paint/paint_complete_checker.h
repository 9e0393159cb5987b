// Measures how much is painted, by following the same strokes as a painter over a set of check points.
#pragma once

#include <map>
#include <optional>

#include "tools/paint/render_texture_painter.h"
#include "tools/paint/scribble_check_data.h"

namespace pavolia {

class PaintCompleteChecker : public Component {
public:
    static void Describe(Type<PaintCompleteChecker>& type);

    /// Starts over from the points of `checkData`.
    void Reset();
    /// Takes the footprint from the painter's pen as it is now; later changes of the pen do not reach it.
    void RefreshBrush();
    float BrushScale() const { return m_brushScale; }
    void SetBrushScale(float scale);

    /// The covered share of the points; 0 when there are none.
    float Progress() const;
    /// It has check data, but that held no points at the last `Reset`.
    bool HasNothingToCover() const { return m_checkPoints && m_totalCount == 0; }

    /// `isReverse` uncovers points. A null camera is the main one.
    void Drawing(Vec2 screenPos, Ref<Camera> camera = nullptr, bool isReverse = false);
    void EndDraw() { m_isDown = false; }
    void ClickDraw(Vec2 screenPos, Ref<Camera> camera = nullptr, bool isReverse = false);

    /// The grid cell of each point, by "x+y"; nothing without check data.
    std::optional<std::map<std::string, Rect>> GetGridsDic() const;

    void OnFirstFrame() override;

    CheckDataField checkData;
    /// Off, covered points leave the list of `checkData` itself, and so count for all who share it.
    bool canResetData = false;
    /// Left empty, the one on this object.
    Ref<RenderTexturePainter> painter;

private:
    bool CanDraw() const;
    float Footprint() const { return std::min(m_lerpSize.x, m_lerpSize.y); }
    Vec2 LocalPoint(Vec2 screenPos, Ref<Camera> camera) const;
    void LerpDraw(Vec2 current, Vec2 previous, bool isReverse);
    /// Sets down `count` footprints in a row from `first`, along a unit vector.
    void Cover(Vec2 first, Vec2 direction, float count, bool isReverse);

    float m_brushScale = 1;
    Vec2 m_lerpSize{0};
    bool m_isDown = false;
    Vec2 m_prevMousePosition{0};
    std::size_t m_totalCount = 0;
    /// The points still to cover, and those covered.
    Shared<std::vector<Vec2>> m_checkPoints;
    std::vector<Vec2> m_removePoints;
};

}  // namespace pavolia
