// The drawn controls: the image (a picture, stretched or not), the line and the shape. Lines and shapes
// take no input; images receive clicks and mouse events.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

#include <string>

namespace platform::forms {

enum class LineStyle : std::uint8_t {
    Transparent = 0,
    Solid = 1,
    Dash = 2,
    Dot = 3,
    DashDot = 4,
    DashDotDot = 5,
    InsideSolid = 6,
};

class Image : public Control {
public:
    Image(Form* form, std::string name, int index = -1);

    const Picture& picture() const;
    void setPicture(Picture picture);
    bool stretch() const; // the picture fills the control; otherwise the control takes the picture's size
    void setStretch(bool on);
    BorderStyle borderStyle() const;
    void setBorderStyle(BorderStyle style);

protected:
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    struct State {
        Picture picture;
        bool stretch = false;
        BorderStyle borderStyle = BorderStyle::None;
    };
    State state_;
};

// A line from (x1, y1) to (x2, y2) in its container. Its left, top, width and height are those of the
// box around the two ends (setting them moves nothing; use the ends).
class Line : public Control {
public:
    Line(Form* form, std::string name, int index = -1);

    Twips x1() const;
    Twips y1() const;
    Twips x2() const;
    Twips y2() const;
    void setX1(Twips x);
    void setY1(Twips y);
    void setX2(Twips x);
    void setY2(Twips y);
    void setEnds(Twips x1, Twips y1, Twips x2, Twips y2);
    Color borderColor() const;
    void setBorderColor(Color color);
    int borderWidth() const; // pixels
    void setBorderWidth(int pixels);
    LineStyle borderStyle() const;
    void setBorderStyle(LineStyle style);

protected:
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    void updateBox();
    struct State {
        Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Color borderColor = Color::system(SystemColor::WindowText);
        int borderWidth = 1;
        LineStyle borderStyle = LineStyle::Solid;
    };
    State state_;
};

enum class ShapeKind : std::uint8_t {
    Rectangle = 0,
    Square = 1,
    Oval = 2,
    Circle = 3,
    RoundedRectangle = 4,
    RoundedSquare = 5,
};

enum class FillStyle : std::uint8_t { Solid = 0, Transparent = 1 };

class Shape : public Control {
public:
    Shape(Form* form, std::string name, int index = -1);

    ShapeKind shape() const;
    void setShape(ShapeKind kind);
    Color fillColor() const;
    void setFillColor(Color color);
    FillStyle fillStyle() const;
    void setFillStyle(FillStyle style);
    Color borderColor() const;
    void setBorderColor(Color color);
    int borderWidth() const; // pixels
    void setBorderWidth(int pixels);
    LineStyle borderStyle() const;
    void setBorderStyle(LineStyle style);
    BackStyle backStyle() const; // opaque: the back colour fills the shape under the fill
    void setBackStyle(BackStyle style);

protected:
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    struct State {
        ShapeKind shape = ShapeKind::Rectangle;
        Color fillColor = Color::rgb(0, 0, 0);
        FillStyle fillStyle = FillStyle::Transparent;
        Color borderColor = Color::system(SystemColor::WindowText);
        int borderWidth = 1;
        LineStyle borderStyle = LineStyle::Solid;
        BackStyle backStyle = BackStyle::Transparent;
    };
    State state_;
};

} // namespace platform::forms
