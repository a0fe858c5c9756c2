// Lets the windows repaint during a long run inside a handler. Only paint and other non-input events
// go through: no click or key reaches a handler while the run is in progress.
#pragma once

namespace platform::forms {

class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void letPaintThrough() = 0;
};

} // namespace platform::forms
