// What the tools that paint have in common: where they paint, which picture, and when enough is done.
#pragma once

#include "tools/drag/drag.h"
#include "tools/paint/paint_complete_checker.h"

namespace pavolia {

/// Where the main camera shows a drag's trigger.
Vec2 TriggerOnScreen(const Drag& drag);

/// `picture`, or else the page's preloaded texture at `path`. Null when neither is given; a wrong path is logged.
Shared<Texture> PictureOrPreloaded(const Shared<Texture>& picture, const std::string& path);

/// The part of a tool that feeds a checker and says, once, that enough is painted.
class CheckedStrokes {
public:
    /// Without one the tool paints but never completes.
    Ref<PaintCompleteChecker> check;
    float completeRate = 0.9f;
    Event<> OnCheckComplete;

protected:
    template <class Tool>
    static void DescribeCheck(Type<Tool>& type) {
        type.Field("check", &CheckedStrokes::check)
            .Field("completeRate", &CheckedStrokes::completeRate)
            .Field("OnCheckComplete", &CheckedStrokes::OnCheckComplete);
    }

    void CheckStroke(Vec2 screenPos);
    void EndCheckedStroke();

    bool m_SendComplete = false;
};

}  // namespace pavolia
