// The frame (a captioned border around a group of controls) and the picture box (a plain area that
// shows a picture and holds controls: the diagram canvas and its viewport are picture boxes).
#pragma once

#include "platform/forms/captioned_control.h"
#include "platform/forms/picture.h"

#include <string>

namespace platform::forms {

class Frame : public CaptionedControl {
public:
    Frame(Form* form, std::string name, int index = -1);

    BorderStyle borderStyle() const;
    void setBorderStyle(BorderStyle style);

protected:
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    BorderStyle borderStyle_ = BorderStyle::FixedSingle;
};

class PictureBox : public Control {
public:
    PictureBox(Form* form, std::string name, int index = -1);

    const Picture& picture() const;
    void setPicture(Picture picture);
    BorderStyle borderStyle() const;
    void setBorderStyle(BorderStyle style);
    // A scene canvas paints the drawn controls it holds (images, lines, shapes and labels) itself, as
    // one picture, instead of giving each a window of its own: what the screen shows of the flow
    // diagram is then drawn exactly as its captured bitmap. Set in design(), before the window shows.
    bool drawsScene() const;
    void setDrawsScene(bool on);

protected:
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    struct State {
        Picture picture;
        BorderStyle borderStyle = BorderStyle::FixedSingle;
        bool drawsScene = false;
    };
    State state_;
};

} // namespace platform::forms
