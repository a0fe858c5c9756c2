// Holds back the message boxes that handlers raise while a case is put into the design window: a case
// being loaded or switched passes through states that are not the user's (a previous case's TDS beside
// the new water type), and a box about such a state would only puzzle. Each box is answered with its
// default button and kept, so that tests can see what was held back.
#pragma once

#include "platform/forms/services/message_box.h"
#include "platform/forms/services/services.h"

#include <vector>

namespace gFileHandle {

class QuietMessages : public platform::forms::MessageBoxes {
public:
    QuietMessages();
    ~QuietMessages() override;
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

    platform::forms::MsgAnswer show(const platform::forms::MessageBoxRequest& request) override;
    const std::vector<platform::forms::MessageBoxRequest>& heldBack() const { return heldBack_; }

private:
    platform::forms::ServiceSet previous_;
    std::vector<platform::forms::MessageBoxRequest> heldBack_;
};

} // namespace gFileHandle
