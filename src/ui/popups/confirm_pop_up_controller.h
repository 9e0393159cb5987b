// The yes/no alert.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/event.h"
#include "ui/popups/dialog.h"

namespace pavolia {

class Text;

class ConfirmPopUpController : public Dialog {
public:
    static void Describe(Type<ConfirmPopUpController>& type);

    /// The alert that is open.
    static inline Ref<ConfirmPopUpController> instance;

    /// Unseen until `Show`; none when its template is missing.
    static Ref<ConfirmPopUpController> CreateAlert();

    void OnCreate() override;
    /// An empty `info` keeps the template's question. The answer comes once the alert has closed, unless `owner` is
    /// gone by then.
    void Show(const std::string& info, Ref<Tracked> owner, std::function<void(bool yes)> callBack);
    void OnClickYES() { Answer(true); }
    void OnClickNO() { Answer(false); }
    void Close();
    /// Shows a picture of the question, for those who cannot read it.
    void Illustrate(const std::string& spritePath);

    Ref<Text> txtInfo;
    Ref<Image> picture;
    Event<bool> OnCallBack;

private:
    void Answer(bool yes);

    bool result_ = false;
};

}  // namespace pavolia
