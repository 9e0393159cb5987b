/*
 * Progress is counted by moving check points between two lists, those still to cover and those
 * covered. Drawing and ClickDraw bring a screen position into this object's space, and Cover moves
 * the points near enough to the brush; a reverse stroke moves them back. The total is fixed by
 * Reset, and the brush size is taken over by RefreshBrush, so both have to run before a stroke
 * counts.
 */
#include "tools/paint/paint_complete_checker.h"

#include "engine/scene/type.h"

namespace pavolia {
namespace {

/// How near a footprint's centre a point must be, as a fraction of the footprint.
constexpr float kCatchFraction = 0.75f;

}  // namespace

PAVOLIA_COMPONENT(PaintCompleteChecker);

void PaintCompleteChecker::Describe(Type<PaintCompleteChecker>& type) {
    type.Field("checkData", &PaintCompleteChecker::checkData)
        .Field("canResetData", &PaintCompleteChecker::canResetData)
        .Field("painter", &PaintCompleteChecker::painter)
        .Field("brushScale", &PaintCompleteChecker::m_brushScale)
        .Method("Reset", &PaintCompleteChecker::Reset);
}

void PaintCompleteChecker::OnFirstFrame() {
    // Found before Reset, which reads its pen through RefreshBrush.
    if (!painter) painter = GetComponent<RenderTexturePainter>();
    Reset();
}

void PaintCompleteChecker::Reset() {
    if (checkData) {
        std::vector<Vec2>& points = checkData->checkPoints;
        m_totalCount = points.size();
        // When not copied, the pointer shares ownership of checkData but points at its list, so
        // covered points are erased there. A Reset after 40 of 100 are covered then starts from
        // 60, with progress 0.
        m_checkPoints =
            canResetData ? std::make_shared<std::vector<Vec2>>(points) : Shared<std::vector<Vec2>>(checkData, &points);
        m_removePoints.clear();
    }
    RefreshBrush();
}

void PaintCompleteChecker::RefreshBrush() {
    if (!painter || !painter->penTex) return;
    // Half the pen in local units: with 100 pixels to the unit, a 40 pixel pen at scales of 1
    // gives 0.2.
    m_lerpSize = painter->penTex->Size() * (m_brushScale * painter->brushScale / kPixelsPerUnit / 2);
}

void PaintCompleteChecker::SetBrushScale(float scale) {
    m_brushScale = scale;
    RefreshBrush();
}

float PaintCompleteChecker::Progress() const {
    if (m_totalCount == 0) return 0;
    return 1 - static_cast<float>(m_checkPoints->size()) / static_cast<float>(m_totalCount);
}

bool PaintCompleteChecker::CanDraw() const {
    // The footprint is a divisor in LerpDraw and Cover, so zero is refused here.
    if (m_checkPoints && Footprint() > 0) return true;
    LogError("{}: cannot check a stroke without {}", Object()->Path(), m_checkPoints ? "a pen" : "check data");
    return false;
}

Vec2 PaintCompleteChecker::LocalPoint(Vec2 screenPos, Ref<Camera> camera) const {
    return Object()->ToLocal((camera ? camera : Camera::Main())->ScreenToWorld(screenPos));
}

void PaintCompleteChecker::Drawing(Vec2 screenPos, Ref<Camera> camera, bool isReverse) {
    if (!CanDraw()) return;
    const Vec2 current = LocalPoint(screenPos, camera);
    // The first point of a stroke only marks its start; nothing is covered until the next one.
    if (std::exchange(m_isDown, true)) LerpDraw(current, m_prevMousePosition, isReverse);
    m_prevMousePosition = current;
}

void PaintCompleteChecker::ClickDraw(Vec2 screenPos, Ref<Camera> camera, bool isReverse) {
    // A count of 1 leaves a single footprint, whatever the direction.
    if (CanDraw()) Cover(LocalPoint(screenPos, camera), Vec2(0), 1, isReverse);
}

void PaintCompleteChecker::LerpDraw(Vec2 current, Vec2 previous, bool isReverse) {
    const float length = glm::distance(previous, current);
    // A length of 1 with a footprint of 0.3 gives 4 of them, at 0, 0.3, 0.6 and 0.9; the end
    // itself is left to the next segment.
    if (length > 0) Cover(previous, (current - previous) / length, std::ceil(length / Footprint()), isReverse);
}

void PaintCompleteChecker::Cover(Vec2 first, Vec2 direction, float count, bool isReverse) {
    const float step = Footprint();
    // Only the footprint nearest to a point can decide, so one pass serves a segment of any length.
    const auto isMissed = [&](Vec2 point) {
        // With a step of 0.3, a point 0.5 along and 0.1 aside rounds 1.67 to footprint 2, at 0.6.
        // Its distance of 0.14 is under 0.225, so it is caught.
        const float nearest = std::clamp(std::round(glm::dot(point - first, direction) / step), 0.0f, count - 1);
        return glm::distance(point, first + direction * (nearest * step)) >= kCatchFraction * step;
    };
    std::vector<Vec2>& from = isReverse ? m_removePoints : *m_checkPoints;
    std::vector<Vec2>& to = isReverse ? *m_checkPoints : m_removePoints;
    // The caught points are a view of the tail of the same list, so they must be copied before
    // they are erased.
    const auto caught = std::ranges::stable_partition(from, isMissed);
    to.insert(to.end(), caught.begin(), caught.end());
    from.erase(caught.begin(), caught.end());
}

std::optional<std::map<std::string, Rect>> PaintCompleteChecker::GetGridsDic() const {
    if (!checkData) return std::nullopt;
    const Vec2 halfCell = checkData->gridSize / kPixelsPerUnit / 2.0f;
    std::map<std::string, Rect> cells;
    for (const Vec2 point : checkData->checkPoints) {
        // Points with equal coordinates share one key, such as "1.5+0.5", and so one cell.
        cells[fmt::format("{}+{}", point.x, point.y)] = Rect::Between(point - halfCell, point + halfCell);
    }
    return cells;
}

}  // namespace pavolia
