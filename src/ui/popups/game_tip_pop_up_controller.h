// A popup with one message and a close button.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/event.h"
#include "ui/popups/dialog.h"

namespace pavolia {

class Text;

class GameTipPopUpController : public Dialog {
public:
    static void Describe(Type<GameTipPopUpController>& type);

    /// The tip that is open.
    static inline Ref<GameTipPopUpController> instance;

    /// Unseen until `Show`; none when its template is missing.
    static Ref<GameTipPopUpController> CreateAlert();

    void OnCreate() override;
    /// Calls back once the tip has closed, unless `owner` is gone by then.
    void Show(const std::string& tip, Ref<Tracked> owner = nullptr, std::function<void()> callBack = {});
    void OnClickClose();
    void Close();

    Ref<Text> word;
    Event<> OnCallBack;
};

}  // namespace pavolia
