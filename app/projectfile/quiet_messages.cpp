// Message boxes answered by their default button while a case is put into the design window.
#include "app/projectfile/quiet_messages.h"

namespace gFileHandle {

using namespace platform::forms;

// Puts this object in as the message-box service and keeps the set that was there before, which
// the destructor hands back. Nested instances must therefore end in reverse order.
QuietMessages::QuietMessages() {
    ServiceSet mine;
    mine.messageBoxes = this;
    previous_ = installServices(mine);
}

QuietMessages::~QuietMessages() {
    restoreServices(previous_);
}

// The request is recorded before an answer is picked, so heldBack() lists the boxes in the order
// they were raised.
MsgAnswer QuietMessages::show(const MessageBoxRequest& request) {
    heldBack_.push_back(request);
    static constexpr MsgAnswer kOk[] = {MsgAnswer::OK};
    static constexpr MsgAnswer kOkCancel[] = {MsgAnswer::OK, MsgAnswer::Cancel};
    static constexpr MsgAnswer kYesNo[] = {MsgAnswer::Yes, MsgAnswer::No};
    static constexpr MsgAnswer kYesNoCancel[] = {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    const MsgAnswer* answers = kOk;
    switch (request.buttons) {
    case MsgButtons::OK:
        break;
    case MsgButtons::OKCancel:
        answers = kOkCancel;
        break;
    case MsgButtons::YesNo:
        answers = kYesNo;
        break;
    case MsgButtons::YesNoCancel:
        answers = kYesNoCancel;
        break;
    }
    // defaultButton counts from 1: with Yes, No and Cancel, 2 answers No, while 0 or 4 falls back
    // to Yes.
    const int count = buttonCount(request.buttons);
    const int chosen =
        request.defaultButton >= 1 && request.defaultButton <= count ? request.defaultButton : 1;
    return answers[chosen - 1];
}

} // namespace gFileHandle
